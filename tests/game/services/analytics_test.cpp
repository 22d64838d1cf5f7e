/*
 * Calls the analytics facade as the game does and compares the events that arrive at a fake
 * reporting service, with names, values and order. The saved data given to Start supplies the
 * level and the balances that appear in them. The later tests cover what the facade remembers
 * within a level and what becomes of events while the network or the service is unavailable.
 */
#include "game/services/loomkit/reports/analytics_manager.h"
#include "game/services/plugins_manager.h"
#include "support/game/services_test.h"

namespace game {
namespace {

using namespace testing;

class AnalyticsEvents : public ServicesTest {
protected:
    static Analytics::AnalyticsManager& Facade() { return Plugins().Analytics(); }
};

TEST_F(AnalyticsEvents, LeaveWithTheirNamesAndValues) {
    Start(R"({"Gold": 1000, "HC": 5, "Maps": {"0": {"Level": 4}}})");
    // Several level events carry this same tail, built from the save above and the gun the hero
    // holds.
    const std::string progress =
        " campaign='Map1' level=4 ParameterGun='" + EnumName(Data().HeroDataManager().HeroSave()->GunId) + "'";
    Facade().LogStartLevel();
    Facade().LogLevelUp(3);
    Facade().LogWaveEnded(2, 4, MapId::Map3);
    Facade().LogLoseLevel();
    Facade().LogMapOpened(MapId::Map2);
    Facade().PostScore(7, "Map1");
    Facade().LogTutorialStepStatus("gun_graded", Analytics::TutorialStepStatus::Fail);
    // The sign picks the event and the amount goes out without it: 1000 less 200 reports a
    // spending of 200 and a balance of 800.
    Data().ResourceDataManager().AddSC(-200, "pay_fro_grade");
    Data().ResourceDataManager().AddHC(2, "prize");
    // Zero is not a gain, so it is reported as a spending, with the balance of 5 + 2 unchanged.
    Data().ResourceDataManager().AddHC(0, "");

    EXPECT_THAT(Reports->Events,
                ElementsAreArray<std::string>({
                    "level_start" + progress,
                    "level_up" + progress + " ParameterLevelUpLevel=3",
                    "EventWaveEnded value=2 level=4 campaign='Map3'",
                    "EventLevelLose" + progress,
                    "vx_level_finished",
                    "NewMapOpened_Map2",
                    "post_score score=7 level='Map1'",
                    "EventTutorialStepStatus success='Fail' character='gun_graded'",
                    ("spend_virtual_currency ParameterSC='800' currency=200 destination='pay_fro_grade' "
                     "virtual_currency_name='SC'"),
                    "earn_virtual_currency ParameterHC='7' currency=2 destination='prize' virtual_currency_name='HC'",
                    "spend_virtual_currency ParameterHC='7' currency=0 destination='' virtual_currency_name='HC'",
                }));
    // The saved level is 4; the kit's session is given one more.
    EXPECT_EQ(Loomkit::Hub().analyticsManager->GetSession().games.at(0).level, 5);
}

TEST_F(AnalyticsEvents, ADeathNamesTheKindThatFirstDidTheMostDamageInThisLevel) {
    Start();
    const auto killer = [this] {
        Facade().LogDieLevel();
        return Reports->Events.back();
    };
    // On a tie at 50 the kind that got there first keeps the blame. One more point puts the other
    // ahead, 51 to 50.
    Facade().LogDamage(50, EnemyTypeId::Simple);
    Facade().LogDamage(50, EnemyTypeId::Fat);
    EXPECT_THAT(killer(), EndsWith("ParameterEnemiesCount='Simple'"));
    Facade().LogDamage(1, EnemyTypeId::Fat);
    EXPECT_THAT(killer(), EndsWith("'Fat'"));
    // Starting a level clears the damage, so a death without any names no kind.
    Facade().LogStartLevel();
    EXPECT_THAT(killer(), EndsWith("'NotSet'"));
}

TEST_F(AnalyticsEvents, WaitForANetworkThatIsLookedForEveryHalfMinuteOfGameTime) {
    Phone->HasNetwork = false;
    Start();
    Phone->HasNetwork = true;
    // These 31 seconds pass with game time stopped and do not count towards the next look for a
    // network.
    Time::SetScale(0);
    Run(31);
    Time::SetScale(1);
    Run(29);
    // Only 29 seconds of game time have passed, so this event is dropped, not kept for later. Two
    // seconds more complete the half minute, and the next event gets out.
    Facade().LogAdShowed(AdsPlacementNameId::Reshuffle, 1);
    Run(2);
    Facade().LogStoryEnded();

    EXPECT_THAT(Reports->Events, ElementsAre("EventStoryWatched"));
    EXPECT_EQ(Loomkit::Hub().analyticsManager->GetSession().events.ValueOr("custom_event_3"), 1);
}

TEST_F(AnalyticsEvents, AreDroppedWhenTheServiceCannotStart) {
    Reports->Status = platform::DependencyStatus::Missing;
    Start();
    Facade().LogStoryEnded();
    EXPECT_THAT(Reports->Events, IsEmpty());
    // The error names the status that kept the service from starting, while the event itself is
    // lost without stopping the game.
    EXPECT_THAT(TakeErrors(), HasSubstr("Missing"));
}

} // namespace
} // namespace game
