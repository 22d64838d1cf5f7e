/*
 * Moves the run's counters and card count along with the skills' grades.
 */
#include "game/skills/counter_skills.h"

#include "game/data/data_manager.h"

namespace game {

void CounterSkill::Grade() {
    Skill::Grade();
    for (int step = 0; step < Steps(Level); ++step)
        InLevelManager->GameLevelData().GradeSkill(Id);
}

void CounterSkill::DeGrade() {
    // Runs before the base class lowers the level, so that Steps sees the same grade as in Grade.
    // A top grade that added 2 thus takes 2 back.
    for (int step = 0; step < Steps(Level); ++step)
        InLevelManager->GameLevelData().DeGradeSkill(Id);
    Skill::DeGrade();
}

int DoubleShotSkill::Chance(int level) {
    constexpr int PerGrade = 15;
    return level == Data().StaticData().GradeMaxCount() ? 100 : PerGrade * level;
}

void OneMoreSkillToChoose::Grade() {
    Skill::Grade();
    InLevelManager->GameLevelData().AddSkill();
}

void OneMoreSkillToChoose::DeGrade() {
    Skill::DeGrade();
    InLevelManager->GameLevelData().RemoveSkill();
}

} // namespace game
