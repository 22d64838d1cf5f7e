/*
 * Spawns cameras, meshes, lights and trails, captures a frame and compares a few pixels with
 * colours worked out in advance. Most tests use the fixture's camera, which shows ten pixels to
 * the metre, so a world position leads straight to a pixel through Seen. Changes to the scene
 * appear with the next Shoot, which also advances the simulation by a frame. The visibility and
 * window tests draw nothing and ask the camera or the renderer directly.
 */
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/environment.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/ribbons.h"
#include "engine/render/shader.h"
#include "engine/render/texture.h"
#include "render_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using SceneDrawing = RenderTest;

TEST_F(SceneDrawing, NearerThingsHideAndBlendedOnesAreLaidFromFarToNear) {
    SpawnCamera();
    // The nearer square is spawned first, so drawing in spawn order would leave plain red. Red
    // first and then half of blue over it gives 0.5, 0, 0.5.
    SpawnSquare("[2, 3, -1]", "_material: materials/translucent, _tint: [0, 0, 1, 0.5]");
    SpawnSquare("[2, 3, 0]", "_material: materials/translucent, _tint: red");
    SpawnSquare("[-2, 0, 0]", "_material: materials/unlit, _tint: green");
    // Blended things must still respect depth: this one lies behind the green square and would
    // otherwise add red to it.
    SpawnSquare("[-2, 0, 1]", "_material: materials/additive, _tint: red");
    SpawnSquare("[0, -4, 0]", "_material: materials/unlit").SetRotation({});
    // A negative scale reverses the winding of the triangles, so without a correction the square
    // would be culled like the one seen from behind.
    SpawnSquare("[3, -4, 0]", "_material: materials/unlit").SetLocalScale({-2, 2, 2});
    Shoot();
    EXPECT_THAT(Seen(2, 3), Shows(Color{0.5f, 0, 0.5f}));
    EXPECT_THAT(Seen(-2, 0), Shows(Color::Green));
    EXPECT_THAT(Seen(0, -4), Shows(Color::Black)) << "seen from behind";
    EXPECT_THAT(Seen(3, -4), Shows(Color::White)) << "mirrored";
}

TEST_F(SceneDrawing, AnOwnMaterialChangesOneRendererUntilAnotherIsSet) {
    SpawnCamera();
    const auto changed = SpawnSquare("[-2, 0, 0]", "_material: materials/health_bar").GetComponent<Renderer>();
    SpawnSquare("[2, 0, 0]", "_material: materials/health_bar");
    changed->OwnMaterial().SetFloat("_Health", 0.5f);
    Shoot();
    EXPECT_GT(Seen(-2.3f, 0).g, 180);
    EXPECT_LT(Seen(-1.7f, 0).g, 90) << "a bar empties from the right";
    EXPECT_GT(Seen(2.3f, 0).g, 180);

    // Setting the shared material again drops the renderer's own copy, and with it the half-empty
    // bar.
    changed->SetMaterial(changed->SharedMaterial());
    Shoot();
    EXPECT_GT(Seen(-1.7f, 0).g, 180);
}

TEST_F(SceneDrawing, ACameraDrawsItsLayersIntoATextureThatTheScreenCanShow) {
    WriteContent("map.yaml", "{Width: 32, Height: 32}");
    Spawn("{position: [0, 0, -10], components: {Camera: {_orthographicHeight: 16, _background: blue, _hiddenLayers: "
          "Minimap}}}");
    Spawn("{position: [0, 0, -10], components: {Camera: {_orthographicHeight: 4, _background: clear, _layers: Minimap, "
          "_target: map}}}");
    SpawnSquare("[0, 1, 0]", "_material: materials/translucent, _tint: [1, 0, 0, 0.5]", "Minimap");
    SpawnSquare("[0, -1, 0]", "_material: materials/unlit, _tint: green");
    DrawList list;
    list.AddRectangle({{0, 0}, {32, 32}}, PackedColor(255), {Asset<Texture>("map").Get()});
    for (int quality : {0, 2}) {
        Graphics::SetQualityLevel(quality);
        Shoot(&list);
        EXPECT_THAT(Seen(0, 1), Shows(Color::Blue));
        EXPECT_THAT(Seen(0, -1), Shows(Color::Green));
        // The map covers 4 m with 32 pixels, so the square at y 0 to 2 fills its upper half. Half
        // red over the blue screen gives 0.5, 0, 0.5. The lower half is clear and lets blue
        // through; green there would mean that the map also drew the default layer.
        EXPECT_THAT(Pixel(16, 24), Shows(Color{0.5f, 0, 0.5f}));
        EXPECT_THAT(Pixel(16, 8), Shows(Color::Blue));
    }
}

