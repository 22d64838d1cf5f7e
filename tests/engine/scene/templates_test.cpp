/*
 * Checks how YAML content becomes objects, components and settings, and what is reported when it
 * is wrong. The tests write small files, build objects or templates from them, and read the bound
 * fields back from TestFuse and Powder. Later layers are merged over the files they extend, field
 * by field. For broken content, a Template names the file, LoadAllNamed loads it, and the
 * collected error text is compared.
 */
#include "engine/scene/blueprint.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using testing::HasSubstr;

// Big is 4 and not 1, so a mix-up between a member's value and its position would show.
enum class Spark { Small, Big = 4 };

struct Powder : Settings {
    float Power = 1;
    OrderedMap<Spark, int> Sparks;
    void Bind(Fields& fields) override { FIELDS(fields, Power, Sparks); }
};

// Has one field for each kind of value that content can fill: paths to objects and components, a
// list by pattern, a number, an enum, settings, a template and an event. Bind makes them known by
// name, and Light is offered as a target for event calls.
struct TestFuse : Component {
    Ref<SceneObject> Lamp;
    Ref<TestFuse> Next;
    std::vector<Ref<SceneObject>> Rivets;
    float Length = 3;
    Spark Lit = Spark::Small;
    Asset<Powder> Filling;
    Template<TestFuse> Spare;
    BoundEvent<> BurntOut;

    void Light(Spark spark) { Lit = spark; }
    void Bind(Fields& fields) override {
        FIELDS(fields, Lamp, Next, Rivets, Length, Lit, Filling, Spare, BurntOut);
        METHOD(fields, Light);
    }
};
REGISTER_CLASS(TestFuse);

struct Templates : EngineTest {
    Templates() {
        // Paths here start at the barrel's own root, wherever the barrel is placed. Rivet* gathers
        // both copies.
        WriteContent("barrel.yaml", R"(
components:
  TestFuse: {Lamp: Lid/Lamp, Length: 2, Rivets: Rivet*}
children:
  Lid: {children: {Lamp: {}}}
  Rivet: {copies: [{position: [1, 0, 0]}, {position: [2, 0, 0]}]}
)");
    }
};

