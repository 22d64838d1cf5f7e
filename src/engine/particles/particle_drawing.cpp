/*
 * Turns particles, which are stored as they were born, into quads or meshes for one camera. For
 * each of them LookOf works out place, size, rotation and colour at its present age; FillQuad then
 * spreads four corners along the directions from AxesOf, or the emitter's model is queued with a
 * matching pose. Space takes a local emitter's particles to the world and changes nothing for the
 * others, whose values are in the world already.
 */
#include "engine/particles/particle_drawing.h"

#include "engine/render/draw_queue.h"
#include "engine/render/material.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

constexpr float GroundClearance = 0.04f; ///< Metres; clear of what is painted on the ground.

/// A particle as it is now, in the world.
struct Look {
    Vector3 Position;
    Vector3 Front;
    Vector2 Size;
    float Rotation;
    Color Tint;
};

/// The space in which an emitter's particles are kept.
struct Space {
    Matrix4 ToWorld{1};
    Quaternion Rotation;
    float Scale = 1;
    Vector3 Down = Vector::Down;
};

Look LookOf(const Particle& particle, const ParticleEmitter& emitter, const Space& space) {
    // Runs from 0 at birth to 1 at death, and is where the curves over life are read.
    const float share = particle.Age / particle.Life;
    const bool followsMotion = emitter.Facing == ParticleFacing::Motion;
    Look look{.Position = space.ToWorld * Vector4(emitter.PositionOf(particle, space.Down), 1),
              .Front = space.Rotation *
                       (followsMotion ? Normalized(emitter.VelocityOf(particle, space.Down)) : particle.Direction),
              .Size = particle.Size * Vector2(emitter.WidthOverLife.Evaluate(share), 1) *
                      (space.Scale * emitter.SizeOverLife.Evaluate(share)),
              .Rotation = particle.Rotation + particle.Spin * particle.Age,
              .Tint = particle.Tint * emitter.TintOverLife.Evaluate(share)};
    // Flat pictures lie just above the ground. Falling ones are held up by a third of their width,
    // so one 0.6 m wide stops with its centre at 0.2 m.
    if (emitter.IsOnGround && emitter.Facing == ParticleFacing::Ground)
        look.Position.y = GroundClearance;
    else if (emitter.Gravity > 0)
        look.Position.y = std::max(look.Position.y, look.Size.x / 3);
    return look;
}

/// The directions in the world of the picture's right side and of its top.
std::pair<Vector3, Vector3> AxesOf(const Look& look, ParticleFacing facing, const Viewpoint& view) {
    Vector3 right = view.Right;
    Vector3 up = view.Up;
    if (facing == ParticleFacing::Ground) {
        up = Normalized(WithY(look.Front, 0));
        // A front that points straight up or down leaves no direction on the ground, so a fixed
        // one stands in.
        if (up == Vector::Zero)
            up = Vector::Forward;
        right = Cross(Vector::Up, up);
    } else if (facing != ParticleFacing::Camera) {
        // The side is square to both the front and the line of sight, which turns the picture to
        // the camera about its front. If the front points along that line, or is zero, there is no
        // such side and the camera's axes stay.
        if (const Vector3 side = Normalized(Cross(look.Front, look.Position - view.Position)); side != Vector::Zero) {
            right = side;
            up = look.Front;
        }
    }
    // Turns clockwise as seen: at 90 degrees the top points to where the right side was.
    const float sine = std::sin(look.Rotation * RadiansPerDegree);
    const float cosine = std::cos(look.Rotation * RadiansPerDegree);
    return {right * cosine - up * sine, up * cosine + right * sine};
}

void FillQuad(std::span<QuadVertex> quad, const Particle& particle, const Look& look, const ParticleEmitter& emitter,
              const Viewpoint& view) {
    static const std::array<Vector2, 4> Corners{{{0, 0}, {0, 1}, {1, 1}, {1, 0}}};

    const auto [right, up] = AxesOf(look, emitter.Facing, view);
    const Vector3 center = look.Position + up * (look.Size.y * emitter.Pivot);
    const int cell = particle.Cell + static_cast<int>(particle.Age * emitter.CellsPerSecond);
    // Cells count from the top left, while the picture's rows count from the bottom. With a sheet
    // of 4, cell 5 is column 1 and row 4 - 1 - 1 = 2; cell 17 wraps round to the place of cell 1.
    const Vector2 cellCorner(cell % emitter.Sheet, emitter.Sheet - 1 - cell / emitter.Sheet % emitter.Sheet);
    const PackedColor tint = Pack(look.Tint);
    for (size_t i = 0; i < Corners.size(); ++i) {
        const Vector2 offset = (Corners[i] - 0.5f) * look.Size;
        const Vector3 corner = center + right * offset.x + up * offset.y;
        quad[i] = {MoveTowards(corner, view.Position, emitter.Nearness * particle.Scale),
                   (cellCorner + Corners[i]) / static_cast<float>(emitter.Sheet), tint, particle.Custom1,
                   particle.Custom2};
    }
}

} // namespace

void DrawParticles(DrawQueue& queue, const ParticleEmitter& emitter, std::span<const Particle> particles,
                   const SceneObject& system, const Material* material, Color tint) {
    Space space;
    // World down is turned into the system's space, so that gravity still pulls straight down when
    // the system is tilted. Only the x scale is used.
    if (emitter.IsLocal)
        space = {system.WorldMatrix(), system.Rotation(), system.WorldScale().x,
                 Inverse(system.Rotation()) * Vector::Down};

    std::span<QuadVertex> vertices;
    // All quads are reserved at once, and particle `i` fills the four vertices from `i * 4`.
    if (!emitter.Model)
        vertices =
            queue.AddQuads(particles.size(), material ? *material : Material::Translucent(), emitter.Picture.Get());
    for (size_t i = 0; i < particles.size(); ++i) {
        Look look = LookOf(particles[i], emitter, space);
        look.Tint = look.Tint * tint;
        if (!emitter.Model) {
            // A model that is set but yields no mesh draws nothing.
            FillQuad(vertices.subspan(i * 4), particles[i], look, emitter, queue.View());
        } else if (const Mesh* mesh = emitter.Model.Get()) {
            const Quaternion tumble = LookRotation(look.Front) * AngleAxis(look.Rotation, Vector::Right);
            queue.AddMesh(*mesh, PoseMatrix(look.Position, tumble, {look.Size.x, look.Size.y, look.Size.x}), material,
                          look.Tint);
        }
    }
}

} // namespace engine
