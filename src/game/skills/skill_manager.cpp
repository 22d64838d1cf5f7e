/*
 * Keeps the graded skills of the run's active heroes and works out what a level-up may offer.
 * `Init` has to come first, because it stores the data manager and builds the tables that the rest
 * relies on. Grades arrive by two routes: `Apply` gives and takes start skills directly, while
 * `GradeSkill` also records a normal skill in `_skillsLimits`. Once that set is full,
 * `GetSkillsToGrade` stops using the day's filter.
 */
#include "game/skills/skill_manager.h"

#include "game/data/data_manager.h"
#include "game/data/settings/skills_list.h"
#include "game/foundation/events/progress_events.h"

namespace game {
namespace {

const SkillTable NoSkills;

} // namespace

void SkillManager::Init(DataManager& dataManager) {
    _dataManager = &dataManager;
    AddSkills();
    // Cleared last, because `AddSkills` grades the general skills of the guns through
    // `GradeSkill`, which enters normal ones in this set.
    _skillsLimits.clear();
}

void SkillManager::SetSkills(const std::vector<SkillId>& skillIds, HeroId heroId) {
    const SkillTable& table = TableOf(heroId);
    OrderedMap<SkillId, int> saved;
    for (const SkillId id : skillIds)
        if (id != SkillId::DevilContract && FindOrWarn(table, id))
            ++saved[id];

    // The start skills are in both the list and the table, so only the difference is graded.
    for (const auto& [id, skill] : table) {
        // A skill that is listed three times and that the equipment has graded once gets two more
        // grades. They go through `GradeSkill`, so they count towards the limit.
        while (skill->Level < saved.ValueOr(id))
            GradeSkill(id, heroId);
        while (skill->Level > saved.ValueOr(id))
            skill->DeGrade();
    }
}

const SkillTable& SkillManager::Skills() const {
    return _dataManager ? TableOf(_dataManager->HeroDataManager().ActiveHero()) : NoSkills;
}

std::shared_ptr<Skill> SkillManager::GetSkill(SkillId skillId) const {
    return FindOrWarn(Skills(), skillId);
}

bool SkillManager::IsNormalSkill(SkillId skillId) const {
    const std::shared_ptr<Skill> skill = GetSkill(skillId);
    return skill && IsNormal(*skill);
}

std::vector<std::shared_ptr<Skill>> SkillManager::GetSkillsToGrade(int gradeNum, HeroId heroId) const {
    const bool isAtLimit = IsSkillLimitationEnabled() && IsSkillLimitExcited();
    const std::vector<SkillId> enabled = EnabledSkills(gradeNum, heroId);
    std::vector<std::shared_ptr<Skill>> offer;
    for (const auto& [id, skill] : TableOf(heroId)) {
        const bool isAllowed = isAtLimit ? _skillsLimits.Contains(id) || !IsNormal(*skill) : Contains(enabled, id);
        if (isAllowed && skill->CanGrade())
            offer.push_back(skill);
    }
    return offer;
}

std::vector<SkillId> SkillManager::EnabledSkills(int gradeNum, HeroId heroId) const {
    std::vector<SkillId> all = GunAndItemsSkills(heroId);
    const SkillsList* filter = _dataManager->LevelsDataManager().SkillsFilter();
    if (!filter)
        return all;
    // A fixed list for this level-up wins over the other two lists and is returned as it stands,
    // without a check against the hero's unlocked skills.
    if (const std::vector<SkillId>* fixed = filter->Skills(gradeNum))
        return *fixed;
    // An empty list of enabled skills means no such restriction, and only then does the disabled
    // list apply.
    if (std::vector<SkillId> enabled = filter->EnabledSkills(); !enabled.empty()) {
        std::erase_if(enabled, [&](SkillId id) { return !Contains(all, id); });
        return enabled;
    }
    std::erase_if(all, [&](SkillId id) { return Contains(filter->DisabledSkills(), id); });
    return all;
}

std::vector<SkillId> SkillManager::GunAndItemsSkills(HeroId heroId) const {
    // This table is built for its keys alone and dropped at once; the hero's graded skills are not
    // touched.
    std::vector<SkillId> skills = SkillsArray(*_dataManager, false, heroId).Keys();
    for (const SkillId id : _dataManager->HeroSkills(heroId))
        if (!Contains(skills, id))
            skills.push_back(id);
    return skills;
}

SkillId SkillManager::RecommendedSkill(int gradeNum) const {
    const SkillsList* filter = _dataManager->LevelsDataManager().SkillsFilter();
    return filter ? filter->RecommendedSkill(gradeNum) : SkillId::Default;
}

void SkillManager::GradeSkill(SkillId skillId, HeroId heroId) {
    const std::shared_ptr<Skill> skill = FindOrWarn(TableOf(heroId), skillId);
    if (!skill)
        return;
    // The set holds an id once, so further grades of a chosen skill use up no more of the limit.
    if (IsNormal(*skill))
        _skillsLimits.Add(skillId);
    skill->Grade();
}

void SkillManager::OnGunChange(GunId oldGunId, GunId newGunId, HeroId heroId) {
    RemoveGunSkills(oldGunId, heroId);
    GradeGunSkills(newGunId, heroId);
    // Sent once, after both steps, so that listeners never see the hero between two guns.
    Broadcast(EventSkillGrade{});
}

std::vector<SkillLevel> SkillManager::GunStartSkills(HeroId heroId, GunId gunId) const {
    return _gunStartSkills.ValueOr(heroId).ValueOr(gunId);
}

void SkillManager::AddSkills() {
    _skills.clear();
    _gunStartSkills.clear();
    const HeroDataManager& heroes = _dataManager->HeroDataManager();
    for (const HeroId hero : heroes.ActiveHeroes()) {
        // A hero who is listed twice must not get the start skills twice.
        if (_skills.Contains(hero))
            continue;
        // The table has to exist before the start skills are applied, since `Apply` looks them up
        // in it.
        _skills[hero] = SkillsArray(*_dataManager, true, hero);
        Apply(_dataManager->HeroStartSkills(hero), hero, &Skill::Grade);
        AddHeroGunSkills(hero);
        MoveAndGradeGeneralGunSkills(hero);
        // Runs after the general skills have left the records, or the first gun would grade them a
        // second time. `front()` needs every active hero to carry at least one gun.
        GradeGunSkills(_dataManager->GunDataManager().Guns(hero).front(), hero);
    }
    Broadcast(EventSkillGrade{});
}

void SkillManager::AddHeroGunSkills(HeroId heroId) {
    SkillsByGun& guns = _gunStartSkills[heroId];
    for (const GunId gun : _dataManager->GunDataManager().Guns(heroId))
        guns[gun] = _dataManager->GunStartSkills(gun);

    // A skill that several guns bring is as good on each as on the best of them.
    OrderedMap<SkillId, LevelOfSkill> highest;
    for (const auto& [gun, records] : guns)
        for (const SkillLevel& record : records)
            highest[record.SkillId] = std::max(highest.ValueOr(record.SkillId), record.Level);
    // The first pass entered every id that occurs here, so `At` always finds one.
    for (auto& [gun, records] : guns)
        for (SkillLevel& record : records)
            record.Level = highest.At(record.SkillId);
}

// General skills do not depend on the gun in hand. The records of all carried guns are graded at
// once and add up: two guns with two grades each give four. Erasing the records afterwards keeps
// `OnGunChange` from grading or degrading them again.
void SkillManager::MoveAndGradeGeneralGunSkills(HeroId heroId) {
    const std::vector<SkillId> general = GunAndItemsSkills(heroId);
    const auto isGeneral = [&](const SkillLevel& record) { return Contains(general, record.SkillId); };
    for (auto& [gun, records] : _gunStartSkills.At(heroId)) {
        for (const SkillLevel& record : records)
            if (isGeneral(record))
                for (int grade = 0; grade < record.Grades(); ++grade)
                    GradeSkill(record.SkillId, heroId);
        std::erase_if(records, isGeneral);
    }
}

void SkillManager::GradeGunSkills(GunId gunId, HeroId heroId) {
    Apply(GunStartSkills(heroId, gunId), heroId, &Skill::Grade);
}

void SkillManager::RemoveGunSkills(GunId gunId, HeroId heroId) {
    Apply(GunStartSkills(heroId, gunId), heroId, &Skill::DeGrade);
}

// `step` points to a virtual method, so `&Skill::Grade` still reaches the override of each kind. A
// record without a skill is logged and skipped, and the rest still apply. Nothing here touches
// `_skillsLimits`.
void SkillManager::Apply(const std::vector<SkillLevel>& records, HeroId heroId, void (Skill::*step)()) {
    for (const SkillLevel& record : records) {
        const std::shared_ptr<Skill> skill = TableOf(heroId).ValueOr(record.SkillId);
        if (!skill) {
            Log::Warning("NoSkill {0} in SkillManager", record.SkillId);
            continue;
        }
        for (int grade = 0; grade < record.Grades(); ++grade)
            std::invoke(step, *skill);
    }
}

// A hero without a table gets the shared empty one, so the reference is valid either way. One into
// `_skills` lasts only until `Init` rebuilds the tables.
const SkillTable& SkillManager::TableOf(HeroId heroId) const {
    const SkillTable* table = _skills.Find(heroId);
    return table ? *table : NoSkills;
}

std::shared_ptr<Skill> SkillManager::FindOrWarn(const SkillTable& table, SkillId skillId) {
    std::shared_ptr<Skill> skill = table.ValueOr(skillId);
    if (!skill)
        Log::Warning("No code for Skill {0} in Skill Manager class", skillId);
    return skill;
}

// A kind that names its own top grade also counts as normal if that equals the usual one.
bool SkillManager::IsNormal(const Skill& skill) const {
    return skill.MaxCount() == _dataManager->StaticData().GradeMaxCount();
}

} // namespace game
