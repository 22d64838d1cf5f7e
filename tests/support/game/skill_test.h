#pragma once

#include "game/skills/skill_manager.h"
#include "support/game/level_test.h"

namespace game {

/// A level whose hero starts with no skills and 100 health, and whose pistol has round numbers: 40 damage, 8 rounds,
/// 2 s of reloading, 120 shots a minute, 8 m of range and 0.4 m of spread.
class SkillTest : public LevelTest {
protected:
    SkillTest();

    static SkillManager& Manager() { return Data().SkillManager(); }
    static int LevelOf(SkillId skill) { return Manager().GetSkill(skill)->Level; }

    /// These change the settings, so they come before the level starts.
    static void SetStartSkills(std::vector<SkillLevel> skills);
    static void SetStartSkills(GunId gun, std::vector<SkillLevel> skills);

    /// As at that many level-ups in a row.
    static void Choose(SkillId skill, int grades = 1);
};

} // namespace game
