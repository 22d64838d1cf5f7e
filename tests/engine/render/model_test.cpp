/*
 * Assembles glTF files in memory, some whole and some damaged in one place, and checks what the
 * loader makes of them: mirrored nodes and meshes, clips, skins, portraits and error messages.
 * Document holds the JSON and Glb wraps it with the binary data its accessors point to, so
 * offsets, counts and strides in the two must change together. The fixture writes the intact file
 * as arm.glb before each test, and tests of refusal expect an empty asset and a message that names
 * the file.
 */
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/model.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "render_test.h"

namespace engine {
namespace {

using testing::AllOf;
using testing::HasSubstr;

/// A red sleeve, 2 m square, as another tool might write it: interleaved, unindexed, a strip, without normals, its
/// joints in another order than its nodes, one node posed by a matrix. Its upper edge hangs on `Hand`, 2 m above `Arm`.
constexpr std::string_view Document = R"({
  "asset": {"version": "2.0"}, "scenes": [{"nodes": [0, 2]}],
  "nodes": [{"name": "Arm", "children": [1], "translation": [1, 0, 0]},
            {"name": "Hand", "matrix": [1,0,0,0, 0,1,0,0, 0,0,1,0, 0,2,0,1]},
            {"name": "Sleeve", "mesh": 0, "skin": 0}],
  "skins": [{"joints": [1, 0], "inverseBindMatrices": 3}],
  "materials": [{"name": "Glow", "pbrMetallicRoughness": {"baseColorFactor": [1, 0, 0, 1]}}],
  "meshes": [{"primitives": [{"mode": 5, "material": 0, "attributes": {"POSITION": 0, "JOINTS_0": 1, "WEIGHTS_0": 2}}]},
             {"name": "Spare", "primitives": [{"mode": 5, "attributes": {"POSITION": 0, "JOINTS_0": 1, "WEIGHTS_0": 2}}]}],
  "animations": [{"name": "Wave", "extras": {"loop": true, "events": [{"time": 1, "name": "OnStep", "value": -1}]},
                  "channels": [{"sampler": 0, "target": {"node": 1, "path": "translation"}}],
                  "samplers": [{"input": 4, "output": 5, "interpolation": "CUBICSPLINE"}]}],
  "accessors": [{"bufferView": 0, "count": 4, "type": "VEC3", "componentType": 5126},
                {"bufferView": 0, "byteOffset": 12, "count": 4, "type": "VEC4", "componentType": 5121},
                {"bufferView": 0, "byteOffset": 16, "count": 4, "type": "VEC4", "componentType": 5121, "normalized": true},
                {"bufferView": 1, "count": 2, "type": "MAT4", "componentType": 5126},
                {"bufferView": 1, "byteOffset": 128, "count": 2, "type": "SCALAR", "componentType": 5126},
                {"bufferView": 1, "byteOffset": 136, "count": 6, "type": "VEC3", "componentType": 5126}],
  "bufferViews": [{"buffer": 0, "byteLength": 80, "byteStride": 20}, {"buffer": 0, "byteOffset": 80, "byteLength": 208}],
  "buffers": [{"byteLength": 288}]})";

template <class T>
std::string BytesOf(const T& value) {
    return {reinterpret_cast<const char*>(&value), sizeof value};
}

// Packs the JSON and its buffer into a binary glTF file: a header of 12 bytes, then two chunks
// with 8 bytes of length and type each, which makes the 28 in the total size.
std::string Glb(std::string json) {
    struct Corner {
        Vector3 Position;
        // Four joint indices of one byte each, written as one integer. On a little-endian machine
        // the value lands in the first byte and the other three are 0; likewise a weight of 255
        // gives the first joint the full, normalized weight.
        std::uint32_t Joint;
        std::uint32_t Weight = 255;
    };
    // The parts follow the accessors: four corners of 20 bytes fill the first view of 80; then
    // come two matrices (128 bytes), two key times (8) and six vectors (72), 208 in all. The skin
    // lists Hand before Arm, so the lower corners use joint 1 for Arm and the first inverse matrix
    // undoes Hand's place at 1, 2, 0. The six vectors are an in-tangent, a value and an
    // out-tangent for each key.
    const std::string data =
        BytesOf(std::array<Corner, 4>{{{{0, 0, 0}, 1}, {{2, 0, 0}, 1}, {{0, 2, 0}, 0}, {{2, 2, 0}, 0}}}) +
        BytesOf(std::array{PoseMatrix({-1, -2, 0}, {}, Vector::One), PoseMatrix({-1, 0, 0}, {}, Vector::One)}) +
        BytesOf(std::array{0.f, 2.f}) + BytesOf(std::array<Vector3, 6>{{{}, {0, 2, 0}, {}, {}, {4, 2, 0}, {}}});
    // Chunks must be a multiple of four bytes long, and JSON is padded with spaces: 5 bytes become
    // 8.
    json.resize((json.size() + 3) / 4 * 4, ' ');
    const auto size = [](std::size_t bytes) { return BytesOf(static_cast<std::uint32_t>(bytes)); };
    return "glTF" + size(2) + size(28 + json.size() + data.size()) + size(json.size()) + "JSON" + json +
           size(data.size()) + std::string("BIN\0", 4) + data;
}

