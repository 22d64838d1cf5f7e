/*
 * Starts the game's real data and holds it against rules that other code takes for granted, from
 * names and icons to hero health, start kits, the prizes of map days and the ids of the games
 * service. The fixture loads the data in its constructor, so a test body can read `Data()`,
 * `Visuals()` and `Root()` at once. Most tests walk whole enums through `All`, which brings a
 * newly added member under test by itself. Many failure messages carry the id, or the place in the
 * settings where the gap is to be filled.
 */
#include "engine/content/content_files.h"
#include "game/data/data_manager.h"
#include "game/data/settings/shop_content.h"
#include "game/data/visual_data_manager.h"
#include "game/foundation/localization/localization_manager.h"
#include "game/hero/health/health_bar.h"
#include "game/skills/skill_manager.h"
#include "game/ui/level/offers/ads_bonus_menu.h"
#include "support/game/gun_test.h"

#include <set>

// Rules that the settings must keep, because the code relies on them without asking.
namespace game {
namespace {

/// Every member but the one that stands for nothing.
template <class Id>
std::vector<Id> All() {
    std::vector<Id> ids = EnumValues<Id>();
    // Settled for each enum at compile time, so an enum without a `None` member compiles too and
    // keeps all its values. An empty member of another name, such as `NotSet` or `Default`, stays
    // in the list, and the tests concerned let it pass themselves.
    if constexpr (requires { Id::None; })
        std::erase(ids, Id::None);
    return ids;
}

/// Where the prizes of a map's day are written: a day before the map's `DaysToUnlockNextMap` has its own entry in the
/// days' prizes, and every later day takes the map's `_circlePrizes`.
std::string WherePrizesAre(MapId map, int day) {
    // With a `DaysToUnlockNextMap` of 5, days 0 to 4 have entries of their own and day 5 is the
    // first to point at `_circlePrizes`. The entry under `_maps` is only text that names the map's
    // settings file, hence the lookup in two steps.
    if (day >= Data().StaticData().Map(map)->DaysToUnlockNextMap)
        return WhereIsWritten(ContentFiles::Yaml("settings/game").Find("_maps")->Find(EnumName(map))->Text(),
                              {"_circlePrizes"});
    const Node& days = *ContentFiles::Yaml("settings/prizes/days").Find("_rewards");
    // The index of this map's day in the single `_rewards` list. An index past the end has no item
    // to point at, so the place of the list itself is given instead.
    const int run = Data().LevelsDataManager().GetMapLevelDay(map, day);
    return run < std::ssize(days.Items()) ? days.Items()[run].Where().ToString()
                                          : WhereIsWritten("settings/prizes/days", {"_rewards"});
}

class SettingsContent : public GameTest {
protected:
    SettingsContent() { StartData(); }

    static const StaticData& Root() { return Data().StaticData(); }

    template <class... Id>
    static void ExpectNamesAndIcons() {
        const auto expect = [](auto ids) {
            for (const auto id : ids) {
                EXPECT_NE(LocalizedName(id), "");
                EXPECT_TRUE(Visuals().Icon(id)) << EnumName(id);
            }
        };
        (expect(All<Id>()), ...);
    }

