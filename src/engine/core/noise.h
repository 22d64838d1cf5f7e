#pragma once

namespace engine {

/// Smooth gradient noise from 0 to 1, with about one swell a unit. The same point always gives the same value.
float PerlinNoise(float x, float y);

} // namespace engine
