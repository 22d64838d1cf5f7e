/*
 * Subscribes commands to the hero's damage, enemy deaths, glory kills and reloads at entry, and
 * does their work in the callbacks. Execute only reports whether the time is up or a callback has
 * set the end flag. Heals reach the damage callbacks as negative amounts, so those callbacks drop
 * them by sign; without that, a heal made inside a callback would set it off again.
 */
#include "game/behaviour/hero_commands/hero_reactions.h"

#include "game/hero/health/health_bar.h"
#include "game/hero/health/health_controller.h"
#include "game/hero/player_controller.h"
#include "game/level/enemies/enemy.h"

namespace game {
namespace {

HealthBar& HeroHealth() {
    return *PlayerController::Instance()->HealthController()->HealthBar();
}

} // namespace

Event<int>* ListeningCommand::HeroDamage() {
    return PlayerController::Instance() ? &HeroHealth().EventDamage : nullptr;
}

void PlayerRestoreDamage::OnEnter() {
    TimedListeningCommand::OnEnter();
    ListenToHeroDamage(&PlayerRestoreDamage::OnDamage);
}

void PlayerRestoreDamage::OnDamage(int amount) {
    // Rounds down, so small hits may give nothing back: a share of 0.3 returns 2 of 7 but 0 of 3.
    if (amount > 0 && Random::Value() <= _chance)
        HeroHealth().AddHealth(FloorToInt(_value * static_cast<float>(amount)));
}

void PlayerRevenge::OnEnter() {
    TimedListeningCommand::OnEnter();
    ListenToHeroDamage(&PlayerRevenge::OnDamage);
}

void PlayerRevenge::OnDamage(int amount) {
    if (amount < 0)
        return;
    if (const Ref<Enemy> nearest = Enemy::NearestLiving(PlayerController::Instance()->Position()))
        nearest->HealthBar()->MakeDamage(RoundToInt(_revenge * static_cast<float>(amount)));
}

void PlayerVampire::OnEnter() {
    TimedListeningCommand::OnEnter();
    Listen(Bus<EventEnemyDeath>(), &PlayerVampire::OnEnemyDeath);
}

void PlayerVampire::OnEnemyDeath() {
    // A kill that wins the roll heals at least 1: a share of 0.01 of 50 health rounds down to 0
    // and is raised.
    if (Random::Value() <= _chance)
        HeroHealth().AddHealth(std::max(FloorToInt(_vampire * static_cast<float>(HeroHealth().MaxHp())), 1));
}

void ChanceToDieChecker::OnEnter() {
    ListenToHeroDamage(&ChanceToDieChecker::OnDamage);
}

void ChanceToDieChecker::OnDamage(int amount) {
    constexpr int Overkill = 100; // Times the full health.
    if (amount < 0)
        return;
    if (Random::Value() >= _chance)
        return HeroHealth().AddHealth(amount);
    // Unsubscribes first, because the killing damage raises the same event and would otherwise
    // call this method again.
    OnExit();
    HeroHealth().MakeDamage(Overkill * HeroHealth().MaxHp());
    _isEnded = true;
}

void CastOnEvent::RunCommands() {
    for (const LineCommand& command : _commands)
        command->Execute();
    // The commands above get no OnEnter or OnExit and their results are ignored, so they must do
    // their work in a single Execute.
    _returnValue = _isOnce;
}

void CastOnGloryKillCast::OnEnter() {
    Listen(Bus<EventGloryKill>(), &CastOnGloryKillCast::RunCommands);
}

void CastOnReloadingCast::OnEnter() {
    Listen(Bus<EventPlayerReload>(), &CastOnReloadingCast::OnReload);
}

void CastOnReloadingCast::OnReload(const EventPlayerReload& event) {
    if (!event.Ended)
        RunCommands();
}

} // namespace game
