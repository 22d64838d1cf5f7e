/*
 * Checks the rules that turn authored settings into the values the game reads: generated tables,
 * levels and days beyond the authored ones, fallbacks and validation messages. A test writes a
 * small piece of YAML, reads it as the settings type through Author and asks for values at and
 * past the edges. Since the assets are called sample, that name appears in the expected messages.
 */
#include "engine/render/sprite.h"
#include "game/data/record/save_records.h"
#include "game/data/settings/static_data.h"
#include "game/data/settings/visual_static_data.h"
#include "support/game_test.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class SettingsRules : public GameTest {
protected:
    /// Settings named "sample".
    template <class T>
    Asset<T> Author(std::string_view yaml) {
        // The text is wrapped as the body of a key named sample, so callers pass fields without
        // the outer braces.
        return ReadAs<Asset<T>>(ParseYaml(fmt::format("sample: {{{}}}", yaml), "sample").At("sample"));
    }
};

TEST_F(SettingsRules, AGunsTablesGrowFromStartAndStepAndItsSkillsComeInTurn) {
    using enum SkillId;
    const auto gun = Author<GunSettings>(R"(_parametersToGenerate: {Damage: {Start: 100, Step: 2.5}},
        _skillsToGenerate: [Armor, Dodge, Magnet, Poison], NewSkills: {Level3: [Ammo, Rate], Level1: [Range]})");
    // Values are cut down, not rounded: 102.5 gives 102 and 107.5 gives 107. Level 50 takes the
    // last entry, 100 + 19 * 2.5 = 147.5, which gives 147.
    EXPECT_THAT(std::span(gun->Parameters.At(GunParameterId::Damage)).first(5), ElementsAre(100, 102, 105, 107, 110));
    EXPECT_EQ(gun->GetValue(GunParameterId::Damage, static_cast<Level>(50)), 147);
    // Five levels deal out four skills in turn, so the fifth comes back to Armor. It rises to
    // Level2 and moves to the end of the list.
    EXPECT_THAT(gun->GetStartSkills(Level::Level5),
                ElementsAre(SkillLevel{Dodge}, SkillLevel{Magnet}, SkillLevel{Poison},
                            SkillLevel{Armor, LevelOfSkill::Level2}));
    // NewSkills add up from the first level to the one asked for, in order of level and not in the
    // order written.
    EXPECT_THAT(gun->AllSkills(Level::Level2), ElementsAre(Range));
    EXPECT_THAT(gun->AllSkills(Level::Level3), ElementsAre(Range, Ammo, Rate));

    EXPECT_EQ(gun->GetValue(GunParameterId::Ammo, Level::Level1), 0);
    EXPECT_EQ(TakeErrors(), "No Gun Parameter Ammo in GunSettings sample\n");
    // Three skills are too few for the turn, and no start skills are generated.
    EXPECT_TRUE(Author<GunSettings>("_skillsToGenerate: [Armor, Dodge, Magnet]")->StartSkills.empty());
}

TEST_F(SettingsRules, EachKindTakesALevelBeyondItsListInItsOwnWay) {
    EXPECT_EQ(Author<HeroItemSettings>("Parameters: {Hp: [1, 2]}")->GetValue(PlayerParameterId::Hp, Level::Level20), 2);
    // This must be checked before the next line, which logs the very text that is ruled out here.
    EXPECT_THAT(Logged(), testing::Not(HasSubstr("Data error!")));
    EXPECT_EQ(Author<HeroSettings>("Parameters: {Hp: [1, 2]}")->GetValue(PlayerParameterId::Hp, Level::Level20), 2);
    EXPECT_THAT(Logged(), HasSubstr("Data error! Param Hp"));
    EXPECT_EQ(Author<GunGradeSettings>("Parameters: {Rate: [1, 2]}")->GetValue(GunParameterId::Rate, Level::Level20),
              2);
    // The three kinds return the last value, 2, but differ in what they report: items nothing,
    // heroes a log line, attachments an error. The grade number in it is counted from 0, so
    // Level20 is 19.
    EXPECT_EQ(TakeErrors(), "Data error! Param Rate grade num = 19 for sample\n");
}

