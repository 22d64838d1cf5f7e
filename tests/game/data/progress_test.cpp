/*
 * Checks the managers that change the player's record outside a level: guns, attachments, items,
 * currencies, energy, daily prizes, map progress and prize draws. The fixture loads the data
 * before the test body runs. The tests then act through the managers and look at the outcome
 * through their getters, through Drive scripts that read the record, and through the log. Time is
 * simulated, so a test that lets time pass restarts, moves the calendar and loads again, in that
 * order.
 */
#include "drive/driver.h"
#include "game/data/data_manager.h"
#include "game/data/settings/shop_content.h"
#include "game/foundation/events/events.h"
#include "game/services/tasks/achievements_manager.h"
#include "support/game_test.h"

namespace game {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class Progress : public GameTest {
protected:
    Progress() { StartData(); }

    /// Quits, and comes back that much later.
    void ComeBackAfter(TimeSpan absence) {
        // The calendar moves while nothing is loaded, so the absence is first met by the code that
        // reads the stored dates.
        Restart();
        Calendar::Shift(absence);
        StartData();
    }

    /// How often the manager announces a change, and so saves, during `work`.
    static int Saves(BaseDataManager& manager, const std::function<void()>& work) {
        int count = 0;
        // The handler refers to the local count, so it is subscribed under a local owner and not
        // under Forever().
        const Trackable owner;
        manager.EventDataChanged.Add(&owner, [&] { ++count; });
        work();
        return count;
    }

