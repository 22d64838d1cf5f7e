#pragma once

#include "game/behaviour/states/urgent_states.h"
#include "game/skills/command_skills.h"

// What the hero's hits do beside their damage. Times are seconds, and lengths metres.

namespace game {

/// Slows the enemy. A further hit only starts the time again.
class SlowBulletSkill final : public HitCommandSkill {
public:
    std::string GetDescription(SkillId skillId, int level) const override;

private:
    CopyableCast MakeCommand() const override;
    /// The share of its speed that the enemy loses.
    float Factor(int level) const { return FactorValue(level, _gradeConst * BonusPercent(level)); }
    float Time(int level) const;

    float _gradeConst = 0.2f;
    float _levelTime = 0.5f;
    float _topTimeBonus = 2;
};

/// Takes a share of the enemy's full health at every interval.
class PoisonBulletSkill final : public HitCommandSkill {
public:
    static constexpr float Interval = 1;

    std::string GetDescription(SkillId skillId, int level) const override;

private:
    CopyableCast MakeCommand() const override;
    float Percent(int level) const { return MinMaxByLevel(_minPercent, _maxPercent, WithBonus(level)); }

    float _time = 20;
    float _minPercent = 0.02f;
    float _maxPercent = 0.04f;
};

/// A fixed chance of a further hit, for a multiple of the gun's damage, which also stuns.
class HeadShot final : public HitCommandSkill {
public:
    explicit HeadShot(float chance) : _chance(chance) {}
    std::string GetDescription(SkillId skillId, int level) const override;

private:
    CopyableCast MakeCommand() const override;
    int Multiplier(int level) const { return WithBonus(level) + _startLevel; }
    int GetDamage(int level) const { return GunDamage() * Multiplier(level); }

    float _chance;
    int _startLevel = 1;
    float _stunTime = 0.5f;
};

/// Every hit stuns.
class HitSkill final : public HitCommandSkill {
public:
    static constexpr float LevelTime = 0.5f;

    std::string GetDescription(SkillId skillId, int level) const override;

private:
    CopyableCast MakeCommand() const override;
    float Time(int level) const { return static_cast<float>(WithBonus(level)) * LevelTime; }
};

/// Every hit stuns, with electricity in the table.
class StunHitSkill final : public HitCommandSkill {
public:
    explicit StunHitSkill(StunState::StunType stunType) : _stunType(stunType) {}

    std::string GetDescription(SkillId skillId, int level) const override;

private:
    CopyableCast MakeCommand() const override;
    float Time(int level) const { return static_cast<float>(WithBonus(level) + 1) * _levelTime; }

    float _levelTime = 0.5f;
    StunState::StunType _stunType;
};

/// Every hit sets the enemy on fire.
class BurnSkill : public HitCommandSkill {
public:
    static constexpr float Interval = 0.5f; ///< Between two ticks of the burn.
    static constexpr float Duration = 5;

    std::string GetDescription(SkillId skillId, int level) const override;

protected:
    CopyableCast MakeCommand() const override;
    /// In each second of the burn.
    int Damage(int level) const;

private:
    int _minDamage = 20;
    int _maxDamage = 50;
    int _topDamageBonus = 30;
};

/// A chance that a hit sets the enemy on fire.
class BurnChanceSkill final : public BurnSkill {
public:
    std::string GetDescription(SkillId skillId, int level) const override;

private:
    CopyableCast MakeCommand() const override;
    float Chance(int level) const;

    float _minChance = 0.1f;
    float _maxChance = 0.5f;
    float _topChanceBonus = 0.3f;
};

/// Every hit plants a bomb on the enemy.
class ExplosionHitSkill final : public HitCommandSkill {
public:
    std::string GetDescription(SkillId skillId, int level) const override;

private:
    CopyableCast MakeCommand() const override;
    int Damage(int level) const { return _baseDamage * WithBonus(level) * WithBonus(level) + _baseDamage; }

    int _baseDamage = 10;
    float _range = 2.5f;
    float _delay = 0.6f;
};

/// Throws back an enemy that is hit close to the hero.
class ShortGunMoveBackSkill final : public HitCommandSkill {
public:
    static constexpr float BaseDistance = 2.5f;
    static constexpr float GradeDistance = 1;

    std::string GetDescription(SkillId skillId, int level) const override;

private:
    CopyableCast MakeCommand() const override;
    float Distance(int level) const { return BaseDistance + static_cast<float>(WithBonus(level)) * GradeDistance; }
};

/// A growing chance of a further hit, for a multiple of the gun's damage, which may take the head off.
class SawCritChance final : public HitCommandSkill {
public:
    static constexpr float StartChance = 0.1f;

    std::string GetDescription(SkillId skillId, int level) const override;

private:
    CopyableCast MakeCommand() const override;
    /// Per cent.
    float Chance(int level) const;
    int DamageCounter(int level) const { return _baseMultiplier + Bonus(level); }
    int GetDamage(int level) const { return GunDamage() * DamageCounter(level); }
    static DamageType GetDamageType();

    int _baseMultiplier = 3;
};

} // namespace game
