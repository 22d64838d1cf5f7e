/*
 * Binds a day's skill lists and translates choice numbers, which start at 1, into vector
 * positions. Choice 1 reads element 0; 0 or a number past the end finds nothing.
 */
#include "game/data/settings/skills_list.h"

namespace game {

REGISTER_CLASS(SkillsList);

void SkillsList::Bind(Fields& fields) {
    FIELDS(fields, _skills, _enabledSkills, _disbledSkills, _recommendedSkills);
}

const std::vector<SkillId>* SkillsList::Skills(int choice) const {
    return choice >= 1 && choice <= std::ssize(_skills) ? &_skills[choice - 1] : nullptr;
}

SkillId SkillsList::RecommendedSkill(int choice) const {
    return choice >= 1 && choice <= std::ssize(_recommendedSkills) ? _recommendedSkills[choice - 1] : SkillId::Default;
}

} // namespace game
