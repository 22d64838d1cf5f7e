/*
 * Reads JSON into structs through their bound fields and writes it back, checking that a good
 * record survives the round trip and that a bad one leaves the struct as it was.
 */
#include "engine/content/fields.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

enum class Tool { None = -1, Saw = 3, Axe = 9 };

struct Wear {
    int Uses = 0;
    void Bind(Fields& fields) { FIELDS(fields, Uses); }
};

struct Shed {
    int Nails = 5;
    float Rust = 0.1f;
    std::string Sign;
    OrderedMap<Tool, std::shared_ptr<Wear>> Tools;
    OrderedSet<Tool> Lent;
    void Bind(Fields& fields) { FIELDS(fields, Nails, Rust, Sign, Tools, Lent); }
};

TEST(Records, ComeBackAsWrittenWithOrderAndUnknownMembersKept) {
    // The tool keys are not in sorted order and 13 has no enumerator, yet both must come back
    // exactly. "12" must stay a string and 0.3 must not grow digits.
    const std::string text =
        R"({"Nails":-7,"Rust":0.3,"Sign":"12","Tools":{"9":{"Uses":2},"13":{"Uses":0},"-1":{"Uses":1}},"Lent":[9,3]})";
    Shed shed;
    Bound(shed).ReadJson(text, "shed");
    EXPECT_EQ(shed.Tools.At(Tool::Axe)->Uses, 2);
    EXPECT_EQ(Bound(shed).ToJson(), text);

    // Members absent from the text keep their values, so the three tools remain, and a member the
    // struct lacks is passed over.
    Bound(shed).ReadJson(R"({"Nails":1,"FromANewerBuild":true})", "shed");
    EXPECT_EQ(shed.Nails, 1);
    EXPECT_EQ(shed.Tools.size(), 3u);
}

TEST(Records, OneThatCannotBeReadChangesNothing) {
    // Every tail follows a valid Nails, so a reader that assigned as it went would leave 1 instead
    // of 5. Among them are 2^32 for an int, 1e99 for a float, a text that breaks off and nesting
    // deep enough to exhaust a naive recursive parser.
    for (const std::string& tail :
         {std::string(R"("Rust":"0.5"})"), std::string(R"("Sign":4})"), std::string(R"("Lent":["Saw"]})"),
          std::string(R"("Tools":{"3":null}})"), std::string(R"("Tools":{"3":{"Uses":4294967296}}})"),
          std::string(R"("Rust":1e99})"), std::string(R"("Rust":)"), "\"Lent\":" + std::string(100000, '[')}) {
        Shed shed;
        EXPECT_THROW(Bound(shed).ReadJson(R"({"Nails":1,)" + tail, "shed"), ContentError) << tail.substr(0, 40);
        EXPECT_EQ(shed.Nails, 5);
    }
}

} // namespace
} // namespace engine
