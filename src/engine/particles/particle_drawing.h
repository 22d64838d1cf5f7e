#pragma once

#include "engine/particles/particle_emitter.h"

#include <span>

namespace engine {

class DrawQueue;
class SceneObject;

/// Adds one emitter's particles to a camera's queue. `material` may be null for the default.
void DrawParticles(DrawQueue& queue, const ParticleEmitter& emitter, std::span<const Particle> particles,
                   const SceneObject& system, const Material* material, Color tint);

} // namespace engine
