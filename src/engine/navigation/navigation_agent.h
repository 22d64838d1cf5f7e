#pragma once

#include "engine/scene/component.h"

namespace engine {

class Crowd;

/// Walks its object over the scene's `NavigationSurface` to a destination, round obstacles and other agents.
///
/// Enabling puts the object on the nearest free ground; disabling forgets the destination and lets the object go.
/// Moving the object by hand holds: the agent goes on from the free ground nearest to where it was put, and leaves the
/// height alone. On a disabled agent every call is harmless, and only the setters have an effect.
class NavigationAgent final : public SystemComponent {
public:
    void Bind(Fields& fields) override;

    float Radius() const { return _radius; }
    float StoppingDistance() const { return _stoppingDistance; }
    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }
    void SetAngularSpeed(float angularSpeed) { _angularSpeed = angularSpeed; }
    void SetTurnsItself(bool turnsItself) { _turnsItself = turnsItself; }
    void SetAvoidancePriority(int priority) { _avoidancePriority = priority; }

    /// The free ground nearest to the point last asked for; without one, the object's own position.
    Vector3 Destination() const;
    void SetDestination(Vector3 point);
    /// Metres along the path. It is 0 without a destination, and never out of date.
    float RemainingDistance();
    /// Whether a path leads all the way to the point. It is cheap enough to ask every frame.
    bool CanReach(Vector3 point) const;

    /// Moves the object at once and without turning it, sliding along edges. The height of `offset` does not count.
    void Move(Vector3 offset);
    /// Puts the object on the free ground nearest to the point. False if the agent is disabled or there is no surface.
    bool Warp(Vector3 point);

private:
    friend class Navigation;

    void OnEnable() override;
    void OnDisable() override;
    /// The crowd, with this agent in it where its object stands; null if the agent is disabled or there is no surface.
    Crowd* Joined();
    void PrepareStep();
    void FinishStep();
    void FollowCrowd(const Crowd& crowd, float height);

    float _radius = 0.4f;
    float _speed = 3.5f;            ///< Metres a second.
    float _acceleration = 16;       ///< Metres a second, each second.
    float _angularSpeed = 360;      ///< Degrees a second.
    float _stoppingDistance = 0.1f; ///< It halts this far along the path from its destination.
    int _avoidancePriority = 0;     ///< Among agents of lower priority only, it neither steps aside nor is shoved.
    bool _turnsItself = true;       ///< Whether it turns its object the way it walks.

    std::optional<int> _slot; ///< In the crowd.
    Vector3 _lastPosition;    ///< Where it last put its object.
    std::optional<Vector3> _destination;
};

} // namespace engine