class Models : public RenderTest {
protected:
    Models() { WriteContent("arm.glb", Glb(std::string(Document))); }
};

/// A file of bare nodes, named N0, N1 and so on. `parentOf` gives each node's parent, or -1.
std::string NodeTree(int count, const std::function<int(int)>& parentOf) {
    // The format stores children and not parents, so the relation is turned round first. A chain
    // of three gives the root list [0] and the child lists [1], [2] and [].
    std::vector<std::vector<int>> children(count);
    std::vector<int> roots;
    for (int node = 0; node < count; ++node)
        (parentOf(node) < 0 ? roots : children[parentOf(node)]).push_back(node);
    std::string nodes;
    for (int node = 0; node < count; ++node)
        nodes += fmt::format(R"({}{{"name": "N{}", "children": [{}]}})", node ? ", " : "", node,
                             fmt::join(children[node], ", "));
    return fmt::format(R"({{"asset": {{"version": "2.0"}}, "scenes": [{{"nodes": [{}]}}], "nodes": [{}]}})",
                       fmt::join(roots, ", "), nodes);
}

TEST_F(Models, AreMirroredOnceWithTheirClips) {
    const Model& model = *Asset<Model>("arm");
    EXPECT_EQ(model.FindNode("Arm")->Position, Vector3(-1, 0, 0));
    EXPECT_EQ(model.FindNode("Hand")->Position, Vector3(0, 2, 0));
    // The file has no normals, so they come from the triangles. A strip reverses every second
    // triangle and mirroring reverses them all; a mistake in either would turn some normals
    // backwards.
    for (const Vertex& vertex : model.FindMesh("Sleeve")->Vertices())
        EXPECT_EQ(vertex.Normal, Vector::Forward);

    const ModelClip& clip = *model.FindClip("Wave");
    EXPECT_TRUE(clip.IsLooping);
    EXPECT_EQ(clip.Length, 2);
    EXPECT_EQ(clip.Events.at(0).Value, -1);
    EXPECT_EQ(clip.Channels.at(0).Node, "Hand");
    // A quarter of the way through the 2 seconds, with zero tangents, the curve gives 3/16 - 2/64
    // = 0.15625. Times the 4 m of travel that is 0.625, and mirroring makes it negative.
    EXPECT_NEAR(clip.Channels[0].Sample(0.5f).x, -0.625f, 1e-4f);
    // Past the last key the value stays at that key.
    EXPECT_EQ(clip.Channels[0].Sample(9).x, -4);
}

TEST_F(Models, ASkinFollowsItsBonesByNameWhicheverFileTheMeshIsIn) {
    WriteContent("other.glb", Glb(std::string(Document)));
    SpawnCamera();
    // Mirrored, the sleeve spans x -2 to 0 and faces +z, away from the camera. The half turn makes
    // it face the camera and puts it at x 0 to 2.
    SceneObject& figure = Spawn("{extends: arm, rotation: 180}");
    Shoot();
    EXPECT_THAT(Seen(1, 1), Shows(Color::Red));
    EXPECT_THAT(Seen(1, 3), Shows(Color::Black));

    figure.Find("Arm/Hand")->SetLocalPosition({0, 4, 0});
    Shoot();
    EXPECT_THAT(Seen(1, 3), Shows(Color::Red));

    const auto sleeve = figure.GetComponentInChildren<SkinnedMeshRenderer>();
    // Spare has no material, so green appears where the red one had none. The point lies above 2
    // m, so it also shows that the new mesh follows the raised hand of this figure.
    sleeve->SetMesh(Asset<Mesh>("other#Spare"));
    Shoot();
    EXPECT_GT(Seen(1, 3).g, 150);

    Mesh copy;
    sleeve->BakePose(copy);
    // The bounds run from x -2 to 0 although the figure is turned, so the pose is baked in the
    // renderer's own space. The height of 4 comes from the moved hand.
    EXPECT_LT(Distance(copy.LocalBounds().Min, {-2, 0, 0}) + Distance(copy.LocalBounds().Max, {0, 4, 0}), 1e-4f);
    EXPECT_TRUE(copy.Bones().empty());

    Spawn("components: {SkinnedMeshRenderer: {_mesh: arm#Sleeve}}");
    EXPECT_THAT(TakeErrors(), HasSubstr("no skeleton"));
}

