/*
 * Passes hits on the hero through the shield to the health bar and turns the bar's events into
 * broadcasts and into the end of a wave or run. A death on a bonus wave leads to `EventLevelEnded`
 * after a delay. On other waves time is stopped and a popup is shown, whose answer comes back to
 * `OnDeathMenuCallback` as a revival or the final death. `_isRunOver` closes both the way in for
 * hits and the way to the popup. `DeathChecker` listens for the same final death and works without
 * a health bar.
 */
#include "game/hero/health/health_controller.h"

#include "engine/animation/animator.h"
#include "game/behaviour/casts/status_casts.h"
#include "game/behaviour/commands/area_commands.h"
#include "game/behaviour/providers.h"
#include "game/data/data_manager.h"
#include "game/foundation/events/events.h"
#include "game/foundation/sound/sound_manager.h"
#include "game/foundation/time_manager.h"
#include "game/hero/control/player_movement.h"
#include "game/hero/effects/effects_manager.h"
#include "game/hero/guns/shooter.h"
#include "game/hero/health/health_bar.h"
#include "game/hero/health/shield.h"
#include "game/hero/looks/rig_controller.h"
#include "game/hero/player_controller.h"
#include "game/level/enemy_generator.h"

namespace game {
namespace {

constexpr float BonusEndDelay = 3; ///< Seconds.
constexpr float ReviveEaseTime = 0.3f;
constexpr float LowestHurtPitch = 1.2f;
constexpr float HighestHurtPitch = 1.5f;

// Metres above the hero's feet.
constexpr float GroundEffectHeight = 0.1f;
constexpr float WaveHeight = 0.2f;
constexpr float ChestHeight = 1;

/// Knocks down every enemy within `Range` of the leading hero, `Distance` away from it.
struct KnockDownWave {
    static constexpr float FallTime = 0.5f;

    float Distance;
    float Range;

