#pragma once

#include "game/data/settings/static_data.h"
#include "game/skills/skill.h"

namespace game {

class DataManager;

/// One skill of each kind. Offers and saved runs follow its order.
using SkillTable = OrderedMap<SkillId, std::shared_ptr<Skill>>;

/// The skills of the present run: a table for each hero, graded first by the equipment and then by the player's
/// choices. A general skill can be offered to anybody; the others come only with equipment. A normal skill has the
/// usual top grade, and only so many different ones can be chosen in a run.
class SkillManager {
public:
    /// A fresh table with nothing graded, which also serves for names and descriptions outside a run. Without `isAll`
    /// it holds only the general skills.
    static SkillTable SkillsArray(DataManager& dataManager, bool isAll, HeroId heroId);

    /// Builds the tables of a new run and applies the start skills, which do not count towards the limit.
    void Init(DataManager& dataManager);
    /// Brings a resumed run's skills to their grades. The list names each as many times as it was graded.
    void SetSkills(const std::vector<SkillId>& skillIds, HeroId heroId);

    /// The active hero's; empty before the first run.
    const SkillTable& Skills() const;
    /// Null, after a warning, for an id that has no skill.
    std::shared_ptr<Skill> GetSkill(SkillId skillId) const;
    bool IsNormalSkill(SkillId skillId) const;

    /// The normal skills that were chosen, in that order.
    const OrderedSet<SkillId>& SkillsLimits() const { return _skillsLimits; }
    static bool IsSkillLimitationEnabled() { return StaticData::IsSkillLimitationEnabled; }
    bool IsSkillLimitExcited() const { return std::ssize(_skillsLimits) >= StaticData::SkillsLimit; }

    /// What the level-up to the run level `gradeNum` may offer, in the table's order. At the limit these are the
    /// skills already chosen and those that are not normal, whatever the day allows.
    std::vector<std::shared_ptr<Skill>> GetSkillsToGrade(int gradeNum, HeroId heroId) const;
    /// What the day allows at that level-up.
    std::vector<SkillId> EnabledSkills(int gradeNum, HeroId heroId) const;
    /// The general skills, and those that the hero's equipment unlocks.
    std::vector<SkillId> GunAndItemsSkills(HeroId heroId) const;
    /// `Default` when the day names none.
    SkillId RecommendedSkill(int gradeNum) const;

    /// The player's choice. The hero takes it up at the next `EventSkillGrade`, which the caller broadcasts.
    void GradeSkill(SkillId skillId, HeroId heroId);

    /// Swaps the start skills that are bound to a gun.
    void OnGunChange(GunId oldGunId, GunId newGunId, HeroId heroId);
    /// Those that last only while the gun is in hand; none for a gun that is not carried.
    std::vector<SkillLevel> GunStartSkills(HeroId heroId, GunId gunId) const;

private:
    using SkillsByGun = OrderedMap<GunId, std::vector<SkillLevel>>;

    void AddSkills();
    void AddHeroGunSkills(HeroId heroId);
    void MoveAndGradeGeneralGunSkills(HeroId heroId);
    void GradeGunSkills(GunId gunId, HeroId heroId);
    void RemoveGunSkills(GunId gunId, HeroId heroId);
    /// Calls `step` on each record's skill, once for each of its grades.
    void Apply(const std::vector<SkillLevel>& records, HeroId heroId, void (Skill::*step)());

    const SkillTable& TableOf(HeroId heroId) const;
    static std::shared_ptr<Skill> FindOrWarn(const SkillTable& table, SkillId skillId);
    bool IsNormal(const Skill& skill) const;

    OrderedMap<HeroId, SkillTable> _skills;
    OrderedMap<HeroId, SkillsByGun> _gunStartSkills;
    DataManager* _dataManager = nullptr;
    OrderedSet<SkillId> _skillsLimits;
};

} // namespace game