    // Looks at what `CheckRandomPrizes` makes of the list, not at the list as authored. A null
    // prize ends only this helper, since a fatal assertion returns from the function that holds
    // it; the calling test goes on.
    static void ExpectGrantable(const PrizeList& prizes) {
        for (const std::shared_ptr<CountAble>& prize : Data().PrizeManager().CheckRandomPrizes(prizes)) {
            ASSERT_TRUE(prize);
            EXPECT_GT(prize->Count, 0);
            const auto* money = dynamic_cast<const GoldAble*>(prize.get());
            // The cast gives null for a prize that is no `GoldAble`, and such a prize passes.
            // Among currencies, tickets must not be granted.
            EXPECT_FALSE(money && money->Id == CurrencyId::Tickets);
        }
    }
};

TEST_F(SettingsContent, WhatThePlayerCanOwnHasANameAndAnIcon) {
    ExpectNamesAndIcons<GunId, GunGradeId, HeroItemId, CurrencyId, GunParameterId, PlayerParameterId>();
}

TEST_F(SettingsContent, EverySkillOnOfferHasANameDescriptionsAndAnIconOfItsOwnInEveryLanguage) {
    // Keyed by id, so that a skill which both sources offer is visited once. On a second visit it
    // would find its own icon already taken and fail as its own double.
    OrderedMap<SkillId, std::shared_ptr<Skill>> skills;
    for (const std::shared_ptr<Skill>& bonus : AdsBonusMenu::BonusSkills())
        skills[bonus->Id] = bonus;
    for (const auto& [id, skill] : SkillManager::SkillsArray(Data(), true, HeroId::Hero1))
        skills[id] = skill;

    std::map<std::string, SkillId, std::less<>> icons;
    for (const auto& [id, skill] : skills) {
        const Asset<Sprite> icon = Visuals().Icon(id);
        ASSERT_TRUE(icon) << EnumName(id);
        // `emplace` leaves the first owner of a path in place, so when the path is taken `other`
        // is the skill that already shows this icon.
        const auto [other, isNew] = icons.emplace(icon.Path(), id);
        EXPECT_TRUE(isNew) << EnumName(id) << " looks like " << EnumName(other->second);
        for (const SystemLanguage language : LocalizationManager::Languages()) {
            LocalizationManager::SetLanguage(language);
            EXPECT_NE(skill->GetName(), "") << EnumName(id) << " in " << EnumName(language);
            // Levels count from 1 here and include the top: a `MaxCount` of 3 asks for the
            // descriptions of levels 1, 2 and 3.
            for (int level = 1; level <= skill->MaxCount(); ++level) {
                const std::string description = skill->GetDescription(id, level);
                EXPECT_NE(description, "") << EnumName(id) << " in " << EnumName(language);
                // A brace that is still in the finished description is a placeholder that got no
                // value.
                EXPECT_THAT(description, testing::Not(testing::HasSubstr("{"))) << EnumName(id);
            }
        }
    }
}

// The rest of what the catalogue keys icons by; a missing one logs an error.
TEST_F(SettingsContent, EveryIdThatIsShownHasAnIcon) {
    const auto expect = [](auto ids) {
        // Compared by name because the lambda serves many enums: `Id::NotSet` would not compile
        // for one that lacks it, while a name that never occurs does no harm.
        for (const auto id : ids)
            EXPECT_TRUE(EnumName(id) == "NotSet" || Visuals().Icon(id)) << EnumName(id);
    };
    expect(All<SkillId>());
    expect(All<MapId>());
    expect(All<EnemyTypeId>());
    expect(All<RewardChestTypeId>());
    expect(All<PrizeId>());
    expect(All<HeroItemSlotId>());
    expect(All<GunGradeSlotId>());
    expect(All<QuestIconTypeId>());
    expect(All<WaveTypeId>());
    expect(All<GoldPackId>());
    expect(All<EnergyPackId>());
}

TEST_F(SettingsContent, NoAttachmentsMakeAGunUnableToFire) {
    for (const GunId id : All<GunId>())
        for (const std::string& fault : NumbersThatStopItFiring(id))
            ADD_FAILURE() << fault;
}

// The settings give a hero its health when a level starts; until then the bar must neither show a wound nor more than
// any hero can have.
TEST_F(SettingsContent, AHeroTemplateStartsAtFullHealthThatNoHeroFallsShortOf) {
    // A hero has a range of Hp values, and the least value of the least hero counts. Heroes with
    // 100 to 120 and 80 to 110 give 80, so no template may have a `MaxHp` above 80. Each range
    // needs at least one value, as `std::ranges::min` requires.
    int lowest = std::numeric_limits<int>::max();
    for (const HeroId id : All<HeroId>())
        lowest = std::min(lowest, std::ranges::min(Root().HeroSettings(id)->Parameters.At(PlayerParameterId::Hp)));
    for (const HeroId id : All<HeroId>()) {
        const SceneObject& hero = Asset<Prototype>(Visuals().Hero(id).Path())->Root();
        const HealthBar& bar = *hero.GetComponent<HealthBar>();
        EXPECT_EQ(bar.Hp(), bar.MaxHp()) << Visuals().Hero(id).Path() << ".yaml: HealthBar";
        EXPECT_LE(bar.MaxHp(), lowest) << Visuals().Hero(id).Path() << ".yaml: HealthBar, above the least Hp in "
                                       << WhereIsWritten("settings/equipment/heroes", {});
    }
}

// Sums, for each skill, the best that every place of the kit can bring, and compares the sum with
// the top grade. Settings that share a place count by their largest figure and not by their sum:
// guns that bring 1 and 2 grades, with one item slot that brings 1, make 2 + 1 = 3.
TEST_F(SettingsContent, NoStartKitHealsOrTakesASkillPastItsTop) {
    // The most grades of each skill that one place of the kit can bring.
    std::map<SkillId, std::map<std::string, int>> most;
    const auto count = [&](const std::string& place, const auto& settings) {
        for (const auto& [level, skills] : settings.StartSkills)
            for (const SkillLevel& skill : skills)
                most[skill.SkillId][place] = std::max(most[skill.SkillId][place], skill.Grades());
    };
    for (const HeroId id : All<HeroId>())
        count("hero", *Root().HeroSettings(id));
    for (const GunId id : All<GunId>())
        count("gun", *Root().GunSettings(id));
    for (const GunGradeId id : All<GunGradeId>())
        count(EnumName(Root().GradeSettings(id)->SlotId), *Root().GradeSettings(id));
    for (const HeroItemId id : All<HeroItemId>())
        count(EnumName(Root().HeroItem(id)->SlotId), *Root().HeroItem(id));

    // A skill enters `most` as soon as some kit names it, even with no grades, so this bars `Heal`
    // from every start kit.
    EXPECT_FALSE(most.contains(SkillId::Heal));
    for (const auto& [skill, places] : most) {
        int total = 0;
        for (const auto& [place, grades] : places)
            total += grades;
        EXPECT_LE(total, Root().GradeMaxCount()) << EnumName(skill);
    }
}

TEST_F(SettingsContent, EveryMapHasDaysThatEndInABonusWaveAndPayForEachWave) {
    // Each map id has to be listed exactly once. The order is free, except that `Survival` comes
    // last.
    EXPECT_THAT(Root().MapsIds(), testing::UnorderedElementsAreArray(All<MapId>()));
    EXPECT_EQ(Root().MapsIds().back(), MapId::Survival);
    constexpr int GeneratedDays = 10;
    std::set<std::string> unpaid; // Days alike share their prizes, so each gap is reported once.
    for (const MapId id : Root().MapsIds()) {
        const Map& map = *Root().Map(id);
        EXPECT_NE(LocalizedName(id), "");
        // Goes on past the authored days: with 30 of them, days 0 to 39 are checked.
        for (int day = 0; day < map.AuthoredDays() + GeneratedDays; ++day) {
            SCOPED_TRACE(fmt::format("{} day {}", id, day));
            const std::vector<BalanceWave>& waves = map.BalanceForLevel(day).Waves;
            // Has to be fatal, because `back()` on an empty list is undefined.
            ASSERT_FALSE(waves.empty());
            EXPECT_EQ(waves.back().WaveTypeId, WaveTypeId::Bonus);
            for (const BalanceWave& wave : waves)
                EXPECT_THAT(wave.Enemys, testing::Each(testing::Field(&BalancePack::Count, testing::Gt(0))));
            ExpectGrantable(Data().PrizeManager().Prizes(id, day, false));
            for (int wave = 0; wave < std::ssize(waves); ++wave)
                if (Data().PrizeManager().Prizes(id, day, wave, false).empty())
                    unpaid.insert(fmt::format("{}: nothing for wave {} of {}, where each wave needs a list",
                                              WherePrizesAre(id, day), wave, waves.size()));
        }
    }
    // Reported after the loops, outside the trace of a single day, since one gap can stand for
    // many days.
    for (const std::string& gap : unpaid)
        ADD_FAILURE() << gap;
}

TEST_F(SettingsContent, EveryChestGivesSomethingEvenToANewPlayer) {
    for (const RewardChestTypeId chest : All<RewardChestTypeId>())
        for (int opening = 0; opening < 20; ++opening) {
            // The number of the opening is passed on, so the first twenty openings of each chest
            // are covered, starting with 0.
            const PrizeList prizes = Root().ChestReward(chest, opening);
            EXPECT_FALSE(prizes.empty()) << EnumName(chest);
            ExpectGrantable(prizes);
        }
    // Read after the loops, when the rewards have had their chance to log. The string has to
    // follow the wording of the logged message, or this check no longer sees it.
    EXPECT_THAT(Logged(), testing::Not(testing::HasSubstr("SomeThing wrong here")));
    for (const ShopChestItem& sold : Asset<ShopContent>("settings/shop")->ChestPackItems())
        EXPECT_NE(sold.Id, RewardChestTypeId::None);
}

TEST_F(SettingsContent, TheGamesServiceKnowsEveryAchievementAndLeaderboard) {
    for (const AchievementId id : All<AchievementId>())
        EXPECT_TRUE(id == AchievementId::Default || !Root().GameSocialData().GetAchievementId(id).empty());
    // Compares two truths and so works both ways: `NotSet` must have no id, and every other board
    // must have one.
    for (const LeaderboardId id : All<LeaderboardId>())
        EXPECT_EQ(Root().GameSocialData().GetLeaderboardId(id).empty(), id == LeaderboardId::NotSet) << EnumName(id);
}

} // namespace
} // namespace game
