/*
 * Feeds short YAML recipes to the model baker and checks the geometry, poses, file and error
 * messages that come out. A fixture writes the recipe into a temporary content folder; most tests
 * then take the finished model from memory, while one bakes a real file and loads it back. Small
 * helpers reduce a model to one number or point, such as the volume of its faces or a bone's place
 * at a given time, so that expected values can be worked out by hand.
 */
#include "bake/model/model_baker.h"
#include "workshop.h"

#include <tiny_gltf.h>

#include <algorithm>

namespace bake {
namespace {

// Ends in a line break, so that a test can append further top-level keys such as `shapes` or
// `poses`. The tests also rely on `mirror` making the left-hand bones, for instance LeftThigh.
constexpr const char* Legs = R"(
bones:
  Hips: [0, 1, 0]
  RightThigh: {parent: Hips, at: [0.2, 1, 0], mirror: true}
  RightShin: {parent: RightThigh, at: [0.2, 0.5, 0.05], mirror: true}
  RightFoot: {parent: RightShin, at: [0.2, 0, 0], mirror: true}
)";

class Modelling : public Workshop {
protected:
    // The recipe goes to a fixed name, so a second call in the same test replaces the first
    // recipe.
    Job JobFor(const std::string& recipe) const {
        Write("x.model.yaml", recipe);
        return {Content(), Output(), "x", ".model.yaml"};
    }

