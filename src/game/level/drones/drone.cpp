/*
 * The mover steers the ground agent, while the drone moves the model's holder on arrival and the
 * whole object on leaving. Both ways of ending the run lead to the same departure.
 */
#include "game/level/drones/drone.h"

#include "engine/navigation/navigation_agent.h"
#include "game/foundation/events/level_events.h"
#include "game/hero/player_controller.h"
#include "game/level/turrets/turret.h"

namespace game {
namespace {

constexpr float LookAhead = 1; ///< Seconds.
constexpr float WanderRadius = 2;

constexpr float ArrivalHeight = 40;
constexpr float DepartureHeight = 30;
constexpr float FlightTime = 2; ///< Seconds, either way.

} // namespace

REGISTER_CLASS(DroneMover);

void DroneMover::Bind(Fields& fields) {
    FIELDS(fields, _agent);
}

void DroneMover::OnEnable() {
    _agent->SetEnabled(true);
    _following = StartRoutine(Follow());
}

void DroneMover::OnDisable() {
    _following.Stop();
    // A running agent would hold the object on the ground.
    _agent->SetEnabled(false);
}

Routine DroneMover::Follow() {
    co_await Until([] { return static_cast<bool>(PlayerController::Instance()); });
    while (true) {
        co_await Seconds(UpdateTime);
        // The hero may have gone since the last round, and then the old destination stands. The
        // scatter is flattened, so it shifts the goal by at most 2 m over the ground.
        if (const Ref<PlayerController> hero = PlayerController::Instance())
            _agent->SetDestination(hero->NextPosition(LookAhead) + WithY(Random::InsideUnitSphere(), 0) * WanderRadius);
    }
}

REGISTER_CLASS(Drone);

void Drone::Bind(Fields& fields) {
    FIELDS(fields, _turret, _droneMover, _distanceSetter);
}

void Drone::SetLevel(int level) {
    _turret->SetLevel(level);
}

void Drone::FlyAway() {
    // Has to come before the climb, since it also turns off the agent that would pin the object
    // down.
    _droneMover->SetEnabled(false);
    Tweens::MoveY(Object(), DepartureHeight, FlightTime).OnComplete({this, [this] { Object().Destroy(); }});
}

void Drone::OnWake() {
    // Reads the resting height before the next line overwrites it. Only the holder drops, so the
    // root stays on the ground.
    const float height = _distanceSetter->LocalPosition().y;
    _distanceSetter->SetLocalPosition(Vector::Up * ArrivalHeight);
    Tweens::LocalMoveY(_distanceSetter, height, FlightTime);
}

void Drone::OnEnable() {
    Listen(Bus<EventLevelEnded>(), &Drone::FlyAway);
    Listen(Bus<EventPlayerDeath>(), &Drone::FlyAway);
}

} // namespace game