    static GunDataManager& Guns() { return Data().GunDataManager(); }
    static GradesDataManager& Grades() { return Data().GradesDataManager(); }
    static ItemsDataManager& Items() { return Data().ItemsDataManager(); }
    static ResourceDataManager& Wallet() { return Data().ResourceDataManager(); }
    static DailyChestDataManager& Daily() { return Data().DailyChestDataManager(); }
};

// A first run has the coins but too few parts. Three parts are added, and the grade takes 200 of
// the 4000 coins and leaves one part. Payment and level-up are separate calls, and the parts go in
// LevelUp, as the second half shows without a payment.
TEST_F(Progress, AnUpgradeNeedsPartsCoinsAndANextLevel) {
    GunSave& pistol = *Guns().Gun();
    EXPECT_FALSE(Wallet().IsCanGrade(pistol));
    Guns().AddGun(GunId::Pistol, 3);
    ASSERT_TRUE(Wallet().IsCanGrade(pistol));
    Wallet().PayForGrade(pistol);
    Guns().LevelUp(pistol);
    Drive(R"(expect /record/Gold == 3800
             expect /record/Progress == 0
             expect /record/Guns/10 == {"Level":1,"Parts":1,"Id":10,"GradeIds":[]})");

    // With parts and coins in plenty, the last level alone makes IsCanGrade refuse. LevelUp holds
    // the level at Level20 but still takes parts, so IsCanGrade has to be asked first.
    pistol.Level = Level::Level20;
    pistol.Parts = 1000;
    Wallet().AddSC(1000000, "");
    EXPECT_FALSE(Wallet().IsCanGrade(pistol));
    Guns().LevelUp(pistol);
    EXPECT_EQ(pistol.Level, Level::Level20);
    EXPECT_LT(pistol.Parts, 1000);
}

TEST_F(Progress, AnAttachmentMovesBetweenGunsInOneSaveAndCountsInTheirValues) {
    Guns().AddGun(GunId::AK, 1);
    GunSave& pistol = *Guns().Gun();
    GunSave& rifle = *Guns().GunSave(GunId::AK);
    // AddGunGrade runs before the counting starts, so the number returned covers the equipping
    // alone.
    const auto equip = [](GunGradeId grade, GunSave& gun) {
        Grades().AddGunGrade(grade, 1);
        return Saves(Grades(), [&] { Grades().EquipGunGrade(*Grades().GunGradeSave(grade), gun); });
    };
    // Read while the rifle is bare, as the base to which the range of Aim is added below.
    const int bareRange = Data().GetGunValue(GunId::AK, GunParameterId::Range);
    equip(GunGradeId::Aim, pistol);
    equip(GunGradeId::SniperBig, rifle);

    // Aim is on the pistol and SniperBig on the rifle. One call takes Aim off the pistol and puts
    // it in place of SniperBig, and it must go out as a single save, so that no stored record has
    // Aim on both guns.
    EXPECT_EQ(equip(GunGradeId::Aim, rifle), 1);
    // A gun without the slot is left as it was: the refusal is logged and nothing is saved.
    EXPECT_EQ(equip(GunGradeId::ButtAkm, pistol), 0);
    EXPECT_THAT(Logged(), HasSubstr("No slot Butt in Pistol"));
    EXPECT_THAT(pistol.GradeIds, IsEmpty());
    EXPECT_THAT(rifle.GradeIds, ElementsAre(GunGradeId::Aim));
    EXPECT_EQ(Data().GetGunValue(GunId::AK, GunParameterId::Range),
              bareRange + Grades().GradeSettings(GunGradeId::Aim)->GetValue(GunParameterId::Range, Level::Level1));
    // SniperBig was on this gun a moment ago, so it is refused because its place is taken, not
    // because it does not fit.
    EXPECT_FALSE(Guns().IsCanEquipGunGrade(GunId::AK, GunGradeId::SniperBig));
    EXPECT_TRUE(Guns().IsCanEquipGunGrade());
}

// HeadHelmet and HeadRiotCop share a slot. The worn list goes from HeadHelmet, Boots1 to Boots1,
// HeadRiotCop: the old item is removed and the new one goes to the end, both in one save.
TEST_F(Progress, AnItemTakesThePlaceOfTheOneInItsSlot) {
    for (const HeroItemId item : {HeroItemId::HeadHelmet, HeroItemId::Boots1, HeroItemId::HeadRiotCop}) {
        Items().AddHeroItem(item, 1);
        EXPECT_EQ(Saves(Items(), [item] { Items().EquipItem(item); }), 1);
    }
    const std::vector<HeroItemId>& worn = Data().HeroDataManager().HeroSave()->HeroItemIds;
    EXPECT_THAT(worn, ElementsAre(HeroItemId::Boots1, HeroItemId::HeadRiotCop));
    // HeadHelmet is still owned and not worn, but an occupied slot does not count as room for it.
    EXPECT_FALSE(Items().IsCanEquipHeroItem());
    EXPECT_EQ(Items().Meshes(worn, true).At(ClothId::Hat).Path(), "models/items/head_riot_cop#HatLowPoly");
    EXPECT_THAT(Data().HeroStartSkills(HeroId::Hero1), testing::Contains(SkillLevel{SkillId::Shield}));
}

// Two guns are tried in a row, and the gun to give back must be the one from before the first
// trial. If the second trial noted Rocket instead, the pistol would not return to the hand.
TEST_F(Progress, ATriedGunIsGivenBackEvenAfterARestart) {
    for (const GunId id : {GunId::Rocket, GunId::Saw}) {
        auto tried = std::make_shared<GunSave>();
        tried->Id = id;
        Guns().SetTestGun(tried);
    }
    Data().LevelsDataManager().SetLevelProgress(0, 0);
    ComeBackAfter(0s);
    ASSERT_TRUE(Guns().IsGunTest());
    EXPECT_THAT(Guns().GunIds(), ElementsAre(GunId::Saw));

    Guns().RemoveTestGun();
    // The pistol is the last gun in hand, so taking it off the list leaves it there. The record's
    // Guns hold the pistol alone, so the trials have left nothing among the owned guns.
    Guns().RemoveGunFromList(GunId::Pistol);
    EXPECT_THAT(Data().SaveData().Guns.Keys(), ElementsAre(GunId::Pistol));
    EXPECT_THAT(Guns().GunIds(), ElementsAre(GunId::Pistol));
}

TEST_F(Progress, TotalsStopAtTheirLimitAndEachChangeIsAnnouncedAfterItIsSaved) {
    std::vector<int> announced;
    // The record is read inside the handler, so an event sent before the total is stored would
    // fail here. Count carries the amount asked for, not the amount that fitted: 4000 plus
    // INT32_MAX stops at INT32_MAX, yet INT32_MAX is announced.
    Bus<EventGetCurrency>().Add(Forever(), [&](const EventGetCurrency& event) {
        Drive(fmt::format("expect /record/Gold == {}", Wallet().SC()));
        announced.push_back(event.Count);
    });
    Wallet().AddSC(INT32_MAX, "");
    Wallet().AddSC(-7, "");
    // Energy added this way sends no EventGetCurrency, which is why two amounts are announced and
    // not three.
    Wallet().AddCurrency(CurrencyId::Energy, 1, "");
    // Main progress is held at 100 and does not go back: 150 becomes 100, and 90 then changes
    // nothing.
    Wallet().SetMainProgress(150);
    Wallet().SetMainProgress(90);

    EXPECT_THAT(announced, ElementsAre(INT32_MAX, -7));
    EXPECT_EQ(Wallet().SC(), INT32_MAX - 7);
    EXPECT_EQ(Wallet().MainProgress(), 100);
    EXPECT_THROW(Wallet().CurrencyCount(NoMemberOf<CurrencyId>()), std::out_of_range);
}

TEST_F(Progress, EnergyFollowsTheCalendarAcrossRestarts) {
    Wallet().CheckAddEnergy();
    EXPECT_EQ(Wallet().Energy(), 30) << "what is above the ceiling stays";
    // 30 less 20 leaves 10, below the ceiling of 25, so the refill can be seen to work.
    Wallet().AddEnergy(-20);

    // The period is ten minutes. The first 9:59 add nothing and leave the stored time alone, so
    // 15:01 more make 25 minutes and two units, from 10 to 12. That check drops the odd five
    // minutes; with them, the next nine would make 14 and give a third unit.
    const std::tuple<TimeSpan, int, const char*> absences[] = {
        {9min + 59s, 10, "less than a period"}, {15min + 1s, 12, "two and a half periods"},
        {9min, 12, "the half was lost"},        {-48h, 12, "the clock set back, so that the refill is now"},
        {10min + 1s, 13, "a period later"},     {24h * 365 * 500, 25, "the ceiling"}};
    // 500 years are about 1.6e10 seconds, more than 32 bits hold, so the elapsed time needs a
    // wider type until the gain is capped.
    for (const auto& [absence, energy, why] : absences) {
        ComeBackAfter(absence);
        Wallet().CheckAddEnergy();
        EXPECT_EQ(Wallet().Energy(), energy) << why;
    }
}

TEST_F(Progress, DailyPrizesAndTimersRunOnLocalTimeThroughMidnight) {
    // 20:59 with an offset of three hours is 23:59 local time, a minute before midnight. On a
    // first run the reward is due at once and the chest eight hours later, at 07:59.
    Calendar::Simulate(*ParseDate("20270104205900"), 3h);
    EXPECT_EQ(FormatDate(Daily().NextRewardTime()), "20270104235900");
    EXPECT_EQ(FormatDate(Daily().NextChestTime()), "20270105075900");
    EXPECT_TRUE(Data().TimersDataManager().IsPassed(TimerId::ShopScPackFree));

    ComeBackAfter(0s);
    // The reward is taken at 23:59, and the timer is set for 00:29 on the next day.
    Daily().NextDayReward();
    Data().TimersDataManager().SetTimer(TimerId::ShopScPackFree, Calendar::LocalNow() + 30min);
    // Set back, the clock is earlier than the reward's time, which then counts as that moment.
    for (const auto& [absence, left, reward] : {std::tuple{2min, 28min, "20270105235900"},
                                                {-60min, 88min, "20270105230100"},
                                                {88min, 0min, "20270105230100"}}) {
        // Two minutes on it is 00:01, with 28 left. An hour back it is 23:01, with 88 left, and
        // the reward now counts as taken at 23:01. At 00:29 the timer has passed, and the reward
        // still counts from 23:01 because the corrected time was stored.
        ComeBackAfter(absence);
        EXPECT_EQ(FormatDate(Daily().NextRewardTime()), reward);
        EXPECT_EQ(FormatDate(Daily().NextChestTime()), "20270105075900");
        EXPECT_EQ(Data().TimersDataManager().TimeLeft(TimerId::ShopScPackFree), left);
        EXPECT_EQ(Data().TimersDataManager().IsPassed(TimerId::ShopScPackFree), left == 0min);
    }
}

TEST_F(Progress, TimesStoredWhileTheClockRanAheadHoldNoWaitLongerThanItsOwn) {
    constexpr auto Year = 24h * 365;
    const int freeMinutes = ShopContent::Get().ShopData().EnergyFreePackMinutes;
    // The dates are stored with the clock a year ahead and read once it is set back. Taken as they
    // stand, they would make the waits about a year longer than their periods.
    Calendar::Shift(Year);
    Wallet().CheckAddEnergy();
    Wallet().AddEnergy(-20);
    Daily().NextChestTime();
    Daily().NextDayChest();
    Daily().NextDayReward();
    Data().AchievementsManager().CheckReset();
    Data().TimersDataManager().SetTimer(TimerId::ShopEnergyPackFree,
                                        Calendar::LocalNow() + std::chrono::minutes(freeMinutes));

    ComeBackAfter(-Year);
    // This is a function and not a list because it runs again after the clock moves on, and must
    // then read both the dates and the time afresh.
    const auto waits = [&] {
        const DateTime now = Calendar::LocalNow();
        AchievementsManager& tasks = Data().AchievementsManager();
        return std::vector<std::tuple<const char*, TimeSpan, TimeSpan>>{
            {"the daily chest", Daily().NextChestTime() - now, 24h},
            {"the daily reward", Daily().NextRewardTime() - now, 24h},
            {"the daily tasks", tasks.ResetDate(false) - now, 24h},
            {"the weekly tasks", tasks.ResetDate(true) - now, 7 * 24h},
            {"the free energy", Data().TimersDataManager().TimeLeft(TimerId::ShopEnergyPackFree),
             std::chrono::minutes(freeMinutes)}};
    };
    for (const auto& [what, wait, period] : waits()) {
        EXPECT_LE(wait, period) << what;
        // The wait must also be nearly a full period: a date ahead of the clock is replaced by the
        // present time, so the wait starts over and is not cancelled.
        EXPECT_GT(wait, period - 1min) << what;
    }
    const TimeSpan refill = FromSeconds(Data().StaticData().UpdateEnergyTime());
    // Energy is measured in UTC, unlike the local times above. The inequality says that the last
    // refill is no later than now.
    EXPECT_LE(Wallet().LastUpdateEnergyTime() + refill - Calendar::UtcNow(), refill) << "the energy";
    const std::string logged = Logged();
    // Five waits and the energy make six warnings.
    EXPECT_EQ(std::ranges::count_if(Split(logged, '\n'),
                                    [](std::string_view line) { return line.find("ahead of the clock") != line.npos; }),
              std::ssize(waits()) + 1)
        << "each is said once";

    ComeBackAfter(refill + 1s);
    Wallet().CheckAddEnergy();
    EXPECT_EQ(Wallet().Energy(), 11);
    // One refill period has gone by. If the correction were made on reading but not stored, the
    // date would be drawn to the present again and the wait would still be a full period.
    for (const auto& [what, wait, period] : waits())
        EXPECT_LT(wait, period - refill) << what << " is stored as it was corrected";
}

TEST_F(Progress, AtEitherEndOfTheCalendarEveryStoredDateCanBeReadBack) {
    for (const DateTime start : {EarliestDate, LatestDate - 30s}) {
        Restart();
        Calendar::Simulate(start);
        StartData();
        EXPECT_NO_THROW(Daily().NextChestTime());
        EXPECT_NO_THROW(Daily().NextRewardTime());
        // A script may not move the clock out of the calendar: back from its first moment, or 60
        // forward from 30 seconds before its last.
        EXPECT_THROW(Drive(start == EarliestDate ? "clock -1" : "clock 60"), drive::Failure);
        // The device's clock is not stopped so.
        Calendar::Shift(1min);
        // At the late end the clock is now 30 seconds past LatestDate and the timer is set another
        // 30 minutes on, so what is written has to be held to a date that ParseDate accepts.
        Wallet().CheckAddEnergy();
        Daily().NextDayReward();
        Data().TimersDataManager().SetTimer(TimerId::ShopScPackFree, Calendar::LocalNow() + 30min);
        const SaveData& record = Data().SaveData();
        for (const std::string& stored :
             {record.LastUpdateEnergyTime, record.DailyChestSave.LastChestTime, record.DailyRewardSave.LastChestTime,
              record.DailyAchievementsChestSave.LastDayCheckTime, record.Timers.At(TimerId::ShopScPackFree)})
            EXPECT_TRUE(ParseDate(stored)) << stored;
        // With the clock past LatestDate the next reward lies past it too, so this result must not
        // be cut to the range of the stored dates.
        EXPECT_GT(Daily().NextRewardTime(), Calendar::LocalNow()) << "the reward was just taken";
    }
}

TEST_F(Progress, ARaisedDailyRewardLastsUntilTheWeekIsComplete) {
    const DailyRewardData& steps = Daily().DailyRewardData();
    // The loop makes one call more than GradesMaxCount, and that last call must announce nothing.
    EXPECT_EQ(Saves(Daily(),
                    [&] {
                        for (int i = 0; i <= steps.GradesMaxCount; ++i)
                            Daily().GradeDailyReward();
                    }),
              steps.GradesMaxCount);
    // The raise holds for seven days. It is read before NextDayReward because the seventh call
    // completes the week and sets it back to 0.
    for (int day = 0; day < 7; ++day) {
        EXPECT_EQ(Daily().ExtraReward(), steps.GradesMaxCount * steps.GradeScReward);
        Daily().NextDayReward();
    }
    EXPECT_EQ(Daily().ExtraReward(), 0);
}

TEST_F(Progress, DaysAreCountedAcrossTheMapsAndReadingAMapOpensIt) {
    LevelsDataManager& levels = Data().LevelsDataManager();
    // Map7 is the last map and is followed by itself. Survival stands outside the sequence, so its
    // day is the bare number, while a day on Map3 comes after the days of Map1 and Map2.
    EXPECT_EQ(levels.Next(MapId::Map3), MapId::Map4);
    EXPECT_EQ(levels.Next(MapId::Map7), MapId::Map7);
    EXPECT_EQ(levels.GetMapLevelDay(MapId::Survival, 2), 2);
    EXPECT_EQ(levels.GetMapLevelDay(MapId::Map3, 2),
              levels.Map(MapId::Map1)->DaysToUnlockNextMap + levels.Map(MapId::Map2)->DaysToUnlockNextMap + 2);

    // Map2 has no entry in the record yet. Its first use logs that and creates one.
    levels.SetCurrentMap(MapId::Map2);
    levels.SetLevelProgress(3, 50);
    EXPECT_THAT(Logged(), HasSubstr("Map with id = Map2 have no saveData"));
    // The copy has to come first. It keeps wave 3 and progress 50 as the last played, and
    // SetThisLevelDone then moves the map to level 1 and clears both.
    levels.CopyMapProgress();
    levels.SetThisLevelDone();
    Drive(R"(expect /record/Maps/1 == {"Level":1,"Progress":0,"Wave":0}
             expect /record/LastPlayedMapProgress == {"Level":0,"Progress":50,"Wave":3})");
}

PrizeList Prizes(std::string_view yaml) {
    return ReadAs<PrizeList>(ParseYaml(yaml, "prizes"));
}

// Resolves a single PrizeRandom with the rule's fields and returns the gun it became. A prize of
// another kind makes the reference cast throw, so the test fails at the draw itself.
GunId DrawGun(std::string_view rule) {
    const PrizeList drawn =
        Data().PrizeManager().CheckRandomPrizes(Prizes(fmt::format("[{{class: PrizeRandom, {}}}]", rule)));
    return dynamic_cast<const PriseGun&>(*drawn.at(0)).Id;
}

TEST_F(Progress, RandomPrizesDoNotRepeatUntilAllHaveComeUp) {
    const std::vector<GunId> rare = Data().StaticData().GunsByRarity(RarityId::Rare, std::nullopt, false);
    for (int round = 0; round < 3; ++round) {
        // A round draws as many guns as there are rare ones and must meet each of them once, in
        // whatever order. Further rounds show that the pool fills up again once it has run out.
        std::vector<GunId> drawn;
        while (drawn.size() < rare.size())
            drawn.push_back(DrawGun("Rarity: Rare, CanBeNew: true"));
        EXPECT_THAT(drawn, testing::UnorderedElementsAreArray(rare));
    }
}

TEST_F(Progress, APrizeThatCannotBeNewComesFromWhatIsOwned) {
    Guns().AddGun(GunId::GausGun, 1);
    // Without CanBeNew the draw keeps to owned guns, here the pistol and GausGun, and two draws
    // bring both because they do not repeat.
    const std::vector drawn{DrawGun("OrLessRarity: true"), DrawGun("OrLessRarity: true")};
    EXPECT_THAT(drawn, testing::UnorderedElementsAre(GunId::Pistol, GunId::GausGun));
    EXPECT_EQ(DrawGun("Rarity: Mythic"), GunId::GausGun);
    // No owned gun is Epic, so the draw logs the message and falls back to the pistol.
    EXPECT_EQ(DrawGun("Rarity: Epic"), GunId::Pistol);
    EXPECT_THAT(Logged(), HasSubstr("SomeThing wrong here"));
}

TEST_F(Progress, PrizesAreGivenByKindAndOnlyANewGunGoesInHand) {
    PrizeManager& prizes = Data().PrizeManager();
    const PrizeList list = Prizes(R"([{class: PriseGun, Id: Bat, Count: 5}, {class: PriseGun, Id: Katana},
        {class: PriseGun, Id: Pistol}, {class: PrizeGunGrade, Id: Aim, Count: 2}, {class: PrizeHeroItem, Id: Boots1, Count: 3},
        {class: GoldAble, Id: Hard, Count: 4}, {class: PrizeRandom, Id: Gold}])");
    prizes.EquipIfNew({list[0]});
    EXPECT_THAT(Guns().GunIds(), ElementsAre(GunId::Pistol)) << "it is not owned yet";

