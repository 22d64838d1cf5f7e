#pragma once

#include "game/foundation/prelude.h"

namespace engine {
class NavigationAgent;
}

namespace game {

class Turret;

/// Keeps an agent wandering about where the leading hero is heading. Until there is a hero it stays put.
class DroneMover final : public Component {
public:
    static constexpr float UpdateTime = 0.5f; ///< Seconds between two destinations.

    void Bind(Fields& fields) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    Routine Follow();

    Ref<NavigationAgent> _agent;
    RoutineHandle _following;
};

/// The flying companion that a skill calls. It drops in from above, and leaves when the run is won or lost. Its root
/// keeps to the ground, where it finds its way and where its turret measures from.
class Drone final : public Component {
public:
    void Bind(Fields& fields) override;

    /// Of its turret.
    void SetLevel(int level);
    /// It climbs out of sight and is destroyed.
    void FlyAway();

private:
    void OnWake() override;
    void OnEnable() override;

    Ref<Turret> _turret;
    Ref<DroneMover> _droneMover;
    Ref<SceneObject> _distanceSetter; ///< Holds the model at its flying height.
};

} // namespace game
