/*
 * Holds what all kinds of skill share: chainable setters, text lookup and the arithmetic that
 * turns a grade into a number. Both `MinMaxByLevel` overloads interpolate by `Progress`, which
 * divides the way from grade 1 to the top grade, so the top grade must be set before they are
 * used.
 */
#include "game/skills/skill.h"

#include "game/data/data_manager.h"
#include "game/foundation/extensions.h"

namespace game {

Skill& Skill::SetManager(game::InLevelManager& manager) {
    InLevelManager = &manager;
    return *this;
}

Skill& Skill::SetHeroId(game::HeroId heroId) {
    _heroId = heroId;
    return *this;
}

Skill& Skill::SetId(SkillId id) {
    Id = id;
    return *this;
}

Skill& Skill::SetDefaultMaxCount(int gradeMaxCount) {
    // 0 marks a top grade not yet set; a kind that named its own keeps it.
    if (_maxCount == 0)
        _maxCount = gradeMaxCount;
    return *this;
}

std::string Skill::GetName(SkillId skillId) {
    return Localize(fmt::format("{}{}", LocalizationKeySkillName, skillId));
}

std::string Skill::GetDescription(SkillId skillId, int level) const {
    return Describe(skillId, static_cast<float>(GradePercentByLevel(level)) * BonusPercent(level));
}

int Skill::GradePercentByLevel(int level) const {
    return GradePercentByLevel(level, Data().StaticData().SkillGradeConst);
}

float Skill::FactorValue(int count, float value) {
    return FloatExtensions::FactorValue(value, count);
}

float Skill::MinMaxByLevel(float min, float max, int level) const {
    return RoundedFloat(Lerp(min, max, Progress(level)));
}

int Skill::MinMaxByLevel(int min, int max, int level) const {
    // From 10 to 30 with a top grade of 5, grade 3 is halfway and gives 20.
    return RoundToInt(Lerp(static_cast<float>(min), static_cast<float>(max), Progress(level)));
}

float Skill::Progress(int level) const {
    return InverseLerp(1, static_cast<float>(_maxCount), static_cast<float>(level));
}

} // namespace game
