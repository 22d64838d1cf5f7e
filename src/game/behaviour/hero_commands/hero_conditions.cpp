/*
 * Changes the leading hero's speed, rate of fire and health while a command stays in its runner.
 * The two that scale values take hold of the hero at entry and give back a stored difference at
 * exit, so a second entry without an exit between would lose the first difference. Poison and
 * regeneration work in Execute against a next due time and have nothing to undo.
 */
#include "game/behaviour/hero_commands/hero_conditions.h"

#include "game/hero/health/health_bar.h"
#include "game/hero/health/health_controller.h"
#include "game/hero/looks/fiver_visual_controller.h"
#include "game/hero/player_controller.h"

namespace game {

void ChangePlayerSpeed::OnEnter() {
    _hero = PlayerController::Instance();
    const float speed = _hero->NormalizedSpeed();
    // At speed 1 a factor of 0.7 stores -0.3; a factor of -0.5 would give -1.5 but is held at -1,
    // so the sum is 0.
    _bonusSpeed = std::max(speed * _speed - speed, -speed);
    _hero->SetNormalizedSpeed(speed + _bonusSpeed);
    _endTime = Time::Now() + _duration;
}

void ChangePlayerSpeed::OnExit() {
    if (const Ref<PlayerController> hero = std::exchange(_hero, nullptr))
        hero->SetNormalizedSpeed(hero->NormalizedSpeed() - _bonusSpeed);
}

void FiverPlayer::OnEnter() {
    _hero = PlayerController::Instance();
    _speedBonus = _hero->NormalizedSpeed() * _bonusForSpeed - _hero->NormalizedSpeed();
    _rateBonus = _hero->RateBonus() * _bonusForRate - _hero->RateBonus();
    _hero->SetNormalizedSpeed(_hero->NormalizedSpeed() + _speedBonus);
    _hero->SetRateBonus(_hero->RateBonus() + _rateBonus);
    _hero->FiverController()->SetFiver(true);
    _endTime = Time::Now() + _duration;
}

void FiverPlayer::OnExit() {
    const Ref<PlayerController> hero = std::exchange(_hero, nullptr);
    if (!hero)
        return;
    hero->SetNormalizedSpeed(hero->NormalizedSpeed() - _speedBonus);
    hero->SetRateBonus(hero->RateBonus() - _rateBonus);
    hero->FiverController()->SetFiver(false);
}

bool PlayerPoison::Execute() {
    const float now = Time::Now();
    if (now <= _nextUpdateTime)
        return false;
    PlayerController::Instance()->SetDamage(_damage);
    _nextUpdateTime = now + UpdateTime;
    // The end is tested only after a tick, so the poison finishes together with a tick and not
    // between two.
    return now >= _endTime;
}

bool PlayerRegeneration::Execute() {
    if (Time::Now() > _nextRegenerationTime) {
        PlayerController::Instance()->HealthController()->HealthBar()->AddHealth(_regeneration);
        _nextRegenerationTime = Time::Now() + _regenerationTime;
    }
    return false;
}

} // namespace game
