/*
 * Runs the oven over a small content folder several times and checks which recipes it bakes again,
 * which files it removes and which errors it reports. One recipe includes a shared kit and the
 * other does not, so a change to the kit tells them apart.
 */
#include "bake/model/model_baker.h"
#include "bake/oven.h"
#include "workshop.h"

namespace bake {
namespace {

using Names = std::vector<std::string>;

class Baking : public Workshop {
protected:
    Baking() {
        Write("kit.parts.yaml", "values: {size: 1}");
        Write("props/crate.model.yaml", "{include: kit, shapes: [{box: size}]}");
        Write("props/ball.model.yaml", "shapes: [{ball: 1}]");
    }

    // A new oven each time: what it knows of earlier runs can come only from the folders. The
    // content folder doubles as the code folder, so "code/baker.cpp" counts as the baker's source.
    Oven::Report Bake() const {
        static constexpr Baker Bakers[] = {{".model.yaml", "code", BakeModel}};
        return Oven({Content(), Output(), Content()}, Bakers).Run(2);
    }

    // In the order in which the report is expected to list them.
    const Names Both{"props/ball.model.yaml", "props/crate.model.yaml"};
};

TEST_F(Baking, OnlyWhatChangedIsBakedAgain) {
    EXPECT_EQ(Bake().Baked, Both);
    EXPECT_EQ(Bake().Baked, Names());
    Write("kit.parts.yaml", "values: {size: 2}");
    EXPECT_EQ(Bake().Baked, Names{"props/crate.model.yaml"});
    std::filesystem::remove(Output() / "props/ball.glb");
    EXPECT_EQ(Bake().Baked, Names{"props/ball.model.yaml"});
    Write("code/baker.cpp", "changed");
    EXPECT_EQ(Bake().Baked, Both);
    std::ofstream(Output() / ".ledger.json") << "{damaged";
    EXPECT_EQ(Bake().Baked, Both);
}

TEST_F(Baking, NothingStaleIsLeftOfARemovedOrBrokenRecipe) {
    Bake();
    std::filesystem::remove(Content() / "props/ball.model.yaml");
    // No value is called huge, so the crate, baked before, now fails.
    Write("kit.parts.yaml", "values: {size: huge}");
    Write("props/cone.model.yaml", "shapes: [{cylinder: 1, taper: 0}]");
    EXPECT_EQ(Bake().Errors.size(), 1u);
    EXPECT_FALSE(exists(Output() / "props/ball.glb"));
    EXPECT_FALSE(exists(Output() / "props/crate.glb"));
    EXPECT_TRUE(exists(Output() / "props/cone.glb"));
    EXPECT_EQ(Bake().Errors.size(), 1u) << "a failure is not remembered as done";
}

} // namespace
} // namespace bake
