#pragma once

#include "engine/core/color.h"

#include <array>

namespace engine {

struct Viewpoint;

/// The light of a place that comes from no lamp, and its fog. Colours multiply those of the surfaces.
struct Atmosphere {
    Color Sky{0.58f, 0.61f, 0.70f};    ///< On faces that look up.
    Color Ground{0.44f, 0.41f, 0.47f}; ///< On faces that look down.
    Color Fill{0.08f, 0.12f, 0.20f};   ///< From the side that the key light leaves dark.
    Color Rim{0.34f, 0.38f, 0.46f};    ///< On upright faces that turn away from the camera.
    Color Fog{0.62f, 0.72f, 0.85f};
    float FogStart = 0; ///< Metres from the camera.
    float FogEnd = 0;   ///< Where only fog is seen; 0 for no fog.
};

/// Parallel light.
struct Beam {
    Vector3 Direction = Vector::Down; ///< The way it travels.
    Color Tint = Color::Black;
};

/// All the light in one picture.
struct Lighting {
    /// The colour of a warm key light, at full intensity.
    static constexpr Color Sunlight{0.58f, 0.52f, 0.40f};

    /// A key light from above and behind the viewer's left shoulder.
    static Beam KeyBehind(const Viewpoint& view);
    /// For a thing shown on its own: the key light is lower, to light its front.
    static Lighting Studio(const Viewpoint& view);

    Atmosphere Air;
    std::array<Beam, 2> Beams; ///< The first is the key light, which casts the shadows.
};

} // namespace engine