TEST_F(Templates, PathsStartAtTheFileThatWritesThem) {
    const SceneObject& yard = Spawn(R"(
children:
  Plain: {extends: barrel}
  Wired:
    extends: barrel
    position: [0, 0, 5]
    components:
      TestFuse:
        Next: Plain
        BurntOut: [{target: ../Plain, call: TestFuse.Light, value: Big}, {target: Wired//Lamp, call: SetActive, value: false}]
    children:
      Rivet1: remove
      Lid/Lamp: {position: [0, 1, 0]}
)");
    const auto plain = yard.Find("Plain")->GetComponent<TestFuse>();
    const auto wired = yard.Find("Wired")->GetComponent<TestFuse>();
    // The 2 comes from barrel, not from the default of 3: naming Next and BurntOut for the same
    // component leaves its other fields alone.
    EXPECT_EQ(wired->Length, 2);
    EXPECT_EQ(wired->Next, plain);
    // The lamp's own y of 1 adds to Wired's z of 5. Plain's lamp stays at zero, so changes to one
    // use of barrel do not leak into another.
    EXPECT_EQ(wired->Lamp->Position(), Vector3(0, 1, 5));
    EXPECT_EQ(plain->Lamp->Position(), Vector::Zero);
    EXPECT_EQ(plain->Rivets.size(), 2u);
    // The removed rivet is gone before the pattern is resolved, so the list has one entry and no
    // empty one.
    EXPECT_EQ(wired->Rivets.size(), 1u);

    // The texts in the event become arguments of the type the target takes: "Big" a Spark, false a
    // bool. The path Wired//Lamp finds the lamp although Lid lies between.
    wired->BurntOut.Raise();
    EXPECT_EQ(plain->Lit, Spark::Big);
    EXPECT_FALSE(wired->Lamp->IsActive());
}

TEST_F(Templates, AnOverlayChangesItsBaseAndAReplacedComponentKeepsItsFields) {
    // The replacing component takes over the fields of the one it replaces, under a new key. Three
    // layers meet in it: Length from barrel, Lamp from the overlay and Lit from the yard, which
    // must use the new key.
    WriteContent("slow.overlay.yaml", "TestFuse#slow: {replaces: TestFuse, Lamp: Lid}");
    const SceneObject& yard = Spawn("children: {Barrel: {extends: [barrel, slow.overlay], TestFuse#slow: {Lit: Big}}}");
    const auto fuses = yard.GetComponentsInChildren<TestFuse>();
    ASSERT_EQ(fuses.size(), 1u);
    EXPECT_EQ(fuses[0]->Lamp, yard.Find("Barrel/Lid"));
    EXPECT_EQ(fuses[0]->Length, 2);
    EXPECT_EQ(fuses[0]->Lit, Spark::Big);
}

TEST_F(Templates, SettingsExtendEachOtherAndAreLoadedOnce) {
    WriteContent("black.yaml", "Power: 2\nSparks: {Big: 1, Small: 2}");
    // A file may name itself as a template, because the copy is made on request; extending itself
    // is an error. The inline Filling is laid over black, and Sparks merges by key: Big keeps 1
    // while Small turns from 2 to 9.
    WriteContent("fuse.yaml", "components: {TestFuse: {Spare: fuse, Filling: {extends: black, Sparks: {Small: 9}}}}");
    const Template<TestFuse> fuse("fuse");
    const Ref<TestFuse> copy = fuse->Spare.Instantiate();
    EXPECT_EQ(copy->Filling->Power, 2);
    EXPECT_EQ(copy->Filling->Sparks, (OrderedMap<Spark, int>{{Spark::Big, 1}, {Spark::Small, 9}}));
    // The copy points to the same settings object as the template, so a change made through one
    // would be seen through the other.
    EXPECT_EQ(copy->Filling.Get(), fuse->Filling.Get());
    EXPECT_FALSE(fuse->IsRunning());
}

TEST_F(Templates, BrokenContentNamesFileLineAndField) {
    WriteContent("loop.yaml", "extends: loop");
    WriteContent("empty.yaml", "name: Empty");
    // Pairs a broken text with a part of its message; the number between the colons is the line in
    // the YAML. The last case puts an alias inside its own anchor, which would unfold without end
    // if depth were not limited.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"components:\n  Fuze: {}", ":2: Fuze: unknown class"},
        {"components:\n  TestFuse:\n    Lenght: 1", ":3: Lenght: unknown field"},
        {"components:\n  TestFuse:\n    Lit: Huge", ":3: Lit: Spark has no member 'Huge'"},
        {"components:\n  TestFuse:\n    Length: long", ":3: Length: expected a number"},
        {"components:\n  TestFuse:\n    Lamp: Lid", ":3: Lamp: there is no object 'Lid'"},
        {"extends: barrel\ncomponents:\n  TestFuse: {Next: Lid}", ":3: Next: 'Lid' has no TestFuse"},
        {"components:\n  TestFuse: {Filling: gone}", ":2: Filling: there is no 'gone'"},
        {"components:\n  TestFuse: {Filling: loop}", "loop.yaml:1: extends: 'loop' extends itself"},
        {"components:\n  TestFuse: {Spare: empty}", "empty has no TestFuse"},
        {"components:\n  TestFuse: {BurntOut: [{call: TestFuse.Douse}]}", ":2: call: "},
        {"name: A\nname: B", ":2: duplicate key 'name'"},
        {"active: true\npostion: [0, 0, 0]", ":2: postion: unknown field"},
        {"children:\n  Lid/Lamp: {}", ":2: Lid/Lamp: there is no such object"},
        {"children:\n  Inner: {extends: loop}", "loop.yaml:1: extends: 'loop' extends itself"},
        {"name: A\nposition: [1, 2", ".yaml:2: "},
        {"children: &all\n  Me: {children: *all}", "nested too deeply"},
    };
    for (int number = 0; const auto& [yaml, error] : cases) {
        const std::string path = fmt::format("broken{}", ++number);
        WriteContent(path + ".yaml", yaml);
        const Template<> broken(path);
        Assets::LoadAllNamed();
        // The path is required as well, so a mistake found in loop.yaml or empty.yaml must still
        // lead back to the file that used it.
        EXPECT_THAT(TakeErrors(), testing::AllOf(HasSubstr(error), HasSubstr(path))) << yaml;
    }
}

// One slip must not hide the next: the file's mistakes come in one report, each once and in the order of their lines.
TEST_F(Templates, BrokenContentReportsEveryMistakeOfTheFileAtOnce) {
    // Mistakes in the object tree are reported on their own here: the lines for Lid/Lamp and
    // postion appear, while the wrong fields of the components do not.
    WriteContent("broken.yaml", "components:\n"
                                "  TestFuse:\n"
                                "    Length: long\n"
                                "    Lenght: 1\n"
                                "children:\n"
                                "  Lid/Lamp: {}\n"
                                "  Lamp:\n"
                                "    TestFuse: {Lit: Huge}\n"
                                "    postion: [0, 0, 0]\n");
    const Template<> broken("broken");
    Assets::LoadAllNamed();
    EXPECT_THAT(TakeErrors(), testing::MatchesRegex("broken.yaml:6: Lid/Lamp: there is no such object\n"
                                                    "broken.yaml:9: postion: unknown field \\(loading broken.*\n"));

    // With the tree in order, the component fields are read and their three mistakes listed. Lamp
    // writes TestFuse directly, without a components key, and it is still read as a component.
    WriteContent("unread.yaml", "components:\n"
                                "  TestFuse:\n"
                                "    Lenght: 1\n"
                                "    Length: long\n"
                                "children:\n"
                                "  Lamp: {TestFuse: {Lit: Huge}}\n");
    const Template<> unread("unread");
    Assets::LoadAllNamed();
    EXPECT_THAT(TakeErrors(),
                testing::MatchesRegex("unread.yaml:3: Lenght: unknown field\n"
                                      "unread.yaml:4: Length: expected a number.*\n"
                                      "unread.yaml:6: Lit: Spark has no member 'Huge' \\(loading unread.*\n"));
}

// A modder reads where the broken asset was named: the file, the line and the field.
TEST_F(Templates, AnAssetThatFailsToLoadIsReportedAtTheFieldThatNamedIt) {
    // The number is wrong in damp, but the report must also give the place in cracker that asked
    // for it.
    WriteContent("damp.yaml", "Power: wet\n");
    WriteContent("cracker.yaml", "components:\n"
                                 "  TestFuse:\n"
                                 "    Filling: damp\n");
    const Template<> cracker("cracker");
    Assets::LoadAllNamed();
    EXPECT_THAT(TakeErrors(), HasSubstr("(loading damp, named at cracker.yaml:3: Filling)"));
}

} // namespace
} // namespace engine
