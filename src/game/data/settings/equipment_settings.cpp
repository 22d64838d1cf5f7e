/*
 * Gives guns, gun grades, heroes and hero items their parameter values and skills for each level.
 * `OnLoaded` expands the short forms that `Bind` has read, a start with a step or a list of
 * skills, into full tables that replace authored ones. Lookups read those tables and report a
 * missing parameter or a level out of range through hooks, which classes override to choose how it
 * is logged.
 */
#include "game/data/settings/equipment_settings.h"

#include "game/foundation/extensions.h"

namespace game {
namespace {

constexpr int LevelCount = EnumExtensions::Max<Level>();

std::string DataError(auto parameter, Level level, const std::string& name) {
    return fmt::format("Data error! Param {0} grade num = {1} for {2}", parameter, static_cast<int>(level), name);
}

} // namespace

REGISTER_CLASS(GunSettings);
REGISTER_CLASS(GunGradeSettings);
REGISTER_CLASS(HeroSettings);
REGISTER_CLASS(HeroItemSettings);

void SkillLevel::Bind(Fields& fields) {
    FIELDS(fields, SkillId, Level);
}

void ParameterStartStep::Bind(Fields& fields) {
    FIELDS(fields, Start, Step);
}

template <class ParameterId>
void LevelledSettings<ParameterId>::Bind(Fields& fields) {
    FIELDS(fields, Parameters, StartSkills, _parametersToGenerate);
}

template <class ParameterId>
void LevelledSettings<ParameterId>::OnLoaded() {
    // Each value is worked out from the start, so fractions are not lost between levels: start 10
    // with step 2.5 gives 10, 12, 15, 17.
    for (const auto& [parameter, growth] : _parametersToGenerate) {
        std::vector<int>& values = Parameters[parameter];
        values.clear();
        for (int level = 0; level < LevelCount; ++level)
            values.push_back(growth.Start + FloorToInt(growth.Step * static_cast<float>(level)));
    }
}

// Joins the skills of every level from 0 up to and including the given one, with repeats kept. A
// level beyond the last counts as the last, and a negative one gives an empty list.
template <class ParameterId>
std::vector<SkillId> LevelledSettings<ParameterId>::AllSkills(Level level) const {
    std::vector<SkillId> all;
    for (int reached = 0; reached <= std::min(static_cast<int>(level), LevelCount - 1); ++reached)
        std::ranges::copy(Skills(static_cast<Level>(reached)), std::back_inserter(all));
    return all;
}

// An absent parameter is reported and gives 0; an empty list gives 0 unreported. A level outside
// the list is reported but still answered from the nearest end: with three values, level 5 gives
// the third.
template <class ParameterId>
int LevelledSettings<ParameterId>::GetValue(ParameterId parameter, Level level) const {
    const std::vector<int>* values = Parameters.Find(parameter);
    if (!values)
        OnMissingParameter(parameter);
    if (!values || values->empty())
        return 0;
    const int index = static_cast<int>(level);
    if (index < 0 || index >= std::ssize(*values))
        OnLevelOutOfRange(parameter, level);
    return ArrayExtensions::Nearest(*values, index);
}

// Every level gets the same list. If that is empty, `StartSkills` keeps what it had.
template <class ParameterId>
void LevelledSettings<ParameterId>::GenerateSkills(const std::vector<SkillLevel>& skills) {
    if (skills.empty()) {
        Log::Warning("No skills to generate Skills for {0}", Name());
        return;
    }
    StartSkills.clear();
    for (const Level level : EnumValues<Level>())
        StartSkills[level] = skills;
}

// The template bodies stand in this source file, so another kind of parameter needs its own line
// here.
template class LevelledSettings<GunParameterId>;
template class LevelledSettings<PlayerParameterId>;

void GunSettings::Bind(Fields& fields) {
    LevelledSettings::Bind(fields);
    FIELDS(fields, RarityId, Id, GunSlots, _skillsToGenerate);
    fields.Add("NewSkills", _unlockedSkills);
}

void GunSettings::OnLoaded() {
    LevelledSettings::OnLoaded();
    if (!_skillsToGenerate.empty())
        GenerateSkillsInTurn();
}

void GunSettings::OnMissingParameter(GunParameterId parameter) const {
    Log::Error("No Gun Parameter {0} in GunSettings {1}", parameter, Name());
}

// Grants one skill per level in rotation, each round one skill level higher. With skills A and B,
// level 0 has A at 0, level 1 adds B at 0, level 2 raises A to 1 and level 3 raises B to 1. The
// list must not be empty, as its length is a divisor.
void GunSettings::GenerateSkillsInTurn() {
    const int count = static_cast<int>(_skillsToGenerate.size());
    if (count < LevelCount / EnumExtensions::Max<LevelOfSkill>()) {
        Log::Warning("Not enough skills to generate Skills for {0}", Name());
        return;
    }
    StartSkills.clear();
    std::vector<SkillLevel> granted;
    for (int level = 0; level < LevelCount; ++level) {
        const SkillId skill = _skillsToGenerate[level % count];
        // The old entry goes first, so a skill is listed once, at its newest level.
        std::erase_if(granted, [skill](const SkillLevel& entry) { return entry.SkillId == skill; });
        granted.push_back({skill, static_cast<LevelOfSkill>(level / count)});
        StartSkills[static_cast<Level>(level)] = granted;
    }
}

void GunGradeSettings::Bind(Fields& fields) {
    LevelledSettings::Bind(fields);
    FIELDS(fields, RarityId, SlotId, _skillsToGenerate);
    fields.Add("LevelSkills", _unlockedSkills);
}

void GunGradeSettings::OnLoaded() {
    LevelledSettings::OnLoaded();
    if (_skillsToGenerate)
        GenerateSkills(*_skillsToGenerate);
}

void GunGradeSettings::OnLevelOutOfRange(GunParameterId parameter, Level level) const {
    Log::Write(LogLevel::Error, DataError(parameter, level, Name()));
}

void HeroSettings::Bind(Fields& fields) {
    LevelledSettings::Bind(fields);
    FIELDS(fields, Id, _skillsToGenerate);
    fields.Add("LevelSkills", _unlockedSkills);
}

void HeroSettings::OnLoaded() {
    LevelledSettings::OnLoaded();
    if (_skillsToGenerate)
        GenerateSkills(*_skillsToGenerate);
}

void HeroSettings::OnLevelOutOfRange(PlayerParameterId parameter, Level level) const {
    Log::Write(LogLevel::Warning, DataError(parameter, level, Name()));
}

void HeroItemSettings::Bind(Fields& fields) {
    LevelledSettings::Bind(fields);
    FIELDS(fields, RarityId, SlotId, _skillsToGenerate, _skillToChange);
    fields.Add("LevelSkills", _unlockedSkills);
}

void HeroItemSettings::OnLoaded() {
    LevelledSettings::OnLoaded();
    if (_skillsToGenerate)
        GenerateSkills(*_skillsToGenerate);
    // Comes after the generation, which would otherwise bring the listed ids back. The skill
    // levels stay as they are.
    if (_skillToChange == SkillId::Default)
        return;
    for (auto& [level, skills] : StartSkills)
        for (SkillLevel& skill : skills)
            skill.SkillId = _skillToChange;
}

} // namespace game
