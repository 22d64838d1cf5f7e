/*
 * Builds the casts that land on enemies hit by the hero's guns, and the texts that describe them.
 * Most numbers are fixed from Level when MakeCommand runs, which suffices because the command is
 * rebuilt at each change of grade. Damage based on the gun is passed as a function instead, since
 * the gun can change between grades. Chance skills wrap their effect in ChanceToCast.
 */
#include "game/skills/hit_skills.h"

#include "game/behaviour/casts/cast_combinators.h"
#include "game/behaviour/casts/damage_casts.h"
#include "game/behaviour/casts/feedback_casts.h"
#include "game/behaviour/casts/status_casts.h"
#include "game/data/data_manager.h"
#include "game/skills/counter_skills.h"

namespace game {

std::string SlowBulletSkill::GetDescription(SkillId skillId, int level) const {
    return Describe(skillId, GradePercent(Factor(level)), Time(level));
}

CopyableCast SlowBulletSkill::MakeCommand() const {
    return Slow(Factor(Level), Time(Level));
}

float SlowBulletSkill::Time(int level) const {
    // Grade 1 gives 0.5 * 2 = 1 second and grade 3 gives 2. The top grade adds another 2 seconds.
    return _levelTime * static_cast<float>(level + 1) + (IsMax(level) ? _topTimeBonus : 0);
}

std::string PoisonBulletSkill::GetDescription(SkillId skillId, int level) const {
    return Describe(skillId, GradePercent(Percent(level)));
}

CopyableCast PoisonBulletSkill::MakeCommand() const {
    // The share is taken at each tick, not spread over the whole time: 0.02 each second for 20
    // seconds adds up to about 0.4 of full health.
    return CastWithInterval(
        CastAll(ShowEffectCast(EffectTypeId::PoisonSplash), SetPercentDamage(Percent(Level), DamageType::Poison)),
        _time, Interval);
}

std::string HeadShot::GetDescription(SkillId skillId, int level) const {
    // The multiplier is shown as a percentage too, so a double hit reads as 200.
    return Describe(skillId, GradePercent(_chance), GradePercent(static_cast<float>(Multiplier(level))));
}

CopyableCast HeadShot::MakeCommand() const {
    // The damage is worked out when the cast reads it, so it follows the gun then in hand. With a
    // gun damage of 30 and a multiplier of 2 it is 60.
    CastInLine headShot(CreateHeadEffect(EffectTypeId::TvBlow), PlaySoundCast(SoundType::HeadShoot),
                        ShowTextCast("Headshot", DamageType::Default, true),
                        SetDamage(AtPresentLevel(&HeadShot::GetDamage), DamageType::Critical),
                        SetStunState(_stunTime, StunState::StunType::Stun));
    return ChanceToCast(std::move(headShot), _chance, true);
}

std::string HitSkill::GetDescription(SkillId skillId, int level) const {
    return Describe(skillId, Time(level));
}

CopyableCast HitSkill::MakeCommand() const {
    return SetStunState(Time(Level), StunState::StunType::Stun);
}

std::string StunHitSkill::GetDescription(SkillId skillId, int level) const {
    return Describe(skillId, RoundedFloat(Time(level)));
}

CopyableCast StunHitSkill::MakeCommand() const {
    return SetStunState(Time(Level), _stunType);
}

std::string BurnSkill::GetDescription(SkillId skillId, int level) const {
    return Describe(skillId, Damage(level), Duration);
}

CopyableCast BurnSkill::MakeCommand() const {
    return FireBurnCast(Interval, Damage(Level), Duration);
}

int BurnSkill::Damage(int level) const {
    // The bonus is added outside the range, so the top grade can exceed _maxDamage: 50 becomes 80.
    return MinMaxByLevel(_minDamage, _maxDamage, level) + (IsMax(level) ? _topDamageBonus : 0);
}

std::string BurnChanceSkill::GetDescription(SkillId skillId, int level) const {
    return Describe(skillId, RoundToInt(Chance(level) * 100), Damage(level));
}

CopyableCast BurnChanceSkill::MakeCommand() const {
    // Takes over the burn with its damage by grade and adds only the roll. The call must name
    // BurnSkill, or this method would call itself without end.
    return ChanceToCast(BurnSkill::MakeCommand(), Chance(Level), false);
}

float BurnChanceSkill::Chance(int level) const {
    return MinMaxByLevel(_minChance, _maxChance, level) + (IsMax(level) ? _topChanceBonus : 0);
}

std::string ExplosionHitSkill::GetDescription(SkillId skillId, int level) const {
    return Describe(skillId, Damage(level));
}

CopyableCast ExplosionHitSkill::MakeCommand() const {
    // Damage grows with the square of the factor: 1 gives 10 + 10 = 20, and 3 gives 90 + 10 = 100.
    return ExplosionWithDelay(Damage(Level), _range, _delay, 0);
}

std::string ShortGunMoveBackSkill::GetDescription(SkillId skillId, int level) const {
    return Describe(skillId, Distance(level));
}

CopyableCast ShortGunMoveBackSkill::MakeCommand() const {
    return ShortGunShoot(Distance(Level));
}

std::string SawCritChance::GetDescription(SkillId skillId, int level) const {
    return Describe(skillId, Chance(level), DamageCounter(level));
}

CopyableCast SawCritChance::MakeCommand() const {
    // GetDamageType is passed as a function, not called here, so the roll for the head is left
    // until the cast needs the type.
    CastInLine critical(CreateHeadEffect(EffectTypeId::BloodShoot), PlaySoundCast(SoundType::BloodSplash),
                        SetDamage(AtPresentLevel(&SawCritChance::GetDamage), &GetDamageType));
    // Chance is in per cent and ChanceToCast takes a fraction, so 10 becomes 0.1.
    return ChanceToCast(std::move(critical), Chance(Level) * 0.01f, true);
}

float SawCritChance::Chance(int level) const {
    return static_cast<float>(GradePercent(FactorValue(WithBonus(level), StartChance)));
}

DamageType SawCritChance::GetDamageType() {
    // Reads another skill's counter at the time of the roll, so its grades count without
    // rebuilding this command. A counter of 0 still gives 0.1, and 5 gives 0.2.
    const float chance = SawHeadOffChanceSkill::HeadOffChance(RunData().SkillGradeCount(SkillId::SawHeadOffChance));
    return Random::Value() < chance ? DamageType::Saw : DamageType::Critical;
}

} // namespace game