TEST_F(SceneDrawing, QualityAddsSmoothEdgesAndThenShadows) {
    const auto camera =
        Spawn("{position: [0, 10, -7], rotation: [55, 0, 0], components: {Camera: {}}}").GetComponent<Camera>();
    Spawn("{rotation: [90, 0, 0], components: {Light: {}}}");
    Spawn("{scale: 40, components: {MeshRenderer: {_mesh: shapes#Ground, _tint: grey}}}");
    Spawn(
        "{position: [0, 4, 0], rotation: 20, scale: 1.5, components: {MeshRenderer: {_mesh: shapes#Ground, _material: "
        "materials/unlit, _tint: red}}}");
    for (int quality : {0, 1, 2}) {
        Graphics::SetQualityLevel(quality);
        Shoot();
        const auto at = [&](Vector3 point) {
            const glm::ivec2 pixel = Vector2(camera->WorldToScreen(point));
            return Pixel(pixel.x, pixel.y);
        };
        // Neither the pure red plate nor the grey ground falls within this range; only a blend of
        // the two along the slanted edges does.
        const auto isMixed = [](PackedColor pixel) { return pixel.r > 150 && pixel.r < 240; };
        EXPECT_THAT(at({0, 4, 0}), Shows(Color::Red));
        EXPECT_EQ(std::ranges::any_of(Shot().Pixels, isMixed), quality >= 1) << quality;
        // The light shines straight down, so the plate's shadow falls on the origin and leaves x 2
        // lit.
        EXPECT_EQ(at({0, 0, 0}).r < at({2, 0, 0}).r - 30, quality >= 2) << quality;
    }
}

TEST_F(SceneDrawing, LightsFogAndBloomFollowTheirSwitches) {
    SpawnCamera();
    SpawnSquare("[0, 0, 0]", "_tint: white");
    Spawn("components: {Environment: {_sky: black, _ground: black, _fill: black, _rim: black}}");
    Spawn("components: {Light: {_color: [0, 0, 1], _intensity: 0.5}}");
    const auto light = Spawn("components: {Light: {_color: red, _intensity: 2}}").GetComponent<Light>();
    SceneObject& bloom = Spawn("components: {Bloom: {}}");
    Shoot();
    EXPECT_GT(Seen(1.05f, 0).r, 20);

    bloom.SetActive(false);
    Shoot();
    // With the environment black, only the lights count. Red at intensity 2 is cut off at 1, and
    // the blue light adds its 0.29, which stays the same when red is switched off.
    EXPECT_THAT(Seen(0, 0), Shows(Color{1, 0, 0.29f}));
    EXPECT_THAT(Seen(1.05f, 0), Shows(Color::Black));
    light->SetEnabled(false);
    Shoot();
    EXPECT_THAT(Seen(0, 0), Shows(Color{0, 0, 0.29f}));

    // The square is 10 m from the camera, beyond the fog's end at 5, so nothing of its own colour
    // remains.
    Spawn("components: {Environment: {_fog: green, _fogStart: 1, _fogEnd: 5}}");
    Shoot();
    EXPECT_THAT(Seen(0, 0), Shows(Color::Green));
}

TEST_F(SceneDrawing, AMeshMadeInCodeCanBeRemade) {
    SpawnCamera();
    const auto mesh = std::make_shared<Mesh>();
    Spawn("components: {MeshRenderer: {_material: materials/unlit}}").GetComponent<MeshRenderer>()->SetMesh(mesh);
    for (float x : {-3.f, 1.f}) {
        // The same mesh object is filled again after it has been drawn, and the renderer is not
        // told. The new triangle must appear and the old one must be gone.
        mesh->SetTriangles(std::vector<Vector3>{{x, 0, 0}, {x, 2, 0}, {x + 2, 0, 0}}, std::vector{0, 1, 2});
        Shoot();
        EXPECT_THAT(Seen(-2.5f, 0.5f), Shows(x < 0 ? Color::White : Color::Black));
        EXPECT_THAT(Seen(1.5f, 0.5f), Shows(x < 0 ? Color::Black : Color::White));
    }
}

