#pragma once

#include "game/skills/skill.h"

namespace game {

/// A skill that only moves the run's counter of its id. Its effect lies with whoever reads that: guns, the shield, the
/// glory kill. They pass the counter to the static functions of the kinds.
class CounterSkill : public Skill {
public:
    void Grade() final;
    void DeGrade() final;

private:
    /// How far that grade moves the counter.
    virtual int Steps(int /*level*/) const { return 1; }
};

/// One whose top grade counts twice.
class ToppedCounterSkill : public CounterSkill {
    int Steps(int level) const final { return 1 + BonusOne(level); }
};

/// The fever after a glory kill.
class FiverSkill final : public CounterSkill {
public:
    /// Seconds.
    static int Duration(int level) { return 2 * level + 2; }
    std::string GetDescription(SkillId skillId, int level) const override { return Describe(skillId, Duration(level)); }
};

/// The charges of the hero's shield.
class ShieldSkill final : public ToppedCounterSkill {
public:
    std::string GetDescription(SkillId skillId, int level) const override { return Describe(skillId, level); }
};

class DoubleShotSkill final : public CounterSkill {
public:
    /// Per cent. At the top grade every shot is doubled.
    static int Chance(int level);
    std::string GetDescription(SkillId skillId, int level) const override { return Describe(skillId, Chance(level)); }
};

/// More pellets in a shotgun's shot.
class ShortGunBulletsSkill final : public ToppedCounterSkill {
public:
    std::string GetDescription(SkillId skillId, int) const override { return Describe(skillId); }
};

/// More enemies that a pellet or a sniper's bullet passes through.
class ShortGunTargetsSkill final : public ToppedCounterSkill {
public:
    std::string GetDescription(SkillId skillId, int) const override { return Describe(skillId); }
};

/// The chance that a kill by pistol or shotgun takes the head off.
class ShortGunHeadOffChance final : public CounterSkill {
public:
    std::string GetDescription(SkillId skillId, int level) const override { return Describe(skillId, 10 * level + 10); }
};

/// More enemies that one saw blade visits.
class SawTargetsSkill final : public ToppedCounterSkill {
public:
    std::string GetDescription(SkillId skillId, int level) const override {
        return Describe(skillId, WithBonus(level) + 1);
    }
};

/// The chance that a kill by saw or sword takes the head off.
class SawHeadOffChanceSkill final : public CounterSkill {
public:
    /// From 0 to 1.
    static float HeadOffChance(int level) { return 0.1f + 0.02f * static_cast<float>(level); }
    std::string GetDescription(SkillId skillId, int level) const override {
        return Describe(skillId, GradePercent(HeadOffChance(level)));
    }
};

/// One more card at every level-up.
class OneMoreSkillToChoose final : public Skill {
public:
    OneMoreSkillToChoose() : Skill(2) {}
    void Grade() override;
    void DeGrade() override;
    std::string GetDescription(SkillId skillId, int) const override { return Describe(skillId); }
};

} // namespace game