TEST_F(SettingsRules, DaysPastTheAuthoredOnesAreGeneratedOnceWithMoreEnemies) {
    const auto map = Author<Map>(R"(_levels: [{Waves: []}, {Waves: [
        {Enemys: [{EnemyTypeId: Simple, Count: 20, Time: 1.5}, {Count: 3, Time: 2}], BossId: Venom, Duration: 45},
        {WaveTypeId: Bonus, MaxEnemyOnScreen: 10, MinEnemyOnScreen: 29, Enemys: [{EnemyTypeId: Fast, Count: 20, Time: 1}]}]}])");
    const BalanceForLevel& day = map->BalanceForLevel(4);
    // Wave numbers are held within the list: -1 gives the first wave, and 9 below gives the last.
    const BalanceWave& wave = day.Wave(-1);
    EXPECT_EQ(std::pair(wave.MaxEnemyOnScreen, wave.MinEnemyOnScreen), std::pair(130, 12));
    // The 20 enemies become 26, while the entry without a type is a pause and keeps its 3, which
    // makes 29. The time between enemies shrinks so that the total stays at 30 seconds: 30 / 26 is
    // about 1.1538.
    EXPECT_EQ(wave.MaxCountOfEnemy(), 26);
    EXPECT_EQ(wave.EnemiesCountWithPauses(), 29);
    EXPECT_NEAR(wave.Time(25), 1.1538f, 1e-4);
    // Index 26 is the first pause after the enemies 0 to 25, and its 2 seconds are not scaled.
    // Index 29 is past the end and gives 0.
    EXPECT_EQ(std::pair(wave.EnemyTypeId(26), wave.Time(26)), std::pair(EnemyTypeId::NotSet, 2.0f));
    EXPECT_EQ(wave.Time(29), 0);
    EXPECT_EQ(std::pair(wave.BossId, wave.Duration), std::pair(EnemyTypeId::Venom, 45));

    const BalanceWave& bonus = day.Wave(9);
    // A bonus wave keeps its 20 enemies. Its screen limits still change, from 10 and 29 to 50 and
    // 30.
    EXPECT_EQ(std::tuple(bonus.MaxCountOfEnemy(), bonus.MaxEnemyOnScreen, bonus.MinEnemyOnScreen),
              std::tuple(20, 50, 30));
    EXPECT_EQ(map->BalanceForLevel(40).Wave(0).MaxEnemyOnScreen, 150);
    // The growth stops at some day, so a huge day number gives the same count as 10,001 and cannot
    // overflow it.
    EXPECT_EQ(map->BalanceForLevel(INT_MAX).Wave(0).MaxCountOfEnemy(),
              map->BalanceForLevel(10'001).Wave(0).MaxCountOfEnemy());
    // The same object comes back although other days were generated in between. The storage for
    // generated days must therefore not move its elements, since callers hold references to them.
    EXPECT_EQ(&map->BalanceForLevel(4), &day);
}

TEST_F(SettingsRules, LaterDaysCircleByTheirOwnNumberAndAlternateTheLastQuests) {
    const auto map = Author<Map>(R"(_levels: [{}, {}], _quests: [{}, {}, {}],
        _circle: [{Waves: [{Duration: 10}]}, {Waves: [{Duration: 11}]}, {Waves: [{Duration: 12}]}])");
    // Day 7 of a circle of three is 7 % 3 = 1, which lasts 11. Counting from the end of the two
    // authored days would give (7 - 2) % 3 = 2 and 12.
    EXPECT_EQ(map->BalanceForLevel(7).Wave(0).Duration, 11);
    EXPECT_EQ(map->Quest(7), map->Quest(1));
    EXPECT_EQ(map->Quest(8), map->Quest(2));
    // Without this the two equalities above would also hold if one quest were returned for both
    // days.
    EXPECT_NE(map->Quest(1), map->Quest(2));
    EXPECT_EQ(Author<Map>("")->Quest(0), nullptr);
}

TEST_F(SettingsRules, AWaveCanBeAHarderCopyOfAnother) {
    const auto day = Author<BalanceForLevel>(R"(Waves: [&first {Enemys: [{EnemyTypeId: Fat, Count: 10, Time: 9}]},
        {_generateFrom: *first, _hardValue: 1.5}, {_generateFrom: *first, _hardValue: 0}])");
    // 10 * 1.5 gives 15. A factor of 0 still leaves one enemy, so a wave is not empty.
    EXPECT_EQ(day->Wave(1).MaxCountOfEnemy(), 15);
    EXPECT_EQ(day->Wave(2).MaxCountOfEnemy(), 1);
    // The harder copy lasts as long as its source: 10 enemies at 9 seconds make 90, and the 15
    // share the same minute and a half.
    EXPECT_EQ(day->Wave(1).GenerationTime(), "01.30");
}