    LineCommand Command() const { return CastAroundPlayer(SetFallState(Distance, FallTime, true), Constant(Range)); }
};
constexpr KnockDownWave BonusEndWave{.Distance = 3, .Range = 5};
constexpr KnockDownWave ReviveWave{.Distance = 5, .Range = 3};

const AnimatorId RandomHash{"Random"};
const AnimatorId DeathHash{"Death"};

} // namespace

REGISTER_CLASS(HealthController);
REGISTER_CLASS(DeathChecker);

void HealthController::Bind(Fields& fields) {
    FIELDS(fields, _healthBar, _shield, _shooter, _movement, _animator);
}

void HealthController::SetDamage(int damage) {
    if (_isRunOver)
        return;
    // A charge that takes the hit ends it here, so there is no loss of health, hurt sound or
    // blood. A hero without a shield goes straight on to the bar.
    if (_shield && !_shield->MakeDamage())
        return;
    // Damage and death listeners run inside this call, so a killing hit may already have ended a
    // bonus wave or asked for time to stop when the sound and blood follow.
    _healthBar->MakeDamage(damage);
    SoundManager::PlaySound(SoundType::PlayerHit, 0, Random::Cosmetic().Range(LowestHurtPitch, HighestHurtPitch));
    EffectsManager::Instance()->Create(EffectTypeId::RedGroundBlood, Position() + Vector::Up * GroundEffectHeight,
                                       Object().Forward());
}

void HealthController::OnLevelUp() {
    _healthBar->SetMaxHealth(
        Data().InLevelManager().GetHeroValue(Data().HeroDataManager().ActiveHero(), PlayerParameterId::Hp));
}

void HealthController::OnWake() {
    _animator->SetBool(DeathHash, false);
}

void HealthController::OnEnable() {
    Listen(_healthBar->EventDeath, &HealthController::OnDeath);
    // The bar raises `EventDamage` before `EventDeath`, so a killing hit is broadcast with an `Hp`
    // of 0 before `OnDeath` acts on it.
    Listen(_healthBar->EventDamage, &HealthController::OnDamage);
    // Giving up raises the final death with the hero alive, and the win screen may open with enemies about.
    Listen(Bus<EventPlayerDeath>(), &HealthController::OnRunOver);
    Listen(Bus<EventLevelEnded>(), &HealthController::OnRunOver);
}

void HealthController::OnRunOver() {
    _isRunOver = true;
}

void HealthController::OnDamage(int damage) {
    // Heals pass through here too, with `Damage` negative.
    Broadcast(EventPlayerDamage{
        .Damage = damage, .Hp = _healthBar->Hp(), .PrevHp = _healthBar->PrevHp(), .MaxHp = _healthBar->MaxHp()});
}

void HealthController::OnDeath() {
    if (_isRunOver)
        return;
    if (EnemyGenerator::Instance()->Wave().WaveTypeId == WaveTypeId::Bonus)
        EndBonusWave();
    else
        // The offer waits for time to stand still, and is dropped if the run ends first.
        TimeManager::StopTime(TimeHold::Death, 0, {this, &HealthController::ShowDeathPopup});
}

void HealthController::EndBonusWave() {
    // Executed at once, whereas `CastWave` hands its command to the leading hero. Here that hero
    // is switched off before the method ends.
    BonusEndWave.Command()->Execute();
    EffectsManager& effects = *EffectsManager::Instance();
    effects.Create(EffectTypeId::LevelUpWave, Position() + Vector::Up * WaveHeight);
    effects.Create(EffectTypeId::ElectricExplosion, Position() + Vector::Up * GroundEffectHeight);
    effects.Create(EffectTypeId::DisintegratorExplosion, Position() + Vector::Up * ChestHeight);
    SoundManager::PlaySound(SoundType::LevelUpWave);
    SoundManager::PlaySound(SoundType::Disintegrator);
    PlayerController::Instance()->Object().SetActive(false);
    // The wave ends as any won level does, through `EventLevelEnded`, which also comes back to
    // `OnRunOver`.
    TimeManager::DelayedCall(BonusEndDelay, {this, [] { Broadcast(EventLevelEnded{}); }}, true);
}

void HealthController::ShowDeathPopup() {
    // The count is that of earlier revivals, so the first popup of a run gets 0 and the one after
    // a revival gets 1.
    Broadcast(EventShowDeathPopup{.OnDeathCallback = {this, &HealthController::OnDeathMenuCallback},
                                  .ReviveCount = _reviveCount});
}

void HealthController::OnDeathMenuCallback(bool isRevive) {
    // A final death leaves time to the end of the run.
    if (!isRevive) {
        PlayDeathAnimation();
        // This reaches `OnRunOver` of this very component as well, so from here on hits are
        // refused. `TimeHold::Death` is not released on this path.
        Broadcast(EventPlayerDeath{});
        return;
    }
    // The new life has to begin before anything else: until `SetHealth` clears the bar's dead
    // flag, hits and heals do nothing.
    _healthBar->SetHealth(_healthBar->MaxHp());
    CastWave();
    Broadcast(EventRevive{});
    ++_reviveCount;
    // The heal makes up for hits taken before the callback runs. With health still full
    // `AddHealth` returns at once; at 70 of 100 it fills the bar up to 100 and shows the heal.
    TimeManager::StartTime(TimeHold::Death, ReviveEaseTime,
                           {this, [this] { _healthBar->AddHealth(_healthBar->MaxHp()); }});
}

void HealthController::CastWave() {
    PlayerController& leader = *PlayerController::Instance();
    leader.AddCommand(ReviveWave.Command());
    EffectsManager::Instance()->Create(EffectTypeId::LevelUpWave, leader.Position() + Vector::Up * WaveHeight);
    SoundManager::PlaySound(SoundType::LevelUpWave);
}

void HealthController::PlayDeathAnimation() {
    // Only the components are switched off. The object stays active, so the animator can still
    // play the death.
    _shooter->SetEnabled(false);
    _movement->SetEnabled(false);
    // Set ahead of `Death`, so the random value is already in place when the animator reacts to
    // the flag.
    _animator->SetFloat(RandomHash, Random::Cosmetic().Value());
    _animator->SetBool(DeathHash, true);
}

void DeathChecker::OnWake() {
    // Each of these may be missing, which is why `OnPlayerDeath` tests them one by one: a hero
    // without a rig still stops shooting and falls.
    _shooter = GetComponent<Shooter>();
    _movement = GetComponent<PlayerMovement>();
    _animator = GetComponent<Animator>();
    _rigController = GetComponent<RigController>();
}

void DeathChecker::OnEnable() {
    Listen(Bus<EventPlayerDeath>(), &DeathChecker::OnPlayerDeath);
}

void DeathChecker::OnPlayerDeath() {
    if (_shooter)
        _shooter->SetEnabled(false);
    if (_movement)
        _movement->SetEnabled(false);
    if (_rigController)
        _rigController->DisableRig();
    if (_animator)
        _animator->SetBool(DeathHash, true);
}

} // namespace game