TEST_F(Models, APortraitFillsItsPictureInsideAnOutline) {
    WriteContent("icon.yaml", "{Model: arm, Angles: 0, Size: [100, 100], Outline: 0.1, Ink: blue}");
    const Picture icon = Asset<Sprite>("icon")->TextureFor(1).Decode();
    ASSERT_EQ(icon.Width, 100);
    EXPECT_THAT(icon.At(14, 85), Shows(Color::Red));
    EXPECT_THAT(icon.At(50, 6), Shows(Color::Blue));
    EXPECT_EQ(icon.At(3, 3).a, 0) << "the outline's corners are round";

    WriteContent("posed.yaml", "{extends: icon, Pose: arm#Wave, Time: 2}");
    // At time 2 the hand is 4 m to the side, so the sleeve becomes a slanted strip 6 m wide and 2
    // m high. The spot near the lower left corner that was red is then empty.
    EXPECT_EQ(Asset<Sprite>("posed")->TextureFor(1).Decode().At(14, 85).a, 0);
}

TEST_F(Models, AMalformedFileIsAnErrorThatNamesIt) {
    const std::string whole = Glb(std::string(Document));
    std::vector<std::string> files{"", whole.substr(0, 10), whole.substr(0, 700), whole.substr(0, whole.size() - 4)};
    // Each change breaks one rule. Five corners at a stride of 20 need 4 * 20 + 12 = 92 bytes of a
    // view of 80; a node becomes its own child; vertices use joint 1 of a skin with one joint; and
    // six output vectors are too many for two linear keys.
    const std::pair<std::string_view, std::string_view> changes[] = {
        {R"("count": 4, "type": "VEC3")", R"("count": 5, "type": "VEC3")"},
        {R"("byteLength": 208)", R"("byteLength": 999)"},
        {R"("children": [1])", R"("children": [0])"},
        {R"("joints": [1, 0])", R"("joints": [1])"},
        {R"("joints": [1, 0])", R"("joints": [1, 7])"},
        {R"("mesh": 0)", R"("mesh": 5)"},
        {R"("POSITION": 0)", R"("POSITION": 99)"},
        {R"("mode": 5, "material": 0)", R"("indices": 99)"},
        {R"("CUBICSPLINE")", R"("LINEAR")"},
        {R"("time": 1, )", ""}};
    // The change is made before wrapping, so the chunk sizes stay right and the JSON fault is what
    // gets reported. The searched text must occur in Document exactly as written, or replace
    // throws.
    for (const auto& [from, to] : changes)
        files.push_back(Glb(std::string(Document).replace(Document.find(from), from.size(), to)));

    for (std::size_t i = 0; i < files.size(); ++i) {
        const std::string path = fmt::format("broken{}", i);
        WriteContent(path + ".glb", files[i]);
        EXPECT_FALSE(Asset<Model>(path).Get()) << i;
        EXPECT_THAT(TakeErrors(), HasSubstr(path + ".glb"));
    }
}

