/*
 * Flies a pooled rocket along one of three paths with a common ending: the exhaust and model go
 * off, the command passes to the leading hero, and the rocket returns to the pool after a delay.
 * The command must be set before the flight ends. Enabling brings back the looks that arrival
 * switched off.
 */
#include "game/hero/projectiles/rocket.h"

#include "engine/particles/particle_system.h"
#include "game/hero/player_controller.h"
#include "game/hero/projectiles/flight.h"

namespace game {
namespace {

Global<std::vector<Ref<Rocket>>> liveRockets;

} // namespace

REGISTER_CLASS(Rocket);

std::vector<Ref<Rocket>>& Rocket::Instances() {
    return *liveRockets;
}

void Rocket::Bind(Fields& fields) {
    FIELDS(fields, _particleSystem, _disableDelay, _model);
}

Rocket& Rocket::SetDamageCommand(LineCommand command) {
    _command = std::move(command);
    return *this;
}

void Rocket::Set(Vector3 end, float time) {
    // The opposed easings make the dive: at half the time the rocket has covered 7/8 of the way in
    // x and z but only 1/8 in height.
    Launch(Tweens::Sequence(this)
               .Append(Tweens::MoveY(Object(), end.y, time).SetEase(Ease::InCubic))
               .Join(Tweens::MoveX(Object(), end.x, time).SetEase(Ease::OutCubic))
               .Join(Tweens::MoveZ(Object(), end.z, time).SetEase(Ease::OutCubic)));
}

void Rocket::Set(float time, Vector3 end, float upDist) {
    Launch(ThrowInArc(Object(), end, upDist, time));
}

void Rocket::SetLinear(Vector3 end, float time) {
    Launch(Tweens::Sequence(this).Append(Tweens::Move(Object(), end, time).SetEase(Ease::InCubic)));
}

void Rocket::OnEnable() {
    Instances().emplace_back(this);
    if (_particleSystem)
        _particleSystem->Play();
    if (_model)
        _model->SetActive(true);
}

void Rocket::OnDisable() {
    Tweens::Kill(Object());
    std::erase(Instances(), this);
}

void Rocket::Launch(const Tween& flight) {
    // Arrival, wait and return join the flight's own sequence under the object's id, so the kill
    // in OnDisable ends them together.
    flight.AppendCallback({this, &Rocket::Arrive})
        .AppendInterval(_disableDelay)
        .AppendCallback({this, [this] { ReturnToPool(); }})
        .SetId(Object());
}

void Rocket::Arrive() {
    if (_particleSystem)
        _particleSystem->Stop();
    if (_model)
        _model->SetActive(false);
    // Emptied as it is taken, so a reused rocket cannot repeat old damage. Without a leading hero
    // the command is dropped.
    const LineCommand command = std::exchange(_command, nullptr);
    if (const Ref<PlayerController> hero = PlayerController::Instance(); hero && command)
        hero->AddCommand(command);
}

} // namespace game
