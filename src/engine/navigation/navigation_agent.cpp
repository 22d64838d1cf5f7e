/*
 * Ties an object to a walker in the crowd and keeps the two positions in step. Most calls go
 * through Joined, which enters the crowd if needed and carries over any move made by hand;
 * FollowCrowd then copies the walker's position back to the object. Without a crowd, the
 * destination is only remembered and moves go straight to the object.
 */
#include "engine/navigation/navigation_agent.h"

#include "engine/navigation/crowd.h"
#include "engine/navigation/navigation.h"

namespace engine {

REGISTER_CLASS(NavigationAgent);

void NavigationAgent::Bind(Fields& fields) {
    FIELDS(fields, _radius, _speed, _acceleration, _angularSpeed, _stoppingDistance, _avoidancePriority, _turnsItself);
}

void NavigationAgent::OnEnable() {
    Navigation::Add(*this);
    Joined();
}

void NavigationAgent::OnDisable() {
    Navigation::Remove(*this);
    // A slot implies a crowd, since closing the surface clears the slots along with it.
    if (_slot)
        Navigation::CurrentCrowd()->Remove(*_slot);
    _slot.reset();
    _destination.reset();
}

Crowd* NavigationAgent::Joined() {
    Crowd* crowd = IsRunning() ? Navigation::CurrentCrowd() : nullptr;
    if (!crowd)
        return nullptr;

    const Vector3 position = Position();
    if (!_slot) {
        _slot = crowd->Add(position);
        if (_destination)
            crowd->SetGoal(*_slot, *_destination);
        // A newcomer is set to height 0, whereas the branch below keeps the object's height. That
        // branch compares only x and z, so raising an object from y 0 to 2 does not place its
        // walker anew.
        FollowCrowd(*crowd, 0);
    } else if (position.x != _lastPosition.x || position.z != _lastPosition.z) {
        crowd->Place(*_slot, position);
        FollowCrowd(*crowd, position.y);
    }
    return crowd;
}

void NavigationAgent::FollowCrowd(const Crowd& crowd, float height) {
    if (const Vector3 position = WithY(crowd.Position(*_slot), height); position != Position())
        Object().SetPosition(position);
    // Reads the position back after setting it, so that the next Joined does not take the agent's
    // own move for one made by hand.
    _lastPosition = Position();
}

Vector3 NavigationAgent::Destination() const {
    if (!_destination)
        return Position();
    return _slot ? Navigation::CurrentCrowd()->Goal(*_slot) : *_destination;
}

void NavigationAgent::SetDestination(Vector3 point) {
    if (Crowd* crowd = Joined())
        crowd->SetGoal(*_slot, point);
    // Kept even when there is no crowd yet; Joined hands it over once the agent gets a slot.
    if (IsRunning())
        _destination = point;
}

float NavigationAgent::RemainingDistance() {
    const Crowd* crowd = Joined();
    // Without a crowd this is the straight distance, which is 0 when there is no destination
    // because Destination then returns the position itself.
    return crowd ? crowd->RemainingDistance(*_slot) : Distance(Position(), Destination());
}

bool NavigationAgent::CanReach(Vector3 point) const {
    // Does not join the crowd, so an agent without a slot gets false.
    return _slot && Navigation::CurrentCrowd()->Mesh().Covers(point);
}

void NavigationAgent::Move(Vector3 offset) {
    if (Crowd* crowd = Joined()) {
        crowd->Slide(*_slot, offset);
        FollowCrowd(*crowd, Position().y);
    } else if (IsRunning()) {
        Object().SetPosition(Position() + WithY(offset, 0));
    }
}

bool NavigationAgent::Warp(Vector3 point) {
    Crowd* crowd = Joined();
    if (!crowd)
        return false;
    crowd->Place(*_slot, point);
    FollowCrowd(*crowd, 0);
    return true;
}

void NavigationAgent::PrepareStep() {
    // Needs no null check because Navigation::Advance has already found a crowd and lists only
    // enabled agents. The values must follow the field order of Gait.
    Joined()->Prepare(*_slot, {_speed, _acceleration, _radius, _stoppingDistance, _avoidancePriority});
}

void NavigationAgent::FinishStep() {
    const Crowd& crowd = *Navigation::CurrentCrowd();
    const Quaternion rotation = Object().Rotation();
    FollowCrowd(crowd, Position().y);
    // A walker that stands still has a zero heading, and its object keeps its rotation. At 360
    // degrees a second and a delta of 1/60, the turn is at most 6 degrees.
    if (const Vector3 heading = Normalized(crowd.Heading(*_slot)); _turnsItself && heading != Vector::Zero)
        Object().SetRotation(RotateTowards(rotation, LookRotation(heading), _angularSpeed * Time::Delta()));
}

} // namespace engine
