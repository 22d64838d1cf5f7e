/*
 * Runs a bus hazard with two components that share no state. BussAnimationController loops through
 * warning lights, the crossing clip and a pause. BussFrontPoint knows nothing of that cycle: for
 * as long as it is enabled it strikes around its own position at a fixed interval.
 */
#include "game/level/set_pieces/bus.h"

#include "engine/animation/clip_player.h"
#include "game/behaviour/casts/damage_casts.h"
#include "game/behaviour/providers.h"
#include "game/behaviour/states/urgent_states.h"
#include "game/foundation/extensions.h"
#include "game/hero/player_controller.h"
#include "game/level/enemies/enemy.h"

#include <ranges>

namespace game {
namespace {

constexpr float LightsPollTime = 0.1f;

} // namespace

REGISTER_CLASS(BussAnimationController);
REGISTER_CLASS(BussFrontPoint);

void BussAnimationController::Bind(Fields& fields) {
    FIELDS(fields, _circleTime, _firstStartTime, _lightsTime, _busAnimation, _onStartBussAnimation, _coutionTransforms,
           _disableDistance);
}

void BussAnimationController::OnEnable() {
    // OnDisable stops the routine wherever it is, which can leave some lights on, so each cycle
    // begins by putting them out.
    for (const Ref<SceneObject>& light : _coutionTransforms)
        light->SetActive(false);
    StartRoutine(Serve());
}

Routine BussAnimationController::Serve() {
    co_await Seconds(_firstStartTime);
    for (;;) {
        for (const Ref<SceneObject>& light : _coutionTransforms) {
            light->SetActive(true);
            // With 3 seconds and four lights each gets 0.75, the last one included, so the bus
            // sets off 3 seconds after the first light. An empty list skips the loop, and with it
            // the division by its size.
            co_await Seconds(_lightsTime / static_cast<float>(_coutionTransforms.size()));
        }
        co_await Cross();
        co_await Seconds(_circleTime);
    }
}

Routine BussAnimationController::Cross() {
    _busAnimation->Play();
    _onStartBussAnimation.Raise();
    for (const float end = Time::Now() + _busAnimation->Length(); Time::Now() < end;) {
        // At the default of 5, a light 2.2 metres away (4.84 squared) goes out and one at 2.3
        // (5.29) stays on until the bus is nearer.
        for (const Ref<SceneObject>& light : _coutionTransforms)
            if (SquaredDistance(light->Position(), Position()) < _disableDistance)
                light->SetActive(false);
        co_await Seconds(LightsPollTime);
    }
}

void BussFrontPoint::Bind(Fields& fields) {
    FIELDS(fields, _radius, _force, _flyTime, _damage, _updateTime, _isDamagePlayer);
}

Routine BussFrontPoint::StrikeOnAndOn() {
    for (;;) {
        // The wait comes first, so nothing is struck at the very moment of enabling.
        co_await Seconds(_updateTime);
        Strike();
    }
}

void BussFrontPoint::Strike() const {
    const std::vector<Ref<Enemy>> struck = Enemy::LivingWithin(Position(), _radius);
    for (const Ref<Enemy>& enemy : struck | std::views::reverse) {
        // Nearer enemies fly harder: with radius 3 and force 5, one at 1 metre gets 15 and one at
        // the rim gets 5. The added 1 keeps the value at the rim above zero.
        const float flight = (_radius - Distance(enemy->Position(), Position()) + 1) * _force;
        enemy->SetUrgentState(FallNoImmunity(enemy, Position(), flight, _flyTime));
        enemy->Caster().Cast(SetDamage(Constant(_damage), DamageType::Explosion));
    }
    const Ref<PlayerController> hero = PlayerController::Instance();
    // The hero is hurt again at each strike while in range, but is not thrown.
    if (_isDamagePlayer && hero && TransformExtensions::InRange(Object(), hero->Position(), _radius))
        hero->SetDamage(_damage);
}

} // namespace game
