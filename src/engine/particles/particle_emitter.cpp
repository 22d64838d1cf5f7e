/*
 * Holds the settings of one kind of particle and the formulas for its motion. Bear makes the
 * random choices once, at birth; PositionOf and VelocityOf then follow from the age alone, so the
 * frame rate does not alter a particle's path. OnLoaded turns away settings that would break the
 * divisions by life, duration and sheet.
 */
#include "engine/particles/particle_emitter.h"

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

constexpr float LeastDrag = 0.01f; ///< Less than this counts as none, since the formulas divide by it.

float Draw(Vector2 range, RandomStream& random) {
    return random.Range(range.x, range.y);
}

} // namespace

void ParticleEmitter::Bind(Fields& fields) {
    FIELDS(fields, Delay, Burst, Rate, Duration, IsLooping, MaxCount);
    FIELDS(fields, Shape, Direction, Spread, Offset, Box, Radius);
    FIELDS(fields, Life, Speed, Drift, Gravity, Drag, IsLocal, IsOnGround);
    FIELDS(fields, Size, Aspect, SizeOverLife, WidthOverLife, Rotation, Spin, Tint, OtherTint, TintOverLife);
    FIELDS(fields, Facing, Pivot, Nearness, Surface, Picture, Model, Sheet, CellsPerSecond);
}

void ParticleEmitter::OnLoaded() {
    if (Life.x <= 0 || Life.y < Life.x)
        throw ContentError("'Life' must be above 0, with the shorter one first");
    if (Duration <= 0 && (IsLooping || Rate > 0))
        throw ContentError("an emitter that loops or has a 'Rate' needs a 'Duration'");
    if (Sheet < 1)
        throw ContentError("'Sheet' must be at least 1");
}

Particle ParticleEmitter::Bear(float turn, RandomStream& random) const {
    Particle particle;
    if (Shape == EmitterShape::Ring) {
        particle.Direction = Euler(-random.Range(0.f, Spread), 360 * turn, 0) * Vector::Forward;
    } else {
        // Drawing the cosine, not the angle, spreads directions evenly over the cap instead of
        // crowding them round its middle. A spread of 180 draws from -1 to 1, the whole sphere.
        const float ahead = random.Range(std::cos(Spread * RadiansPerDegree), 1.f);
        const float aside = std::sqrt(std::max(1 - ahead * ahead, 0.f));
        particle.Direction =
            LookRotation(Direction) * Vector3(aside * std::cos(2 * Pi * turn), aside * std::sin(2 * Pi * turn), ahead);
    }
    particle.Origin = Offset + particle.Direction * Draw(Radius, random);
    for (int axis = 0; axis < 3; ++axis)
        particle.Origin[axis] += Box[axis] * random.Range(-0.5f, 0.5f);
    particle.Velocity = particle.Direction * Draw(Speed, random) + Drift;
    particle.Size = Vector2(1, Aspect) * Draw(Size, random);
    particle.Rotation = Draw(Rotation, random);
    particle.Spin = Draw(Spin, random);
    particle.Life = Draw(Life, random);
    particle.Tint = OtherTint ? Lerp(Tint, *OtherTint, random.Value()) : Tint;
    particle.Cell = random.Range(0, Sheet * Sheet);
    return particle;
}

Vector3 ParticleEmitter::PositionOf(const Particle& particle, Vector3 down) const {
    const float age = particle.Age;
    // With drag the distance covered levels off at speed / drag: at 4 m/s and a drag of 2 a
    // particle never gets beyond 2 m.
    const float coasted = Drag < LeastDrag ? age : (1 - std::exp(-Drag * age)) / Drag;
    // The distance fallen under a pull of 1: the velocity gained in VelocityOf, summed over the
    // age.
    const float fallen = Drag < LeastDrag ? age * age / 2 : (age - coasted) / Drag;
    // The velocity was scaled at birth but gravity was not, so the scale is applied here.
    return particle.Origin + particle.Velocity * coasted + down * (Gravity * particle.Scale * fallen);
}

Vector3 ParticleEmitter::VelocityOf(const Particle& particle, Vector3 down) const {
    const float kept = std::exp(-Drag * particle.Age);
    const float gained = Drag < LeastDrag ? particle.Age : (1 - kept) / Drag;
    return particle.Velocity * kept + down * (Gravity * particle.Scale * gained);
}

float ParticleEmitter::ReachOf(const Particle& particle) const {
    // Drag is left out because it only shortens the way. A speed of 3, a life of 2 and a gravity
    // of 10 give 6 + 20 = 26 m, to which the picture's own extent at its largest key is added.
    const float growth = std::ranges::max(SizeOverLife.Keys, {}, &Curve::Key::Value).Value;
    return Length(particle.Velocity) * particle.Life +
           std::abs(Gravity) * particle.Scale * particle.Life * particle.Life / 2 +
           Length(particle.Size) * growth * (0.5f + std::abs(Pivot));
}

} // namespace engine
