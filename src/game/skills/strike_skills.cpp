/*
 * Defines the skills that strike enemies by way of a command: around the hero, at intervals, on a
 * glory kill or on reloading. Each `MakeCommand` builds its command from the present `Level`,
 * while `GetDescription` puts any given grade through the same formulas, so text and effect stay
 * in step. Values computed in `MakeCommand` are fixed in that command; a later grade reaches them
 * only through a new one.
 */
#include "game/skills/strike_skills.h"

#include "game/behaviour/casts/damage_casts.h"
#include "game/behaviour/commands/area_commands.h"
#include "game/behaviour/hero_commands/handovers.h"
#include "game/behaviour/hero_commands/hero_strikes.h"
#include "game/behaviour/hero_commands/kicks.h"
#include "game/behaviour/providers.h"

namespace game {
namespace {

/// Stuns and hurts every enemy around the leading hero.
LineCommand Shock(float radius, float duration, Delegates::GetInt damage) {
    constexpr int Everybody = 99999;
    return StunInRange(HeroPosition(), radius, duration, std::move(damage), Everybody, StunState::StunType::Electric,
                       DamageType::Default);
}

} // namespace

std::string DamageAroundPlayer::GetDescription(SkillId skillId, int level) const {
    return Describe(skillId, Damage(level), EnemiesCount(level));
}

LineCommand DamageAroundPlayer::MakeCommand() const {
    return CastToPlayerWithInterval(
        CastAroundPlayer(FireBurnCast(Interval, Damage(Level), _burnTime), Constant(Distance), EnemiesCount(Level)),
        Permanent, _castInterval);
}

std::string BombClosedEnemy::GetDescription(SkillId skillId, int level) const {
    // The order of the arguments has to match the placeholders in the localized text.
    return Describe(skillId, Damage(level), Time(level));
}

LineCommand BombClosedEnemy::MakeCommand() const {
    return CastToPlayerWithInterval(CastExplosionToNearlyEnemy(Constant(Range), Constant(_splashDistance),
                                                               AtPresentLevel(&BombClosedEnemy::Damage), Level),
                                    Permanent, Time(Level));
}

// The top grade counts the maximum twice. From 10 to 30 over five grades, grade 3 gives 20 and
// grade 5 gives 60.
int BombClosedEnemy::Damage(int level) const {
    return MinMaxByLevel(_minDamage, _maxDamage, level) + (IsMax(level) ? _maxDamage : 0);
}

// The greater time goes in first, so the interval shrinks with each grade, and the top one halves
// the minimum: from 10 to 4 over five grades, grade 3 gives 7 and grade 5 gives 2.
float BombClosedEnemy::Time(int level) const {
    return MinMaxByLevel(_maxTime, _minTime, level) - (IsMax(level) ? _minTime / 2 : 0);
}

std::string HitBackByForceSkill::GetDescription(SkillId skillId, int level) const {
    // Time comes before damage here, unlike in the other descriptions.
    return Describe(skillId, GetTime(level), GetDamage(level));
}

LineCommand HitBackByForceSkill::MakeCommand() const {
    return HitBackEnemyPlayerCast(GetTime(Level), AtPresentLevel(&HitBackByForceSkill::GetDamage));
}

float HitBackByForceSkill::GetTime(int level) const {
    return MinMaxByLevel(_maxTime, _minTime, level) - (IsMax(level) ? _minTime / 2 : 0);
}

std::string MeleeHitSkill::GetDescription(SkillId skillId, int level) const {
    return Describe(skillId, GetDamage(level));
}

LineCommand MeleeHitSkill::MakeCommand() const {
    // Both values go in as member functions and not as numbers worked out here.
    return MeleeHitCast(AtPresentLevel(&MeleeHitSkill::GetDamage), AtPresentLevel(&MeleeHitSkill::GetRange));
}

int MeleeHitSkill::GetDamage(int level) const {
    // The top grade adds a flat bonus of its own to the maximum, as it does for the range.
    return MinMaxByLevel(_minDamage, _maxDamage, level) + (IsMax(level) ? _topDamageBonus : 0);
}

float MeleeHitSkill::GetRange(int level) const {
    return MinMaxByLevel(_minRange, _maxRange, level) + (IsMax(level) ? _topRangeBonus : 0);
}

std::string StunOnGloryKillSkill::GetDescription(SkillId skillId, int level) const {
    return Describe(skillId, Damage(level), Duration(level));
}

LineCommand StunOnGloryKillSkill::MakeCommand() const {
    return CastOnGloryKillCast(false, {Shock(_radius, Duration(Level), AtPresentLevel(&StunOnGloryKillSkill::Damage))});
}

std::string StunOnReloading::GetDescription(SkillId skillId, int level) const {
    return Describe(skillId, Damage(level), Duration(level));
}

LineCommand StunOnReloading::MakeCommand() const {
    return CastOnReloadingCast(false, {Shock(_radius, Duration(Level), AtPresentLevel(&StunOnReloading::Damage))});
}

std::string GrenadeShotSkill::GetDescription(SkillId skillId, int level) const {
    return Describe(skillId, Damage(level), Cooldown(level));
}

LineCommand GrenadeShotSkill::MakeCommand() const {
    return GrenadeShot(Cooldown(Level), Damage(Level), _radius);
}

int GrenadeShotSkill::Damage(int level) const {
    // Rounding makes both ends `int`, which selects the integer overload. If `Grown` made 150 of a
    // `MinDamage` of 100, the top grade would deal 150 + 100 = 250.
    return MinMaxByLevel(MinDamage, RoundToInt(Grown(MinDamage)), level) + (IsMax(level) ? MinDamage : 0);
}

float GrenadeShotSkill::Cooldown(int level) const {
    // Runs from the grown value at the first grade to `MinCooldown` at the top one, which brings
    // no extra cut here.
    return MinMaxByLevel(Grown(MinCooldown), MinCooldown, level);
}

} // namespace game