    // Giving comes first because EquipIfNew passes over guns that are not owned. Bat and Katana
    // are both new, and the one listed first ends up in hand; the pistol was owned before and does
    // not count as new.
    prizes.GivePrizes(list);
    prizes.EquipIfNew(list);
    EXPECT_THAT(Guns().GunIds(), ElementsAre(GunId::Bat));
    EXPECT_TRUE(Guns().IsMeleeOnly());
    // HC goes from 100 to 104. The PrizeRandom entry was not resolved by CheckRandomPrizes
    // beforehand, so it gives nothing and Gold stays at 4000.
    Drive(R"(expect /record/Guns/1/Parts == 5
             expect /record/GunGrades/10/Parts == 2
             expect /record/HeroItems/30/Parts == 3
             expect /record/HC == 104
             expect /record/Gold == 4000)");
}

TEST_F(Progress, PrizesComeFromTheDayTableThenFromTheMapsLoop) {
    const Map& map = *Data().StaticData().Map(MapId::Map2);
    const int firstDay = Data().StaticData().Map(MapId::Map1)->DaysToUnlockNextMap;
    // The day table runs on across the maps, so day 0 of Map2 is the row that follows the days of
    // Map1. Once the map's own days are used up, the prizes come from its loop, by the index
    // passed in.
    EXPECT_EQ(Data().PrizeManager().Prizes(MapId::Map2, 0, false), Data().StaticData().Rewards(firstDay));
    EXPECT_EQ(Data().PrizeManager().Prizes(MapId::Map2, map.DaysToUnlockNextMap, 1, false), map.LoopPrizes(1));

    // The step to the next chest is stored, so after the reload the reward is that of index 1 and
    // not 0.
    Data().ChestsDataManager().NextChest(RewardChestTypeId::DailyChest);
    ComeBackAfter(0s);
    EXPECT_EQ(Data().ChestsDataManager().ChestReward(RewardChestTypeId::DailyChest),
              Data().StaticData().ChestReward(RewardChestTypeId::DailyChest, 1));
}

} // namespace
} // namespace game
