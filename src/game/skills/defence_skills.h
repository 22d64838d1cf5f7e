#pragma once

#include "game/skills/command_skills.h"

// The skills that keep the hero alive, or make its wounds count.

namespace game {

/// Armour: a share of each hit is healed back at once.
class RestorePart final : public HeroCommandSkill {
public:
    std::string GetDescription(SkillId skillId, int level) const override;

private:
    LineCommand MakeCommand() const override;

    float _percentOfDamage = 0.1f;
};

/// Dodge: a chance that a hit is healed back in full.
class RestoreChance final : public HeroCommandSkill {
public:
    std::string GetDescription(SkillId skillId, int level) const override;

private:
    LineCommand MakeCommand() const override;

    float _chance = 0.1f;
};

/// Heals a little at every interval.
class Regeneration final : public HeroCommandSkill {
public:
    std::string GetDescription(SkillId skillId, int level) const override;

private:
    LineCommand MakeCommand() const override;
    int HpByLevel(int level) const;

    std::vector<int> _hpToAdd{1, 2, 3, 4, 7};
    float _regenerationTime = 2; ///< Seconds.
};

/// A chance at each kill to heal a share of the hero's full health.
class Vampire final : public HeroCommandSkill {
public:
    std::string GetDescription(SkillId skillId, int level) const override;

private:
    LineCommand MakeCommand() const override;
    float Chance(int level) const { return MinMaxByLevel(_minChance, _maxChance, level); }
    float Value(int level) const { return MinMaxByLevel(_minValue, _maxValue, level) * BonusPercent(level); }

    float _minChance = 0.1f;
    float _maxChance = 0.16f;
    float _minValue = 0.05f;
    float _maxValue = 0.1f;
};

/// The nearest enemy takes each hit on the hero many times over.
class RevengeSkill final : public HeroCommandSkill {
public:
    std::string GetDescription(SkillId skillId, int level) const override;

private:
    LineCommand MakeCommand() const override;

    float _revengeValue = 10;
};

/// The glory kill, which heals.
class PassiveVictimSkill final : public HeroCommandSkill {
public:
    static constexpr int BaseHp = 5;
    static constexpr int LevelHp = 5;

    std::string GetDescription(SkillId skillId, int level) const override;

private:
    LineCommand MakeCommand() const override;
    int HpByLevel(int level) const { return WithBonus(level) * LevelHp + BaseHp; }
};

} // namespace game
