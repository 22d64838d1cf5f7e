/*
 * Aims key lights relative to the viewer: crossing the view's right axis with up gives a level
 * heading, so looking up or down does not tilt the light.
 */
#include "engine/render/lighting.h"

#include "engine/render/draw_queue.h"

namespace engine {
namespace {

Vector3 DirectionBehind(const Viewpoint& view, float pitch, float yaw) {
    return LookRotation(Cross(view.Right, Vector::Up)) * Euler(pitch, yaw, 0) * Vector::Forward;
}

} // namespace

Beam Lighting::KeyBehind(const Viewpoint& view) {
    return {DirectionBehind(view, 50, 55), Sunlight};
}

Lighting Lighting::Studio(const Viewpoint& view) {
    return {.Beams = {Beam{DirectionBehind(view, 38, 30), Sunlight * 1.15f}}};
}

} // namespace engine
