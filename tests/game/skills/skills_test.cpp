/*
 * Reads the skill table and plays its skills in a run. The checks of descriptions build the table
 * straight from the data and need no level, while the checks of effects call StartLevel() first
 * and then grade skills through the manager or the bonus offer. The health figures assume a hero
 * with 100 health.
 */
#include "game/ui/level/offers/ads_bonus_menu.h"
#include "support/game/skill_test.h"

#include <regex>

namespace game {
namespace {

class Skills : public SkillTest {
protected:
    /// The numbers in the descriptions of all grades, as in "30 13, 40 12".
    static std::string NumbersOf(const Skill& skill) {
        // The fraction needs a digit after the point, so 4.5 stays one number and a full stop
        // after 7 is left out.
        const std::regex number(R"(\d+(\.\d+)?)");
        std::vector<std::string> grades;
        for (int level = 1; level <= skill.MaxCount(); ++level) {
            const std::string text = skill.GetDescription(skill.Id, level);
            // The iterators point into text and number, so both have to be named variables that
            // outlive this line.
            const std::vector<std::string> numbers(std::sregex_token_iterator(text.begin(), text.end(), number), {});
            grades.push_back(fmt::format("{}", fmt::join(numbers, " ")));
        }
        return fmt::format("{}", fmt::join(grades, ", "));
    }

    /// As the bonus offer makes it.
    static std::shared_ptr<Skill> MakeBonus(SkillId id) {
        // Gives null for an id the offer does not hold. Callers dereference the result at once, so
        // ask only for its bonuses.
        for (const std::shared_ptr<Skill>& skill : AdsBonusMenu::BonusSkills())
            if (skill->Id == id)
                return skill;
        return nullptr;
    }

