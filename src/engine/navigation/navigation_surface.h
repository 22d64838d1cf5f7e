#pragma once

#include "engine/scene/component.h"

namespace engine {

class NavigationMesh;

/// The ground of a scene that agents walk on: a rectangle about its object at y = 0, less the colliders that stand in
/// the way. It is baked once, when an agent first needs it after its start, so obstacles may still be switched on while
/// a level sets itself up. Where obstacles cut the rectangle into pieces, only the largest is kept.
class NavigationSurface final : public SystemComponent {
public:
    void Bind(Fields& fields) override;
    /// A mesh of the ground as it is now.
    std::unique_ptr<NavigationMesh> Bake() const;

private:
    friend class Navigation;

    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

    Vector2 _size{40, 40}; ///< Along the world's x and z.
    LayerMask _obstacles;
    float _clearance = 0.4f; ///< Metres that an agent's centre keeps from obstacles and from the edge.
    bool _hasStarted = false;
};

} // namespace engine
