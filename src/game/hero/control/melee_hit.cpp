/*
 * Checks the shooter's current target every frame and, once it stands within the narrow reach,
 * runs the blow as one routine: slow time, wind up, strike, follow through, release time. The
 * routine waits in real seconds, so the slowed game does not stretch it. The cooldown flag is up
 * from its start until time has eased back, which keeps a second blow from starting.
 */
#include "game/hero/control/melee_hit.h"

#include "engine/animation/animator.h"
#include "game/behaviour/casts/cast_combinators.h"
#include "game/behaviour/casts/damage_casts.h"
#include "game/behaviour/commands/area_commands.h"
#include "game/behaviour/states/urgent_states.h"
#include "game/foundation/sound/sound_manager.h"
#include "game/foundation/time_manager.h"
#include "game/hero/guns/shooter.h"
#include "game/hero/health/health_bar.h"
#include "game/hero/player_controller.h"
#include "game/hero/projectiles/enemy_life.h"
#include "game/level/enemies/enemy.h"

namespace game {
namespace {

// Seconds of the real clock.
constexpr float WindUpTime = 0.6f;
constexpr float FollowThroughTime = 0.4f;
constexpr float SlowMotionEaseTime = 0.2f;

constexpr float SlowMotion = 0.5f;
constexpr float FlyTime = 0.5f; ///< Seconds of game time. The enemy dies as it lands.
constexpr float FlyHeight = 1;  ///< Metres.
constexpr float PitchSpread = 0.2f;

const AnimatorId SpeedHash{"InputMagnitude"};

void PlayVaried(SoundType sound) {
    // The pitch varies from 0.8 to 1.2.
    SoundManager::PlaySound(sound, 0, Random::Cosmetic().Range(1 - PitchSpread, 1 + PitchSpread));
}

} // namespace

REGISTER_CLASS(MeleeHit);

void MeleeHit::Bind(Fields& fields) {
    FIELDS(fields, _playerController, _distance, _deltaDistance, _correctionTime, _flyDistance, _sparedKinds);
}

void MeleeHit::OnEnable() {
    Listen(_playerController->Shooter()->OnTargetChanged, [this](Ref<Enemy> target) { _enemy = target; });
}

void MeleeHit::OnDisable() {
    // A blow cut short must not leave the game slowed.
    if (_isCoolDown)
        EndSlowMotion();
    // If the flag stayed up, OnFrame would never start another blow.
    _isCoolDown = false;
}

void MeleeHit::EndSlowMotion() {
    TimeManager::StartTime(TimeHold::SlowMotion, SlowMotionEaseTime, nullptr, Ease::OutQuad);
}

void MeleeHit::OnFrame() {
    if (_enemy && !_isCoolDown && IsInReach(*_enemy) && !_playerController->IsDead() &&
        !_playerController->IsFinallyDead())
        StartRoutine(Fatality(_enemy));
}

bool MeleeHit::IsInReach(const Enemy& enemy) const {
    if (enemy.IsDead() || enemy.IsFallState() || _sparedKinds.Contains(enemy.EnemyTypeId()))
        return false;
    // With a distance of 2 and a delta of 0.2, the squared distance must lie from 3.96 to 4.04. An
    // enemy at 2.05 m gives 4.2025 and is out of reach.
    return std::abs(SquaredDistance(Position(), enemy.Position()) - _distance * _distance) <=
           _deltaDistance * _deltaDistance;
}

Routine MeleeHit::Fatality(Ref<Enemy> enemy) {
    // Raised before the first wait, since OnFrame runs again while the routine sleeps.
    _isCoolDown = true;
    TimeManager::SetTimeScale(TimeHold::SlowMotion, SlowMotion, SlowMotionEaseTime, Ease::OutQuad);
    WindUp(*enemy);
    // Taken before the wait and asked after it: if it yields nothing by then, the blow is heard
    // but strikes nobody.
    const EnemyLife life(enemy);
    co_await RealSeconds(WindUpTime);

    PlayVaried(SoundType::MeleeHit);
    if (life.Get())
        Strike(*enemy);
    // At half speed these 0.4 real seconds cover 0.2 of the 0.5 game seconds of flight, so the
    // enemy lands after time has been released.
    co_await RealSeconds(FollowThroughTime);

    _playerController->SetControl(true);
    _playerController->Animator()->SetUnscaled(false);
    EndSlowMotion();
    co_await RealSeconds(SlowMotionEaseTime);
    _isCoolDown = false;
}

void MeleeHit::WindUp(Enemy& enemy) {
    // The animator leaves game time to keep pace with the real-time waits. Fatality undoes this
    // and gives back control after the follow-through.
    _playerController->Animator()->SetUnscaled(true);
    _playerController->Animator()->SetFloat(SpeedHash, 0);
    _playerController->SetControl(false);
    _playerController->PlayFatality();
    Tweens::Rotate(Object(), LookRotation(WithY(enemy.Position() - Position(), 0)), _correctionTime);
    // The spot lies in front of the enemy's face, wherever the hero came from: for an enemy at the
    // origin facing +Z, it is (0, 0, 2).
    Tweens::Move(Object(), enemy.Position() + enemy.Object().Forward() * _distance, _correctionTime);
    PlayVaried(SoundType::MeleePunch);
}

void MeleeHit::Strike(Enemy& enemy) {
    enemy.SetUrgentState(
        FallNoImmunity(&enemy, PlayerController::Instance()->Position(), _flyDistance, FlyTime, FlyHeight));
    // The damage equals full health, however much is left, and is delayed by the flight.
    enemy.Caster().Cast(CastWithDelay(SetDamage([health = enemy.HealthBar()] { return health->MaxHp(); }), FlyTime));
    PushEnemiesBehind(enemy, Position(), Position(), _flyDistance, FlyTime);
}

} // namespace game
