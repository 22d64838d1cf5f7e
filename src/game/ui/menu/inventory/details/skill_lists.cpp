/*
 * Builds the skill rows of the details panels and compares start skills between two levels. The
 * `Set` methods of the lists fetch skills from the data and pass them to `ListSkills` or
 * `CompareSkills`, which clear the pooled rows and fill new ones through `AddRow`. The choice of
 * `SkillDescriptionIcon::Set` overload then decides how a row reads: bare name, grade with name,
 * or grade with its change. The returned bool tells the caller whether the list has anything in
 * it.
 */
#include "game/ui/menu/inventory/details/skill_lists.h"

#include "engine/ui/element.h"
#include "game/data/data_manager.h"
#include "game/foundation/extensions.h"
#include "game/skills/skill_manager.h"

namespace game {

REGISTER_CLASS(SkillDescriptionIcon);
REGISTER_CLASS(GunSkillsContainer);
REGISTER_CLASS(GunGradeSkillsContainer);
REGISTER_CLASS(HeroItemSkillsContainer);
REGISTER_CLASS(GunSpecialSkillsContainer);
REGISTER_CLASS(GunGradeSpecialSkillsContainer);
REGISTER_CLASS(HeroItemSpecialSkillsContainer);

namespace {

/// Null, after a warning, for an id that has no skill.
std::shared_ptr<Skill> FindSkill(SkillId skillId) {
    const std::shared_ptr<Skill> skill =
        SkillManager::SkillsArray(Data(), true, Data().HeroDataManager().ActiveHero()).ValueOr(skillId);
    if (!skill)
        Log::Warning("No {0} in SkillManager ", skillId);
    return skill;
}

// The enum counts from 0 and shown grades from 1, so a level stored as 0 is grade 1. Descriptions
// are asked for by this grade too, not by the raw enum value.
int GradeOf(LevelOfSkill level) {
    return static_cast<int>(level) + 1;
}

} // namespace

void SkillDescriptionIcon::Set(SkillId skillId) {
    const std::shared_ptr<Skill> skill = FindSkill(skillId);
    // Without a skill record there is nothing to describe, so the row gets its name through the
    // inherited `Set` and no description.
    if (!skill)
        return Set(skillId, GetDescription(skillId));
    // A `MaxCount` of 0 means that the skill sets no top grade of its own, and the common one from
    // the static data is used.
    const int topGrade = skill->MaxCount() != 0 ? skill->MaxCount() : Data().StaticData().GradeMaxCount();
    Set(skillId, GetDescription(skillId), skill->GetDescription(skillId, topGrade));
}

void SkillDescriptionIcon::Set(SkillId skillId, LevelOfSkill level, bool isNew) {
    const std::shared_ptr<Skill> skill = FindSkill(skillId);
    if (!skill)
        return Set(skillId, GradeAndName(skillId, level));
    Set(skillId, StringExtensions::ColorTo(GradeAndName(skillId, level), isNew ? "green" : "white"),
        skill->GetDescription(skillId, GradeOf(level)));
}

void SkillDescriptionIcon::Set(SkillId skillId, LevelOfSkill level, LevelOfSkill nextLevel) {
    const std::shared_ptr<Skill> skill = FindSkill(skillId);
    if (!skill)
        return Set(skillId, GradeAndName(skillId, level));
    // From grade 2 to grade 4 the gain is 2, and the row reads "2+2: " and the name, with the "+2"
    // in green. The description is that of grade 4. A gain of 0 leaves the change empty, so that
    // no "+0" appears.
    const int gain = GradeOf(nextLevel) - GradeOf(level);
    const std::string change =
        gain != 0 ? StringExtensions::ColorTo(fmt::format("{:+}", gain), gain > 0 ? "green" : "red") : "";
    Set(skillId, GradeAndName(skillId, level, change), skill->GetDescription(skillId, GradeOf(nextLevel)));
}

std::string SkillDescriptionIcon::GetDescription(SkillId skillId) {
    return Skill::GetName(skillId);
}

std::string SkillDescriptionIcon::GradeAndName(SkillId skillId, LevelOfSkill level, std::string_view change) {
    return fmt::format("{}{}: {}", GradeOf(level), change, GetDescription(skillId));
}

void SkillRowsContainer::Bind(Fields& fields) {
    FIELDS(fields, _row, _container);
}

bool SkillRowsContainer::ListSkills(const std::vector<SkillId>& skills) {
    Clear();
    for (const SkillId skill : skills)
        AddRow().Set(skill);
    return !skills.empty();
}

// Takes three passes to get the order of the rows. With A at grade 2 and B at grade 1 now, and A
// at 2, B at 3 and C at 1 next, the rows are A in white, B as "1+2", then C in green. A skill that
// is missing from `next` gets no row, which is why the result depends on `next` alone.
bool SkillRowsContainer::CompareSkills(const std::vector<SkillLevel>& now, const std::vector<SkillLevel>& next) {
    Clear();
    for (const SkillLevel& kept : next)
        if (std::ranges::count(now, kept) > 0)
            AddRow().Set(kept.SkillId, kept.Level, false);
    for (const SkillLevel& old : now) {
        const auto isChange = [&](const SkillLevel& other) {
            return other.SkillId == old.SkillId && other.Level != old.Level;
        };
        // `any_of` has just found an entry with this id, so `find` cannot come back empty and may
        // be dereferenced. It takes the first entry with the id, so `next` should hold each skill
        // once.
        if (std::ranges::any_of(next, isChange))
            AddRow().Set(old.SkillId, old.Level, std::ranges::find(next, old.SkillId, &SkillLevel::SkillId)->Level);
    }
    // Matched by id alone: a skill that only changes its level already has a row from the pass
    // above and must not appear again as new.
    for (const SkillLevel& added : next)
        if (std::ranges::count(now, added.SkillId, &SkillLevel::SkillId) == 0)
            AddRow().Set(added.SkillId, added.Level, true);
    return !next.empty();
}

SkillDescriptionIcon& SkillRowsContainer::AddRow() {
    return *Get(_row, _container ? _container : Ref(Object()));
}

bool GunSkillsContainer::Set(const GunSave& gun) {
    return ListSkills(Data().GunSkills(gun));
}

bool GunGradeSkillsContainer::Set(const GunGradeSave& save) {
    return ListSkills(Data().StaticData().GradeSettings(save.Id)->AllSkills(save.Level));
}

bool HeroItemSkillsContainer::Set(const HeroItemSave& save) {
    return ListSkills(Data().StaticData().HeroItem(save.Id)->AllSkills(save.Level));
}

bool GunSpecialSkillsContainer::Set(const GunSave& gun, Level nextLevel) {
    const bool isAny = CompareSkills(Data().GunStartSkills(gun), Data().GunStartSkills(*gun.CopyForLevel(nextLevel)));
    // Comes after the comparison, so that the layout takes in the rows just added. The result is
    // kept in `isAny` meanwhile.
    Element::Of(Object()).LayOutNow();
    return isAny;
}

bool GunGradeSpecialSkillsContainer::Set(const GunGradeSave& save, Level nextLevel) {
    const GunGradeSettings& settings = *Data().StaticData().GradeSettings(save.Id);
    return CompareSkills(settings.GetStartSkills(save.Level), settings.GetStartSkills(nextLevel));
}

bool HeroItemSpecialSkillsContainer::Set(const HeroItemSave& save, Level nextLevel) {
    const HeroItemSettings& settings = *Data().StaticData().HeroItem(save.Id);
    return CompareSkills(settings.GetStartSkills(save.Level), settings.GetStartSkills(nextLevel));
}

} // namespace game