TEST_F(Models, ATreeTooDeepOrTooLargeIsRefusedAndAWideOneIsPlacedInTime) {
    WriteContent("deep.gltf", NodeTree(10'000, [](int node) { return node - 1; }));
    WriteContent("large.gltf", NodeTree(70'000, [](int node) { return node == 0 ? -1 : 0; }));
    for (const auto& [path, reason] : {std::pair{"deep", "nested more than 256 deep"}, {"large", "70000 nodes"}}) {
        EXPECT_FALSE(Asset<Model>(path).Get()) << path;
        EXPECT_THAT(TakeErrors(), AllOf(HasSubstr(fmt::format("{}.gltf", path)), HasSubstr(reason)));
    }
    EXPECT_THROW(Spawn("extends: deep"), ContentError);

    // The deepest chain that is still accepted: 256 nodes, N0 to N255.
    WriteContent("chain.gltf", NodeTree(256, [](int node) { return node - 1; }));
    EXPECT_TRUE(Spawn("extends: chain").FindDescendant("N255"));

    // Neither a node nor an object of its template may be looked for among all the others.
    WriteContent("wide.gltf", NodeTree(50'000, [](int node) { return node == 0 ? -1 : 0; }));
    // With 50,000 siblings, a search through the others for each one would take over a billion
    // comparisons. The limit is generous so that it catches that growth and not a slow machine.
    const auto start = std::chrono::steady_clock::now();
    const SceneObject& wide = Spawn("extends: wide");
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
    EXPECT_EQ(wide.Find("N0/N49999")->Parent()->Name(), "N0");
}

TEST_F(Models, WhatANodeCarriesBesideItsPoseMayNotNestDeeperThanARecord) {
    const int depth = 100'000;
    // Extras may hold any JSON, and a reader that calls itself once per bracket could run out of
    // stack here. The depth must end in an ordinary error.
    WriteContent("nested.gltf", fmt::format(R"({{"asset": {{"version": "2.0"}}, "nodes": [{{"extras": {}{}}}]}})",
                                            std::string(depth, '['), std::string(depth, ']')));
    EXPECT_FALSE(Asset<Model>("nested").Get());
    EXPECT_THAT(TakeErrors(), AllOf(HasSubstr("nested.gltf"), HasSubstr("nested too deeply")));
}

TEST_F(Models, APoseThatIsNoNumberAsAFloatIsAnErrorThatNamesTheNode) {
    // These numbers are finite as doubles but exceed the largest float, about 3.4e38, so they
    // would become infinite when narrowed.
    const std::tuple<std::string_view, std::string_view, std::string_view> changes[] = {
        {R"("translation": [1, 0, 0])", R"("translation": [1e308, 0, 0])", "Arm"},
        {R"("translation": [1, 0, 0])", R"("scale": [1, -1e39, 1])", "Arm"},
        {R"(0,0,1,0, 0,2,0,1)", R"(0,0,1,0, 0,2,1e300,1)", "Hand"}};
    for (std::size_t i = 0; i < std::size(changes); ++i) {
        const auto [from, to, node] = changes[i];
        const std::string path = fmt::format("far{}", i);
        WriteContent(path + ".glb", Glb(std::string(Document).replace(Document.find(from), from.size(), to)));
        EXPECT_FALSE(Asset<Model>(path).Get()) << to;
        EXPECT_THAT(TakeErrors(), AllOf(HasSubstr(path + ".glb"), HasSubstr(fmt::format("the node {} ", node)))) << to;
    }
}

TEST_F(Models, APictureThatIsMissingIsNamedWhenTheModelIsRead) {
    // Both replacements have length 0 and so insert text: a texture reference in the material, and
    // the texture and image lists ahead of the meshes.
    const auto pictured = [](std::string_view uri) {
        std::string json(Document);
        json.replace(json.find(R"("baseColorFactor": [1, 0, 0, 1])"), 0, R"("baseColorTexture": {"index": 0}, )");
        return Glb(json.replace(json.find(R"("meshes")"), 0,
                                fmt::format(R"("textures": [{{"source": 0}}], "images": [{{"uri": "{}"}}], )", uri)));
    };
    WriteContent("painted.glb", pictured("paint.png"));
    WriteContent("paint.png", Picture(2, 2).EncodePng());
    EXPECT_TRUE(Asset<Model>("painted").Get());

    WriteContent("bare.glb", pictured("gone.png"));
    // Nothing is drawn here: the missing picture must already be noticed on loading.
    EXPECT_FALSE(Asset<Model>("bare").Get());
    EXPECT_THAT(TakeErrors(), AllOf(HasSubstr("bare.glb"), HasSubstr("gone.png is missing")));
}

TEST_F(Models, OneThatIsRefusedOrLacksWhatATemplateNamesInItIsOneLineThatNamesIt) {
    WriteContent("broken.glb", "glTF\x02\x00\x00\x00 and the rest is gone");
    WriteContent("body.yaml", "children: {Body: {extends: broken}}");
    // Six attempts in all. Each direct spawn must throw again, but the cause may be logged just
    // once, or a template spawned in each frame would flood the log.
    for (int i = 0; i < 3; ++i) {
        EXPECT_THROW(Spawn("extends: body"), MissingContent);
        Guarded("a frame", [&] { Spawn("extends: body"); });
    }
    const std::string errors = TakeErrors();
    EXPECT_EQ(std::ranges::count(errors, '\n'), 1) << errors;
    EXPECT_THAT(errors, AllOf(HasSubstr("broken.glb: cannot read the model"), HasSubstr("Too short")));

    WriteContent("bare.gltf", R"({"asset": {"version": "2.0"}, "nodes": [{"name": "Root"}]})");
    WriteContent("screen.yaml", "children: {Body: {extends: bare, children: {//Tv: {active: false}}}}");
    EXPECT_THROW(Spawn("extends: screen"), MissingContent);
    EXPECT_THAT(TakeErrors(), HasSubstr("screen.yaml:1: //Tv: there is no such object in bare"));
}

} // namespace
} // namespace engine
