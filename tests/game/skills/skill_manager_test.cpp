/*
 * Checks which skills are offered, how start kits of the hero and the guns combine, and how a
 * saved list is restored. Most tests set the equipment and start skills first and then initialise
 * the in-level managers, which build the skill state from them; a few run a whole level instead.
 * The offer is narrowed by a filter that the fixture rewrites in place.
 */
#include "game/data/settings/skills_list.h"
#include "game/hero/guns/shooter.h"
#include "support/game/skill_test.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using enum SkillId;
using enum LevelOfSkill;

class SkillManagement : public SkillTest {
protected:
    /// Rewrites the first day's filter.
    void SetFilter(std::string_view yaml) {
        // A fresh name each time, so the asset loaded is the one just written.
        const std::string path = fmt::format("settings/filter{}", ++_filters);
        WriteContent(path + ".yaml", yaml);
        // Assigning the whole object also resets fields the new text leaves out.
        const_cast<SkillsList&>(*Data().LevelsDataManager().SkillsFilter()) = *Asset<SkillsList>(path);
    }

    static std::vector<SkillId> Offer(int gradeNum) {
        std::vector<SkillId> ids;
        for (const std::shared_ptr<Skill>& skill : Manager().GetSkillsToGrade(gradeNum, HeroId::Hero1))
            ids.push_back(skill->Id);
        return ids;
    }

private:
    int _filters = 0;
};

TEST_F(SkillManagement, TheDayNarrowsTheOffer) {
    Data().InitInLevelManagers();
    SetFilter("{_skills: [[BombHit, Damage], []], _enabledSkills: [MaxHp, BombHit, Rate], _disbledSkills: [Rate],"
              " _recommendedSkills: [Damage]}");
    // The offer follows the order of the skills, not that of the filter. Grade 2 has an empty list
    // and offers nothing; grade 3 has none and falls back to the enabled skills, where Rate stays
    // although it is also disabled.
    EXPECT_THAT(Offer(1), ElementsAre(Damage, BombHit));
    EXPECT_THAT(Offer(2), ElementsAre());
    EXPECT_THAT(Offer(3), ElementsAre(Rate, MaxHp));
    EXPECT_EQ(Offer(0), Offer(3));
    EXPECT_EQ(Manager().RecommendedSkill(1), Damage);
    EXPECT_EQ(Manager().RecommendedSkill(2), Default);

    SetFilter("_disbledSkills: [Accuracy]");
    EXPECT_EQ(Offer(1).size(), 31);
    EXPECT_EQ(Offer(1).front(), Damage);
}

TEST_F(SkillManagement, EquipmentUnlocksFurtherSkills) {
    Carry({GunId::Bat});
    Data().InitInLevelManagers();
    SetFilter("{}");
    EXPECT_EQ(Offer(1).size(), 33);
    EXPECT_EQ(Offer(1).back(), ShortGunMoveBack);
}

TEST_F(SkillManagement, AtTheLimitOnlyChosenAndUnusualSkillsAreOffered) {
    SetStartSkills({{Magnet}, {MaxHp}});
    SetStartSkills(GunId::Pistol, {{Armor}});
    Data().InitInLevelManagers();
    SetFilter("_enabledSkills: [Dodge]");
    for (const SkillId skill : {Rate, Damage, Ammo, Range, Heal, Accuracy})
        Choose(skill);
    EXPECT_THAT(Offer(7), ElementsAre(Dodge));

    // MaxHp was a start skill and fills the limit only now that it is chosen. From here the filter
    // no longer applies, and Magnet and Armor, which were never chosen, are not offered.
    Choose(MaxHp);
    EXPECT_THAT(Offer(8), ElementsAre(Accuracy, Damage, Range, Ammo, Rate, MaxHp, Heal, OneMoreSkillToChoose));
    // Damage reaches five grades and Heal two; both are then at the top and drop out.
    Choose(Damage, 4);
    Choose(Heal);
    EXPECT_THAT(Offer(9), ElementsAre(Accuracy, Range, Ammo, Rate, MaxHp, OneMoreSkillToChoose));

    Data().InitInLevelManagers();
    EXPECT_THAT(Offer(1), ElementsAre(Dodge));
    EXPECT_EQ(LevelOf(Damage), 0);
}

TEST_F(SkillManagement, AGunsOwnSkillsLeaveWithItButGeneralOnesStay) {
    Carry({GunId::Pistol, GunId::AK});
    SetStartSkills(GunId::Pistol, {{BombHit, Level2}, {Damage, Level2}, {ShockHit}});
    SetStartSkills(GunId::AK, {{BombHit, Level4}, {BurnFlame}});
    StartLevel();
    const auto levels = [] {
        return std::array{LevelOf(BombHit), LevelOf(Damage), LevelOf(ShockHit), LevelOf(BurnFlame)};
    };
    // BombHit takes the higher of the two guns' levels, 4, not their sum, even while the pistol is
    // held. BurnFlame waits for the AK.
    EXPECT_THAT(levels(), ElementsAre(4, 2, 1, 0));

    const auto& changes = Hear<EventSkillGrade>();
    Hero().Shooter()->ChangeGun(GunId::AK);
    Run(1);
    EXPECT_THAT(levels(), ElementsAre(4, 2, 0, 1));
    EXPECT_EQ(changes.size(), 1);
    // Combining the levels must not write back into the pistol's own kit.
    EXPECT_EQ(Data().GunStartSkills(GunId::Pistol).front().Level, Level2);
}

TEST_F(SkillManagement, RepeatedGunsAndUnknownSkillsAreSkipped) {
    Carry({GunId::Pistol, GunId::Pistol});
    SetStartSkills({{SlowAura}, {MaxHp}});
    SetStartSkills(GunId::Pistol, {{Armor}});
    Data().InitInLevelManagers();
    EXPECT_EQ(LevelOf(MaxHp), 1);
    // The pistol is carried twice, but its kit counts once.
    EXPECT_EQ(LevelOf(Armor), 1);
    EXPECT_THAT(Logged(), HasSubstr("NoSkill SlowAura in SkillManager"));
    EXPECT_THAT(Manager().GunStartSkills(HeroId::Hero1, GunId::Saw), ElementsAre());

    Choose(ChanceToDie);
    EXPECT_FALSE(Manager().IsNormalSkill(ChanceToDie));
    EXPECT_THAT(Logged(), HasSubstr("No code for Skill ChanceToDie in Skill Manager class"));
}

TEST_F(SkillManagement, ARestoreGradesOnlyTheDifferenceFromTheStartKit) {
    SetStartSkills({{MaxHp}, {Magnet}, {Armor, Level2}});
    Data().InitInLevelManagers();
    // MaxHp is listed three times against one in the kit, so two grades are added: 100 and three
    // times 25 make 175. Armor started at 2 and is listed once, so it drops to 1.
    Manager().SetSkills({MaxHp, MaxHp, MaxHp, Magnet, DevilContract, SlowAura, Armor}, HeroId::Hero1);
    EXPECT_EQ(Data().InLevelManager().GetHeroValue(HeroId::Hero1, PlayerParameterId::Hp), 175);
    EXPECT_EQ(LevelOf(Magnet), 1);
    EXPECT_EQ(LevelOf(Armor), 1);
    // Just the skill graded beyond the kit takes up room in the limit.
    EXPECT_EQ(Manager().SkillsLimits(), OrderedSet<SkillId>{MaxHp});
    EXPECT_THAT(Logged(), HasSubstr("Skill SlowAura"));
    EXPECT_THAT(Logged(), testing::Not(HasSubstr("DevilContract")));
}

} // namespace
} // namespace game
