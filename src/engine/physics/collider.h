#pragma once

#include "engine/physics/shape.h"
#include "engine/scene/component.h"

namespace engine {

class Collider;
class Solid;

/// Implemented by a component that wants to know what touches a collider of its object.
class ContactListener {
public:
    /// Once for each touch, in the physics step in which it begins: a moving body hits `other` or is hit by it, or one
    /// of the two is a trigger and they overlap. Their layers must meet in settings/physics.yaml.
    virtual void OnContact(Collider& other) = 0;

protected:
    ~ContactListener() = default;
};

/// A volume that follows its object. Casts find it, bodies bounce off it, and agents walk round it. It counts as on the
/// layer that its object had when it was enabled. Moving one costs nothing until something looks at its layer.
class Collider : public SystemComponent {
public:
    Collider();
    ~Collider() override;
    void Bind(Fields& fields) override;

    const std::string& Tag() const { return _tag; }
    /// A trigger stops nothing and only reports what enters it. Casts find it all the same.
    bool IsTrigger() const { return _isTrigger; }
    /// Where the volume is now.
    const Shape& WorldShape();

private:
    friend class Colliders;
    friend class Physics;
    friend class Simulation;

    /// The volume about the origin, for an object of that world scale.
    virtual Shape ScaledShape(Vector3 scale) const = 0;

    void OnEnable() override;
    void OnDisable() override;
    /// Whether the box that encloses the volume reaches into the box between these corners.
    bool IsNear(Vector3 low, Vector3 high);
    /// The volume as Bullet sees it, brought up to date.
    Solid& PlacedSolid();

    std::optional<uint32_t> _shapeVersion;
    Vector3 _low;
    Vector3 _high;
    Shape _shape;
    std::optional<uint32_t> _solidVersion;
    std::unique_ptr<Solid> _solid;
    Layer _layer;
    size_t _listIndex = 0;

    Vector3 _center; ///< In the object's own space.
    bool _isTrigger = false;
    std::string _tag = "Untagged";
};

class BoxCollider final : public Collider {
public:
    void Bind(Fields& fields) override;

private:
    Shape ScaledShape(Vector3 scale) const override;

    Vector3 _size = Vector::One;
};

class SphereCollider final : public Collider {
public:
    void Bind(Fields& fields) override;

private:
    Shape ScaledShape(Vector3 scale) const override;

    float _radius = 0.5f;
};

class CapsuleCollider final : public Collider {
public:
    enum class Axis { X, Y, Z };

    void Bind(Fields& fields) override;

private:
    Shape ScaledShape(Vector3 scale) const override;

    float _radius = 0.5f;
    float _height = 2; ///< From tip to tip.
    Axis _axis = Axis::Y;
};

} // namespace engine
