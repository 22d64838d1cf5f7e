#pragma once

#include "game/skills/command_skills.h"

// The attacks that the hero makes beside its guns. Times are seconds, and lengths metres.

namespace game {

/// An aura that sets some of the enemies around the hero on fire.
class DamageAroundPlayer final : public HeroCommandSkill {
public:
    static constexpr int StartEnemiesCount = 2;
    static constexpr int LevelEnemiesCount = 1;
    static constexpr float Interval = 0.5f; ///< Between two ticks of a burn.
    static constexpr float Distance = 9;

    std::string GetDescription(SkillId skillId, int level) const override;

private:
    LineCommand MakeCommand() const override;
    /// In each second of the burn.
    int Damage(int level) const { return MinMaxByLevel(_minDamage, _maxDamage, WithBonus(level)); }
    int EnemiesCount(int level) const { return level * LevelEnemiesCount + StartEnemiesCount + Bonus(level); }

    int _minDamage = 5;
    int _maxDamage = 25;
    float _burnTime = 2;
    float _castInterval = 1;
};

/// The air strike: a run of one rocket for each grade, at the enemies nearest to the hero.
class BombClosedEnemy final : public HeroCommandSkill {
public:
    static constexpr float Range = 10;

    std::string GetDescription(SkillId skillId, int level) const override;

private:
    LineCommand MakeCommand() const override;
    int Damage(int level) const;
    /// From run to run.
    float Time(int level) const;

    int _minDamage = 30;
    int _maxDamage = 70;
    float _minTime = 9;
    float _maxTime = 13;
    float _splashDistance = 3;
};

/// The force push, which hurts by a multiple of the gun's damage.
class HitBackByForceSkill final : public HeroCommandSkill {
public:
    std::string GetDescription(SkillId skillId, int level) const override;

private:
    LineCommand MakeCommand() const override;
    int GetDamage(int level) const { return GunDamage() * WithBonus(level); }
    float GetTime(int level) const;

    float _minTime = 7;
    float _maxTime = 11;
};

/// The kick at an enemy that comes close while the gun reloads.
class MeleeHitSkill final : public HeroCommandSkill {
public:
    std::string GetDescription(SkillId skillId, int level) const override;

private:
    LineCommand MakeCommand() const override;
    int GetDamage(int level) const;
    /// How far the enemy flies.
    float GetRange(int level) const;

    int _minDamage = 30;
    int _maxDamage = 830;
    int _topDamageBonus = 11000;
    float _minRange = 3;
    float _maxRange = 7;
    float _topRangeBonus = 4;
};

/// Shocks the enemies around the hero at each glory kill.
class StunOnGloryKillSkill final : public HeroCommandSkill {
public:
    std::string GetDescription(SkillId skillId, int level) const override;

private:
    LineCommand MakeCommand() const override;
    int Damage(int level) const { return _baseDamage + level * _levelDamage + Bonus(level) * _baseDamage; }
    float Duration(int level) const { return _baseTime + _levelTime * static_cast<float>(level); }

    int _baseDamage = 100;
    int _levelDamage = 100;
    float _baseTime = 2;
    float _levelTime = 1;
    float _radius = 8;
};

/// Shocks the enemies around the hero whenever a reload starts.
class StunOnReloading final : public HeroCommandSkill {
public:
    std::string GetDescription(SkillId skillId, int level) const override;

private:
    LineCommand MakeCommand() const override;
    int Damage(int level) const { return _baseDamage + (level - 1) * _levelDamage + Bonus(level) * _baseDamage; }
    float Duration(int level) const { return _baseTime + _levelTime * static_cast<float>(level - 1); }

    int _baseDamage = 10;
    int _levelDamage = 10;
    float _baseTime = 1;
    float _levelTime = 1;
    float _radius = 8;
};

/// Lobs a grenade along with a shot, now and then.
class GrenadeShotSkill final : public HeroCommandSkill {
public:
    static constexpr int MinDamage = 25;
    static constexpr float MinCooldown = 2;

    explicit GrenadeShotSkill(float gradeConst) : _gradeConst(gradeConst) {}
    std::string GetDescription(SkillId skillId, int level) const override;

private:
    LineCommand MakeCommand() const override;
    int Damage(int level) const;
    float Cooldown(int level) const;
    /// The value, grown by `_gradeConst` of itself for every grade there is.
    float Grown(float value) const { return _gradeConst * value * static_cast<float>(MaxCount()) + value; }

    float _gradeConst;
    float _radius = 3;
};

} // namespace game