TEST_F(SettingsRules, TheRootsTablesHoldTheirIndicesWithinRange) {
    const auto root = Author<StaticData>(R"(_reviveCost: [1, 2, 3], _gunLevelUpPriceStart: 801,
        _rewards: [[], [[], [{class: GoldAble}]]],
        _chestRewards: {AdsChest: {_isCircle: true, _rewards: &three [{}, {Items: [{class: GoldAble}]}, {}]},
                        DailyChest: {_rewards: *three}})");
    // The steps between levels grow by 5: 10, 15, 20, 25.
    EXPECT_THAT(std::span(root->LevelXp).first(5), ElementsAre(10, 20, 35, 55, 80));
    EXPECT_EQ(root->LevelXp.size(), 99u);
    // Indices outside these tables take the nearest entry: cost 3 of three is the last, and level
    // -1 needs as many parts as the first.
    EXPECT_EQ(root->ReviveCost(3), 3);
    EXPECT_EQ(root->PartsToLevelUp(static_cast<Level>(-1)), 2);
    EXPECT_EQ(root->GradeCost(GunSave()), 801);
    // An attachment costs half as much as a gun, cut down: 801 / 2 gives 400.
    EXPECT_EQ(root->GradeCost(GunGradeSave()), 400);
    // Day 9 is held to the last authored day, but the second index is not held to its list: 2 is
    // past the end and gives no prizes.
    EXPECT_EQ(root->Rewards(9, 1).size(), 1u);
    EXPECT_THAT(root->Rewards(9, 2), IsEmpty());
    // Both chests share the same three rewards. The circular one takes 4 % 3 = 1, which has the
    // item; the other does not come round and gives nothing.
    EXPECT_EQ(root->ChestReward(RewardChestTypeId::AdsChest, 4).size(), 1u);
    EXPECT_THAT(root->ChestReward(RewardChestTypeId::DailyChest, 4), IsEmpty());
    EXPECT_EQ(root->Map(MapId::Map7), nullptr);
    EXPECT_THAT(Logged(), HasSubstr("No Map id Map7 in StaticData SO sample"));
}

TEST_F(SettingsRules, ValidationNamesEachGap) {
    // Validation reports the gaps it finds one after another and does not stop at the first, so
    // the messages of both assets can be compared as one text, in order.
    Author<StaticData>("_chestRewards: {AdsChest: null}, _maps: {Map2: null}, _dailyPrizes: [[null]]")->Validate();
    Author<VisualStaticData>("_gunMeshes: {AK: {}, Bat: {Normal: shapes#Quad}}, _enemyMeshes: {Fat: []}")->Validate();
    EXPECT_EQ(TakeErrors(),
              "No reward list for AdsChest chest\nNo map for Map2\n"
              "Need fix for week prizes in StaticData SO sample\nNo prize for day 0 in StaticData SO sample\n"
              "No gunMesh for AK\nLowPoly mesh for Bat == null\nNo enemyMeshes for Fat\n");
}

TEST_F(SettingsRules, TheCatalogueFallsBackWhereItCan) {
    const auto catalogue = Author<VisualStaticData>("_mapIcons: {Map1: sprites/logo}, _iconsColors: {0: red, 1: blue}");
    // Map5 has no icon and takes that of Map1.
    EXPECT_EQ(catalogue->Icon(MapId::Map5).Path(), "sprites/logo");
    // Skill levels are held to the two colours given: 7 takes the last and -1 the first. A rarity
    // without a colour gets a light grey.
    EXPECT_EQ(catalogue->ColorBySkillLevel(7), Color::Blue);
    EXPECT_EQ(catalogue->ColorBySkillLevel(-1), Color::Red);
    EXPECT_EQ(catalogue->ColorByRarity(RarityId::Epic), (Color{0.8f, 0.8f, 0.8f}));
    EXPECT_FALSE(catalogue->Enemy(EnemyTypeId::Fat));
    EXPECT_THAT(Logged(), HasSubstr("No enemy id Fat in VisualStaticData SO sample"));
}

} // namespace
} // namespace game
