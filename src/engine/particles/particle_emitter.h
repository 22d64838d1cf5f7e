#pragma once

#include "engine/content/asset.h"
#include "engine/core/random.h"

namespace engine {

class Material;
class Mesh;
class Texture;

/// The directions in which particles set off.
enum class EmitterShape {
    Cone, ///< Up to `Spread` degrees off `Direction`; 180 is any way.
    Ring  ///< Evenly round the emitter's up axis, and up to `Spread` degrees upwards.
};

/// How a particle's picture is turned. The top of the picture is its front.
enum class ParticleFacing {
    Camera,
    Motion,    ///< Its front leads the way, and it turns about that line to the camera.
    Direction, ///< The same along the direction in which it set off, whether or not it moves.
    Ground     ///< It lies flat, with its front to the direction in which it set off.
};

/// One particle, as it was born. Where it is and how it looks follow from its age, and are worked out only to draw it.
/// Its vectors are in the world, or in the system's own space for a local emitter.
struct Particle {
    Vector3 Origin;
    Vector3 Velocity;
    Vector3 Direction;
    Vector2 Size;       ///< Width and height.
    float Scale = 1;    ///< Of the system at its birth; already in all of the above.
    float Rotation = 0; ///< Degrees.
    float Spin = 0;     ///< Degrees a second.
    float Age = 0;
    float Life = 0;
    Color Tint;
    int Cell = 0; ///< Of the sheet.
    Vector4 Custom1;
    Vector4 Custom2;
};

/// One kind of particle in a system: when they are born, how they move and how they look. A `Vector2` here is a range
/// to draw from, written as one number or as `[least, most]`. Times are seconds and lengths metres, in the system's
/// own space.
class ParticleEmitter final : public Settings {
public:
    void Bind(Fields& fields) override;
    void OnLoaded() override;

    /// `turn` is from 0 to 1: where round a ring it sets off.
    Particle Bear(float turn, RandomStream& random) const;
    /// `down` is the way that gravity pulls, in the particle's space.
    Vector3 PositionOf(const Particle& particle, Vector3 down) const;
    Vector3 VelocityOf(const Particle& particle, Vector3 down) const;
    /// How far from its origin any part of the particle can get.
    float ReachOf(const Particle& particle) const;

    float Delay = 0;
    int Burst = 0;      ///< Born at once, at the start of every round.
    float Rate = 0;     ///< Born in a second, all through a round.
    float Duration = 0; ///< Of a round.
    bool IsLooping = false;
    int MaxCount = 100; ///< While so many live, no more are born.

    EmitterShape Shape = EmitterShape::Cone;
    Vector3 Direction = Vector::Forward;
    float Spread = 0;
    Vector3 Offset;
    Vector3 Box;    ///< The size of a box round `Offset` in which they are scattered.
    Vector2 Radius; ///< How far along its direction a particle starts.

    Vector2 Life{1};
    Vector2 Speed;           ///< Along its direction; below 0 it moves inwards.
    Vector3 Drift;           ///< A velocity that all of them start with as well.
    float Gravity = 0;       ///< Metres a second squared; below 0 they rise. Those that fall stay above the ground.
    float Drag = 0;          ///< The rate, in a second, at which speed is lost.
    bool IsLocal = false;    ///< They move with the system, instead of staying behind in the world.
    bool IsOnGround = false; ///< They start from the ground below the system, and flat ones stay on it.

    Vector2 Size{1};  ///< The width.
    float Aspect = 1; ///< Height over width.
    Curve SizeOverLife{1};
    Curve WidthOverLife{1};
    Vector2 Rotation; ///< Degrees clockwise.
    Vector2 Spin;
    Color Tint;
    std::optional<Color> OtherTint; ///< If given, each has a colour between the two.
    Gradient TintOverLife{Color::White};

    ParticleFacing Facing = ParticleFacing::Camera;
    float Pivot = 0; ///< Shifts the picture to its front by this share of its height; at 0.5 it starts at the particle.
    float Nearness = 0;       ///< Drawn this much nearer the camera, so that the body it is in does not hide it.
    Asset<Material> Surface;  ///< If empty, the system's.
    Asset<Texture> Picture;   ///< If empty, the material's.
    Asset<Mesh> Model;        ///< Tumbles in place of a picture, scaled by the size.
    int Sheet = 1;            ///< The picture has this many rows and columns, and each particle shows one cell.
    float CellsPerSecond = 0; ///< If above 0, it runs through the cells.
};

} // namespace engine
