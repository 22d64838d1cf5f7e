#pragma once

#include "engine/render/graphics.h"
#include "engine/render/screen.h"
#include "support/engine_test.h"

namespace engine {

/// Within a few steps of 255 in every channel.
MATCHER_P(Shows, color, "") {
    const glm::ivec4 error = glm::abs(glm::ivec4(arg) - glm::ivec4(Pack(color)));
    *result_listener << fmt::format("which is {} {} {} {}", arg.r, arg.g, arg.b, arg.a);
    return std::max({error.r, error.g, error.b, error.a}) <= 4;
}

/// A small screen, 90 by 160 pixels, whose pixels are read back from a real context.
class RenderTest : public EngineTest {
protected:
    RenderTest() { Screen::SetWindowSize(90, 160); }

    /// Looks along +z at the origin on black, with ten pixels to the metre.
    SceneObject& SpawnCamera() {
        return Spawn("{position: [0, 0, -10], components: {Camera: {_orthographicHeight: 16, _background: black}}}");
    }

    /// An unlit square of 2 m that faces that camera.
    SceneObject& SpawnSquare(std::string_view position, std::string_view fields, std::string_view layer = "Default") {
        return Spawn(fmt::format("{{position: {}, rotation: 180, scale: 2, layer: {}, components: {{MeshRenderer: "
                                 "{{_mesh: shapes#Quad, {}}}}}}}",
                                 position, layer, fields));
    }

    void Shoot(const DrawList* extra = nullptr) {
        TheEngine().Step(Engine::SimulatedFrame, [&] { _shot = Graphics::Capture(extra); });
    }
    const Picture& Shot() const { return _shot; }
    /// From the bottom left.
    PackedColor Pixel(int x, int y) const { return _shot.At(x, _shot.Height - 1 - y); }
    /// What `SpawnCamera`'s camera shows of this place.
    PackedColor Seen(float x, float y) const { return Pixel(45 + FloorToInt(x * 10), 80 + FloorToInt(y * 10)); }

private:
    Picture _shot;
};

} // namespace engine