    Model Build(const std::string& recipe) const {
        Job job = JobFor(recipe);
        return BuildModel(job);
    }
};

/// Right only if the faces close round the solid and all look outwards.
float Volume(const Faces& faces) {
    // For closed faces the apex makes no difference. It lies off the origin because a face whose
    // plane passes through the apex adds nothing, and several recipes have faces through the
    // origin: if one were missing, the sum would not show it.
    constexpr glm::vec3 Apex(3, 5, -7);
    float volume = 0;
    for (const Face& face : faces)
        for (const auto [a, b, c] : face.Triangles())
            volume += glm::dot(face.Corners[a].Position - Apex,
                               glm::cross(face.Corners[b].Position - Apex, face.Corners[c].Position - Apex));
    // Each triple product is six times the signed volume of a tetrahedron; faces that look inwards
    // make it negative.
    return volume / 6;
}

glm::vec3 Where(const Model& model, const char* node, int clip, float time) {
    const Clip& played = model.Clips[clip];
    // Picks the first frame at or after `time`. The small tolerance still finds a frame whose
    // stored time was rounded slightly below the one asked for. Past the last frame, `at` throws.
    const size_t frame = std::ranges::lower_bound(played.Times, time - 1e-4f) - played.Times.begin();
    return model.ToModel(model.FindNode(node), played.Frames.at(frame))[3];
}

// Variadic because the commas between the three coordinates would otherwise split them into
// separate macro arguments.
#define EXPECT_AT(point, ...) EXPECT_LT(glm::distance(point, glm::vec3(__VA_ARGS__)), 2e-3f)

TEST_F(Modelling, SolidsAreClosedAndLookOutwardsHoweverTheyAreTurned) {
    // The volumes follow from the sizes: 1 * 2 * 3 = 6 doubles to 12 when mirrored, a cube of 3
    // tapered to a point keeps a third of 27, and the row leaves out i = 1, so 1 + 27 = 28. Round
    // shapes fall slightly short of the ideal, since their sides are flat. Mirroring and the
    // negative scale would flip the sign if the winding were not turned back.
    const std::pair<std::string, float> cases[] = {
        {"box: [1, 2, 3], axis: -z, mirror: x", 12},
        {"box: 2, bevel: 0.5, scale: [-1, 1, 1]", 5.667f},
        {"box: 3, taper: 0, axis: x", 9},
        {"ball: 2, sides: 64, rings: 32, slice: [0, 1]", 2.09f},
        {"cylinder: [2, 1], sides: 64, axis: z", 3.137f},
        {"lathe: [[1, 1], [1, 0]], sides: 32, arc: 90", 0.785f},
        {"torus: [2, 1], sides: 64, rings: 64, arc: 180", 2.463f},
        {"loft: [[1, 2, 2, 5, 5], [0, 2, 2]], corner: 0.5", 3.5f},
        {"tube: [[0, 0, 0], [0, 2, 0], [2, 2, 0]], width: 1, sides: 4", 2},
        {"extrude: [[0, 0], [0, 2], [1, 2], [1, 1], [2, 1], [2, 0]], depth: 2, axis: x", 6},
        {"text: L, height: 7, depth: 1", 11},
        {"box: i + 1, row: {count: 3, step: 9}, if: not i == 1", 28},
        {"box: 1, scatter: {count: 5, size: 9}", 5},
    };
    // Solids are summed one by one, so scattered boxes that overlap still count in full.
    for (const auto& [shape, volume] : cases)
        EXPECT_NEAR(Volume(Build("shapes: [{" + shape + "}]").Meshes[0].Faces), volume, 0.01f) << shape;
}

TEST_F(Modelling, AnExtendingRecipeReachesIntoInheritedParts) {
    Write("kit.parts.yaml", "parts: {post: {values: {w: 9, d: 2}, shapes: [{box: [w, tall, d]}]}}");
    Write("base.model.yaml",
          "{include: kit, values: {tall: 1, w: 3, kind: none}, shapes: [{part: $kind, with: {w: w * 2}}]}");
    // `$kind` becomes post, and `w * 2` is worked out with the recipe's own w, 3 * 2 = 6, which
    // beats the part's default of 9. The box is thus 6 by 4 by 2, and its corner lies at half of
    // that.
    EXPECT_AT(BoundsOf(Build("{extends: base, values: {tall: 4, kind: post}}").Meshes[0].Faces).Max, 3, 2, 1);
}

TEST_F(Modelling, TheLowPolyVariantIsSimplerButDrawsTheSameRandomNumbers) {
    // The ball is left out of the simpler mesh, yet the box after it must still draw the same
    // random width.
    const Model model = Build("{lowPoly: true, shapes: [{ball: 0.01 + 0.01 * random, detail: true}, "
                              "{box: 1 + random, bevel: 0.02}]}");
    ASSERT_EQ(model.Meshes.size(), 2u);
    // Six faces are those of a plain box: the ball and the bevel are both gone.
    EXPECT_EQ(model.Meshes[1].Faces.size(), 6u);
    // The ball is small enough to lie within the box, so both bounds are the box's alone.
    EXPECT_AT(BoundsOf(model.Meshes[1].Faces).Max, BoundsOf(model.Meshes[0].Faces).Max);
}

TEST_F(Modelling, HemmedInCornersAreDarkerUnlessTheyGlow) {
    // The box's underside is at 0.05, just above the plates. Faces keep the order of their
    // entries, which is why the plain plate is first and the glowing one second.
    const Faces faces = Build("{shading: {ground: 0}, shapes: [{plate: 1, axis: y}, {plate: 1, axis: y, glow: true}, "
                              "{box: [2, 0.1, 2], at: [0, 0.1, 0]}]}")
                            .Meshes[0]
                            .Faces;
    EXPECT_LT(faces[0].Corners[0].Colour.r, 0.8f);
    EXPECT_EQ(faces[1].Corners[0].Colour.r, 1);
    EXPECT_EQ(faces.back().Corners[0].Colour.r, 1);
}

TEST_F(Modelling, AMirroredLimbBlendsAcrossItsOwnJoint) {
    const Model model = Build(Legs + std::string("shapes: [{tube: [[0.2, 1, 0], [0.2, 0.5, 0.05], [0.2, 0, 0]], "
                                                 "width: 0.01, bone: [RightThigh, RightShin], mirror: x}]"));
    for (const Face& face : model.Meshes[0].Faces)
        for (const Corner& corner : face.Corners) {
            // The tube has corners only near the heights 1, 0.5 and 0, where the thigh's weight is
            // 1, one half (right at the knee) and 0. It therefore happens to equal the height.
            EXPECT_NEAR(corner.Weights[0], corner.Position.y, 0.05f);
            const int thigh = model.FindNode(corner.Position.x < 0 ? "LeftThigh" : "RightThigh");
            // A slot without weight names bone 0.
            EXPECT_EQ(corner.Bones[0], corner.Weights[0] > 0 ? thigh : 0);
        }
}

TEST_F(Modelling, FeetFollowTheirTargetsThroughMirroredLoops) {
    // Lowering the hips by 0.3 brings the targets within reach: a leg is about 1.005 long, but
    // from a height of 1 a foot 0.4 ahead would be about 1.08 away.
    const Model model = Build(Legs + std::string(R"(
poses:
  stride: {Hips: {move: [0, -0.3, 0], turn: [0, 20, 0]}, RightFoot: {reach: [0.2, 0, far]}, LeftFoot: {reach: [-0.2, 0, -far]}}
clips:
  Walk: {length: 1, loop: true, ease: linear, values: {far: 0.4}, keys: [{time: 0, use: stride}, {time: 0.5, use: stride, mirror: true}]}
  Creep: {like: Walk, values: {far: 0.1}, ease: flow, mirror: true}
)"));
    // From 0.4 at time 0 to -0.4 at 0.5, a fifth of the way gives 0.4 - 0.16 = 0.24.
    EXPECT_AT(Where(model, "RightFoot", 0, 0.1f), 0.2f, 0, 0.24f);
    EXPECT_AT(Where(model, "RightFoot", 0, 0.5f), 0.2f, 0, -0.4f);
    EXPECT_AT(Where(model, "RightFoot", 0, 1), 0.2f, 0, 0.4f);
    // Creep mirrors Walk, so the left foot ends where the right one would, with its own `far` of
    // 0.1.
    EXPECT_AT(Where(model, "LeftFoot", 1, 1), -0.2f, 0, 0.1f);
    EXPECT_GT(Where(model, "RightShin", 1, 0).z, 0.2f) << "the knee bends forward";
}

TEST_F(Modelling, TheFileIsRightHandedAndCarriesEvents) {
    Job job = JobFor("{shapes: [{box: 1, glow: true}], scale: 2, markers: {Muzzle: [1, 2, 3]}, "
                     "clips: {Wait: {length: 2, loop: true, events: [{time: 0.5, name: OnStep, value: -1}]}}}");
    BakeModel(job);
    tinygltf::Model gltf;
    std::string error;
    ASSERT_TRUE(tinygltf::TinyGLTF().LoadBinaryFromFile(&gltf, &error, &error, Output() / "x.glb")) << error;
    // The marker is scaled by 2 and its x changes sign, which turns the model's left-handed space
    // into the file's right-handed one.
    EXPECT_EQ(gltf.nodes.at(1).translation, (std::vector<double>{-2, 4, 6}));
    EXPECT_EQ(gltf.materials.at(0).name, "Glow");
    // glTF animations have no fields for looping or events, so both travel as extras.
    const tinygltf::Value& extras = gltf.animations.at(0).extras;
    EXPECT_TRUE(extras.Get("loop").Get<bool>());
    EXPECT_EQ(extras.Get("events").Get(0).Get("time").GetNumberAsDouble(), 0.5);
    EXPECT_EQ(extras.Get("events").Get(0).Get("value").GetNumberAsInt(), -1);
}

TEST_F(Modelling, MistakesNameTheirLine) {
    const std::pair<std::string, std::string> cases[] = {
        {"shapes: [{box: 1, bevle: 1}]", "unknown key 'bevle'"},
        {"shapes: [{box: [1, 2]}]", "3 numbers"},
        {"shapes: [{box: 1 / 0}]", "finite"},
        {"shapes: [{box: 1, colour: puce}]", "no colour named 'puce'"},
        {"shapes: [{box: 1, bone: Tail}]", "no bone named 'Tail'"},
        {"{values: {a: b + 1, b: a}, shapes: [{box: a}]}", "defined by itself"},
        {"{parts: {p: [{part: p}]}, shapes: [{part: p}]}", "contains itself"},
        {"extends: x", "include one another"},
        {"clips: {A: {length: 1, base: {Tail: 0}}}", "named 'Tail'"},
        {"clips: {A: {length: 1, events: [{time: 2, name: Late}]}}", "within the clip"},
    };
    for (const auto& [recipe, complaint] : cases)
        try {
            Build("\n" + recipe);
            ADD_FAILURE() << recipe;
        } catch (const std::exception& error) {
            EXPECT_TRUE(std::strstr(error.what(), "x.model.yaml:2")) << error.what();
            EXPECT_TRUE(std::strstr(error.what(), complaint.c_str())) << error.what();
        }
}

} // namespace
} // namespace bake