    /// All that skills can change in the run.
    static std::vector<size_t> RunState() {
        InLevelManager& run = Data().InLevelManager();
        // The order is fixed, since two states are compared place by place. Of the commands only
        // the count is taken.
        std::vector<size_t> state{run.SpellCommands(HeroId::Hero1).size(),
                                  run.SkillDamageCommands(HeroId::Hero1).size()};
        state.push_back(RunData().Skills());
        for (const GunParameterId parameter : EnumValues<GunParameterId>())
            state.push_back(run.GetGunValue(HeroId::Hero1, parameter, GunId::Pistol));
        for (const PlayerParameterId parameter : EnumValues<PlayerParameterId>())
            state.push_back(run.GetHeroValue(HeroId::Hero1, parameter));
        for (const SkillId skill : EnumValues<SkillId>())
            state.push_back(RunData().SkillGradeCount(skill));
        return state;
    }
};

TEST_F(Skills, DescriptionsGiveTheNumbersOfEachGradeEvenWithoutARun) {
    using enum SkillId;
    // One group for each grade, compared as text, so the number format counts too. Bombing has two
    // numbers a grade, 30 and 13 at the first.
    const std::pair<SkillId, std::string_view> cases[] = {
        {Reloading, "25, 50, 75, 100, 187.5"},
        {MaxHp, "25, 50, 75, 100, 285"},
        {RateGradePassiveSkill, "25, 50, 75, 100, 187.5"},
        {DamageGradePassiveSkill, "10, 20, 30, 40, 75"},
        {Armor, "10, 20, 30, 40, 70"},
        {Dodge, "10, 20, 30, 40, 70"},
        {Regeneration, "1 2, 2 2, 3 2, 4 2, 7 2"},
        {Vampiric, "10 5, 12 6, 13 8, 14 9, 16 16"},
        {DamageAura, "5 3, 10 4, 15 5, 20 6, 25 9"},
        {Bombing, "30 13, 40 12, 50 11, 60 10, 140 4.5"},
        {Revenge, "1000, 2000, 3000, 4000, 7000"},
        {HitBackByForce, "11 40, 10 80, 9 120, 8 160, 3.5 280"},
        {MeleeFight, "30, 230, 430, 630, 11830"},
        {VictimKill, "10, 15, 20, 25, 40"},
        {StunOnGloryKill, "200 3, 300 4, 400 5, 500 6, 800 7"},
        {StunOnReloading, "10 1, 20 2, 30 3, 40 4, 70 5"},
        {GrenadeDrop, "25 4.5, 33 3.88, 40 3.25, 48 2.62, 81 2"},
        {SlowHit, "20 1, 36 1.5, 49 2, 60 2.5, 84 5"},
        {HeadShotHit, "25 200, 25 300, 25 400, 25 500, 25 800"},
        {PassiveHitSkill, "0.5, 1, 1.5, 2, 3.5"},
        {FireChance, "10 20, 20 28, 30 35, 40 42, 80 80"},
        {BurnFlame, "20 5, 28 5, 35 5, 42 5, 80 5"},
        {BombHit, "20, 50, 100, 170, 500"},
        {ShockHit, "1, 1.5, 2, 2.5, 4"},
        {ShortGunMoveBack, "3.5, 4.5, 5.5, 6.5, 9.5"},
        {Fiver, "4, 6, 8, 10, 12"},
        {DoubleShotChance, "15, 30, 45, 60, 100"},
        {ShortGunHeadOffChance, "20, 30, 40, 50, 60"},
        {SawTargetsCount, "2, 3, 4, 5, 8"},
        {SawHeadOffChance, "12, 14, 16, 18, 20"},
        {CreateGunDrone, "1, 2, 3, 4, 6"},
        {Heal, "50, 50"},
    };
    const SkillTable table = SkillManager::SkillsArray(Data(), true, HeroId::Hero1);
    for (const auto& [id, numbers] : cases)
        EXPECT_EQ(NumbersOf(*table.At(id)), numbers) << EnumName(id);
    EXPECT_EQ(NumbersOf(*MakeBonus(DevilContract)), "2 50");
    EXPECT_EQ(NumbersOf(*MakeBonus(FiverBonus)), "10");
}

TEST_F(Skills, OnlyTheTopGradeCarriesTheTopBonuses) {
    using enum SkillId;
    const SkillTable table = SkillManager::SkillsArray(Data(), true, HeroId::Hero1);
    const std::tuple<SkillId, int, int, int> cases[] = {
        {Damage, 0, 0, 0}, {Damage, 4, 0, 0}, {Damage, 5, 2, 1}, {Heal, 1, 0, 0}, {Heal, 2, 2, 1}};
    for (const auto& [id, level, maxBonus, oneIfMax] : cases) {
        Skill& skill = *table.At(id);
        // Set directly rather than through Grade(), so no run is needed. Heal reaches its top at
        // 2, Damage at 5.
        skill.Level = level;
        EXPECT_EQ(skill.MaxBonus(), maxBonus) << EnumName(id) << level;
        EXPECT_EQ(skill.OneIfMax(), oneIfMax) << EnumName(id) << level;
    }
}

TEST_F(Skills, EachDegradeTakesBackWhatItsGradeGave) {
    StartLevel();
    for (const auto& [id, skill] : Manager().Skills()) {
        std::vector<std::vector<size_t>> before;
        // before[n] is the run as it stood at level n, given a skill that starts at 0. With five
        // grades it holds 0 to 4, and the first DeGrade() must restore before[4].
        for (; skill->CanGrade(); skill->Grade())
            before.push_back(RunState());
        while (skill->Level > 0) {
            skill->DeGrade();
            EXPECT_EQ(RunState(), before[skill->Level]) << EnumName(id) << " " << skill->Level;
        }
    }
}

TEST_F(Skills, CommandsOfOneClassRunSideBySideAndAreReplacedNotStacked) {
    StartLevel();
    Choose(SkillId::Armor);
    Choose(SkillId::Dodge);
    Choose(SkillId::Armor);
    Manager().GetSkill(SkillId::Dodge)->DeGrade();
    Choose(SkillId::Damage);
    Hero().SetDamage(50);
    // Armor at its second grade takes off 20 percent, so 50 becomes 40 and 100 health falls to 60.
    // With the first grade still added to it, 65 would be left.
    EXPECT_EQ(HeroHealth().Hp(), 60);
}

TEST_F(Skills, TheContractTradesHealthForLevelsUpToTheEndOfTheTable) {
    StartLevel();
    Hero().SetDamage(20);
    const auto& levelUps = Hear<EventLevelUp>();
    const std::shared_ptr<Skill> contract = MakeBonus(SkillId::DevilContract);
    contract->Grade();
    EXPECT_EQ(levelUps.size(), 2);
    // The blow leaves 80 and the contract takes half of that. Half of full health would have left
    // 30.
    EXPECT_EQ(HeroHealth().Hp(), 40);

    const int last = static_cast<int>(Data().StaticData().LevelXp.size());
    // XpToNextLevel(n) covers n + 1 levels. The hero is at level 2 by now, so last - 3 more make
    // last - 1, and the next two contracts find a single level left between them.
    RunData().AddXp(RunData().XpToNextLevel(last - 4));
    ASSERT_EQ(RunData().Level(), last - 1);
    contract->Grade();
    contract->Grade();
    EXPECT_EQ(RunData().Level(), last);
}

TEST_F(Skills, HealRestoresHalfOfFullHealth) {
    StartLevel();
    Hero().SetDamage(70);
    Choose(SkillId::Heal);
    // 30 left plus 50. Half of the missing 70 would have given 65.
    EXPECT_EQ(HeroHealth().Hp(), 80);
}

TEST_F(Skills, ASecondBonusFeverReplacesTheFirst) {
    StartLevel();
    const std::shared_ptr<Skill> fever = MakeBonus(SkillId::FiverBonus);
    for (int time = 0; time < 2; ++time) {
        fever->Grade();
        Run(6);
    }
    // At 12 seconds the first ten-second fever would be over, while the second, begun at 6, lasts
    // to 16. A rate of 2 shows that they neither multiply nor end together.
    EXPECT_FLOAT_EQ(Hero().RateBonus(), 2);
    EXPECT_FLOAT_EQ(Hero().NormalizedSpeed(), 1.3f);
    Run(4.1f);
    EXPECT_FLOAT_EQ(Hero().RateBonus(), 1);
}

} // namespace
} // namespace game
