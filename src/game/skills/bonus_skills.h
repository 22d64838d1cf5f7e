#pragma once

#include "game/skills/skill.h"

// The skills that act once, on the leading hero, at the moment they are graded. A degrade takes nothing back.

namespace game {

/// Trades a share of the hero's present health for levels, as many as the experience table still holds.
class DevilContract final : public Skill {
public:
    DevilContract(int levelsCount, float percentOfLife)
        : Skill(1), _levelsCount(levelsCount), _percentOfLife(percentOfLife) {}

    void Grade() override;
    std::string GetDescription(SkillId skillId, int) const override {
        return Describe(skillId, _levelsCount, GradePercent(_percentOfLife));
    }

private:
    int _levelsCount;
    float _percentOfLife;
};

/// Heals a share of the hero's full health.
class HealSkill final : public Skill {
public:
    explicit HealSkill(float percent) : Skill(2), _percent(percent) {}

    void Grade() override;
    std::string GetDescription(SkillId skillId, int) const override {
        return Describe(skillId, GradePercent(_percent));
    }

private:
    float _percent;
};

/// Starts the fever, in place of one that is running.
class FiverBonusSkill final : public Skill {
public:
    explicit FiverBonusSkill(int duration) : _duration(duration) {}

    void Grade() override;
    std::string GetDescription(SkillId skillId, int) const override { return Describe(skillId, _duration); }

private:
    int _duration; ///< Seconds.
};

} // namespace game