TEST_F(SceneDrawing, ATrailFollowsAgesAndDoesNotJoinOneUseToTheNext) {
    SpawnCamera();
    Spawn("components: {LineRenderer: {_width: 1, _color: green, _points: [[-4, 5, 0], [4, 5, 0]]}}");
    SceneObject& bullet = Spawn("components: {TrailRenderer: {_width: 1, _duration: 0.5}}");
    // The object covers 8 m in 60 steps. The trail lasts half a second, which is half the way, so
    // it reaches from x 4 back to about 0: 0.5 is still covered and -0.5 no longer.
    for (int frame = 0; frame <= 60; ++frame) {
        bullet.SetPosition({-4 + static_cast<float>(frame) * 8 / 60, 0, 0});
        Step();
    }
    Shoot();
    EXPECT_THAT(Seen(0, 5.3f), Shows(Color::Green));
    EXPECT_THAT(Seen(0.5f, 0), Shows(Color::White));
    EXPECT_THAT(Seen(-0.5f, 0), Shows(Color::Black));

    bullet.SetActive(false);
    bullet.SetActive(true);
    // The move comes after the object is active again, so the new trail may not start where it was
    // switched on. A strip from 4 to -4 would cross the point checked below.
    bullet.SetPosition({-4, 0, 0});
    Shoot();
    EXPECT_THAT(Seen(0.5f, 0), Shows(Color::Black));
}

TEST_F(SceneDrawing, TheWarmUpAtACamerasFirstDrawingLeavesNothingOfWhatIsHidden) {
    SpawnCamera();
    SpawnSquare("[0, 0, 0]", "_material: materials/unlit").SetActive(false);
    Spawn("components: {TrailRenderer: {_width: 1, _duration: 0.5}}");
    Spawn("{active: false, ParticleSystem: {_emitters: {Only: {Burst: 3, Life: 1}}}}");
    // This is the camera's first frame. Everything spawned stands at the origin, so anything drawn
    // merely to prepare it would show in the middle.
    Shoot();
    EXPECT_THAT(Seen(0, 0), Shows(Color::Black));
}

TEST_F(SceneDrawing, VisibilityComesFromTheMainCameraWithNothingDrawn) {
    WriteContent("map.yaml", "{}");
    SpawnCamera();
    Spawn("{position: [0, 0, -10], components: {Camera: {_orthographicHeight: 100, _target: map}}}");
    SceneObject& place = Spawn("{position: [6, 0, 0], components: {VisibilityBox: {}}}");
    std::vector<bool> notices;
    place.GetComponent<Renderer>()->VisibilityChanged().Add(Forever(), [&](bool isSeen) { notices.push_back(isSeen); });
    // The main camera sees 4.5 m to each side. At 6 the box is outside, which is how it starts, so
    // there is no notice; at 4.8 its edge reaches in. Moving on to 0 changes nothing, -6 hides it
    // and 0 shows it again. The second camera would see all of these places, but it draws to a
    // texture and does not count.
    for (float x : {6.f, 4.8f, 0.f, -6.f, 0.f}) {
        place.SetPosition({x, 0, 0});
        Step(2);
    }
    place.SetActive(false);
    EXPECT_THAT(notices, ElementsAre(true, false, true, false));
}

TEST_F(SceneDrawing, AnyWindowShowsAPortraitPictureThatIsNeverNarrowerInTheWorld) {
    const auto camera = Spawn("components: {Camera: {}}").GetComponent<Camera>();
    const auto shareAcross = [&] { return camera->WorldToScreen({1, 0, 10}).x / Screen::Size().x; };
    const float usual = shareAcross();
    Screen::SetWindowSize(900, 2100);
    EXPECT_NEAR(shareAcross(), usual, 1e-4f);
    Screen::SetWindowSize(900, 1200);
    EXPECT_EQ(Screen::Width(), 900);
    Screen::SetWindowSize(1600, 960);
    // A landscape window keeps its height and gets a 9 by 16 picture, 960 * 9 / 16 = 540 wide. The
    // rest is split evenly: (1600 - 540) / 2 = 530. The 900 by 1200 window above is still filled
    // across its whole width.
    EXPECT_EQ(Screen::Size(), Vector2(540, 960));
    EXPECT_EQ(Screen::Origin().x, 530);
}

TEST_F(SceneDrawing, EveryShippedMaterialCompilesAndABrokenShaderIsNamedOnce) {
    for (const std::string& path : ContentFiles::List("materials", ".yaml")) {
        // Textured and plain drawing use separate variants of a shader, and one may fail while the
        // other compiles.
        for (bool isTextured : {false, true})
            EXPECT_TRUE(Asset<Material>(path)->GetShader()->Compile({.IsTextured = isTextured})) << path;
    }
    WriteContent("broken.glsl", "void main() { nonsense }");
    SpawnCamera();
    SpawnSquare("[0, 0, 0]", "_material: {_shader: broken}");
    Shoot();
    EXPECT_THAT(TakeErrors(), HasSubstr("broken.glsl"));
    Shoot();
}

} // namespace
} // namespace engine
