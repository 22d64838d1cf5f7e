/*
 * Lets a survivor call for help until the hero arrives, using two routines. Call waits for a hero
 * to exist, starts WaitToBeHealed if health is to be shown, and then repeats the text and the
 * blood. Each routine polls IsHeroClose at its own interval, so the calls and the healing need not
 * stop at the same moment.
 */
#include "game/level/set_pieces/call_to_help.h"

#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/navigation/navigation_agent.h"
#include "game/foundation/extensions.h"
#include "game/hero/effects/damage_shower.h"
#include "game/hero/effects/effects_manager.h"
#include "game/hero/health/health_bar.h"
#include "game/hero/player_controller.h"

namespace game {
namespace {

const AnimatorId SpeedConst{"Speed"};

constexpr float TextHeight = 3;
constexpr float BloodHeight = 0.1f;
constexpr float HealthBarInterval = 0.5f; ///< Seconds.

} // namespace

REGISTER_CLASS(CallToHelp);

void CallToHelp::Bind(Fields& fields) {
    FIELDS(fields, _distanceToShutUp, _callTime, _text, _healthBar, _isShowHealth, _isShowBlood, _agent, _animator,
           _fallowSpeed, _healedController);
}

bool CallToHelp::IsHeroClose() const {
    // No hero counts as not close, so both routines carry on if the hero goes away.
    const Ref<PlayerController> hero = PlayerController::Instance();
    return hero && TransformExtensions::InRange(Object(), hero->Position(), _distanceToShutUp);
}

Routine CallToHelp::Call() {
    co_await While([] { return !PlayerController::Instance(); });
    // Healing happens only in that routine: with _isShowHealth off, the survivor falls silent when
    // the hero comes but is not healed.
    if (_isShowHealth)
        StartRoutine(WaitToBeHealed());
    while (!IsHeroClose()) {
        DamageShower::Instance()->ShowText(DamageType::Electricity, Position() + Vector::Up * TextHeight, _text);
        if (_isShowBlood)
            EffectsManager::Instance()->Create(EffectTypeId::RedGroundBlood, Position() + Vector::Up * BloodHeight,
                                               Object().Forward());
        co_await Seconds(_callTime);
    }
}

Routine CallToHelp::WaitToBeHealed() {
    while (!IsHeroClose()) {
        // The hero's distance is checked again only after this wait, so healing can come up to
        // half a second after the hero does.
        co_await Seconds(HealthBarInterval);
        _healthBar->ShowHealth();
    }
    _healthBar->AddHealth(_healthBar->MaxHp(), false);
    _animator->SetController(_healedController);
    // The agent gets its speed before the animator is told, because the next line reads it back
    // from the agent. The animator already has its new controller by then, so the value goes to
    // the healed one.
    _agent->SetSpeed(_fallowSpeed);
    _animator->SetFloat(SpeedConst, _agent->Speed());
}

} // namespace game
