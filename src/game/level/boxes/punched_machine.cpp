/*
 * A punch runs as one routine: the hero is seized and pulled into place, swings, and is let go
 * after the payout. The seized hero is remembered for just that long, so that the normal end and
 * an interruption release it through the same path. The recharge is a separate tween on the bar,
 * which the owner starts after the punch.
 */
#include "game/level/boxes/punched_machine.h"

#include "engine/animation/animator.h"
#include "game/foundation/sound/sound_manager.h"
#include "game/hero/health/indicators.h"
#include "game/hero/player_controller.h"

namespace game {
namespace {

const AnimatorId Hit{"Hit"};

constexpr float StandingDistance = 1.5f;
constexpr float ThrowDistance = 1.5f;
constexpr float SwingTime = 0.6f;
constexpr float PayoutPause = 0.2f; ///< Before the payout, and after it.
constexpr float PitchSpread = 0.2f;

void PlayVaried(SoundType sound) {
    SoundManager::PlaySound(sound, 0, Random::Cosmetic().Range(1 - PitchSpread, 1 + PitchSpread));
}

} // namespace

void PunchedMachine::BindMachine(Fields& fields) {
    FIELDS(fields, _correctionTime, _yOffset, _coodown, _animator, _progressTool, _enableOnActive, _randomPickUps);
}

void PunchedMachine::FindAnimator(const SceneObject& machine) {
    if (!_animator)
        _animator = machine.GetComponentInChildren<Animator>();
}

Routine PunchedMachine::Punch(Ref<SceneObject> machine) {
    _puncher = PlayerController::Instance();
    _puncher->SetControl(false);
    _puncher->PlayFatality();
    PullHero(machine->Position());
    PlayVaried(SoundType::MeleePunch);
    co_await Seconds(SwingTime);

    _enableOnActive->SetActive(false);
    _animator->SetTrigger(Hit);
    PlayVaried(SoundType::MeleeHit);
    co_await Seconds(PayoutPause);

    co_await ThrowPayout(DrawPayout(_randomPickUps), machine, _yOffset, ThrowDistance);
    co_await Seconds(PayoutPause);
    ReleaseHero();
}

void PunchedMachine::Recharge(Action<> onRecharged) {
    _progressTool->Object().SetActive(true);
    // Empties the bar at once, so that the timed fill starts from nothing each time.
    _progressTool->SetProgress(0);
    _progressTool->SetProgress(1, _coodown, std::move(onRecharged));
}

void PunchedMachine::HideBar() {
    _progressTool->Object().SetActive(false);
}

void PunchedMachine::Interrupt() {
    Tweens::Kill(_progressTool);
    ReleaseHero();
}

void PunchedMachine::PullHero(Vector3 machine) const {
    // Keeps the side the hero came from: one standing 3 m along +x ends 1.5 m along +x, facing -x.
    const Vector3 away = Normalized(_puncher->Position() - machine);
    Tweens::Rotate(_puncher->Object(), LookRotation(-away), _correctionTime);
    Tweens::Move(_puncher->Object(), machine + away * StandingDistance, _correctionTime);
}

void PunchedMachine::ReleaseHero() {
    // Clearing the reference first makes a second release do nothing, and an interruption between
    // punches leaves the hero's control alone.
    if (const Ref<PlayerController> hero = std::exchange(_puncher, nullptr))
        hero->SetControl(true);
}

} // namespace game
