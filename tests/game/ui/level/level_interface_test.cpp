/*
 * Plays the first level's interface from outside: a test loads the scene with Enter(), causes
 * something through a broadcast, a cheat or a tap, lets frames run, and then reads the windows,
 * the health, the gems and the time scale. Much of it is about the time scale, which several
 * windows stop and give back, often overlapping. The waits in the scripts are tuned to the
 * windows' opening and closing, so their lengths and order are part of what is tested. The helpers
 * for the banner near the end compare screen rectangles instead.
 */
#include "engine/render/screen.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/element.h"
#include "engine/ui/interface.h"
#include "engine/ui/label.h"
#include "game/data/data_manager.h"
#include "game/foundation/foundation.h"
#include "game/hero/guns/shooter.h"
#include "game/hero/health/health_bar.h"
#include "game/hero/health/health_controller.h"
#include "game/hero/health/indicators.h"
#include "game/hero/player_controller.h"
#include "game/level/enemies/enemy.h"
#include "game/level/enemy_generator.h"
#include "game/services/social/social_data_manager.h"
#include "game/skills/skill_manager.h"
#include "game/ui/level/day_progress.h"
#include "game/ui/level/pause/pause_icons.h"
#include "game/ui/level/ui_manager.h"
#include "support/game_test.h"

#include <gmock/gmock.h>

#include <functional>

namespace game {
namespace {

using testing::HasSubstr;

constexpr int FirstLevelScene = StaticData::MenuScene + 1;

/// The first map's real scene, on a day on which every offer is made.
class LevelInterface : public GameTest {
protected:
    // The saved state has to be in place before the scene loads. The 100 gems are the sum that
    // later checks count down from, and the ticked GloryKill check keeps that help from opening in
    // tests that are not about it.
    LevelInterface() {
        StartData(R"({"Maps": {"0": {"Level": 3}, "1": {"Level": 1}}, "HC": 100})");
        Data().SetCheckDone(CheckId::GloryKill);
    }

    void Enter() {
        Scenes::Load(FirstLevelScene);
        // Lets the start of the level play out before the grades the hero begins with are noted
        // and the test acts.
        Run(2.5f);
        _startGrades = Grades();
    }

    // Looks below the Safe object of the active UIManager, so a level must be loaded. The path has
    // to exist even while the window is hidden, because IsShown() goes through here to answer
    // false. An empty path gives the whole interface.
    static SceneObject& Window(std::string_view path) {
        Ref<SceneObject> found;
        World::ForEachComponent(Search::ActiveOnly, [&](Component& component) {
            if (dynamic_cast<UIManager*>(&component))
                found = component.Object().Find(fmt::format("Safe/{}", path));
        });
        return *found;
    }
    static bool IsShown(std::string_view path) { return Window(path).IsActiveInHierarchy(); }
    static HealthBar& Health() { return *PlayerController::Instance()->HealthController()->HealthBar(); }
    static int Gems() { return Data().ResourceDataManager().HC(); }
    static int AliveEnemies() {
        int alive = 0;
        World::ForEachComponent(Search::ActiveOnly, [&](Component& component) {
            // A body still lying in the scene does not count as alive.
            if (const auto* enemy = dynamic_cast<Enemy*>(&component); enemy && !enemy->IsDead())
                ++alive;
        });
        return alive;
    }
    // XpToNextLevel(0) is already worth one level, hence the minus one: for two levels it is asked
    // for XpToNextLevel(1). The count starts at 1.
    static void GainLevels(int count) { RunData().AddXp(RunData().XpToNextLevel(count - 1)); }
    /// Those gained since the level began.
    int Grades() const {
        // Starts below zero by the grades the hero came with, so that only later ones are left in
        // the sum. Bonuses from the offer are not in this table and do not count.
        int grades = -_startGrades;
        for (const auto& [id, skill] : Data().SkillManager().Skills())
            grades += skill->Level;
        return grades;
    }

    // Requires time to stand fully still before the tap. With several levels queued it is called
    // once for each, and the later calls then also show that time did not start again in between.
    void ChooseSkill() { Drive("until LevelUpMenu 3\nwait 0.6\nexpect /timeScale == 0\ntap SkillButton\nwait 0.4"); }
    // Time eases back instead of jumping, so the scale is read only after 1.1 seconds.
    void ExpectTimeRuns() { Drive("wait 1.1\nexpect /timeScale == 1"); }

    /// The highest time scale in the next `seconds` while `window` is shown.
    float HighestTimeUnder(std::string_view window, float seconds) {
        // Looks at every frame, 120 of them for two seconds, because a short rise would be gone by
        // the end. A window that is never shown also gives 0, so the caller has to make sure by
        // other means that it was up.
        float highest = 0;
        for (int frame = 0; frame < RoundToInt(seconds * 60); ++frame) {
            Step();
            if (IsShown(window))
                highest = std::max(highest, Time::Scale());
        }
        return highest;
    }

    /// The hero stands alone at the video box, and answers once its bar has begun to fill.
    Ref<Component> StandAtTheVideoBox() {
        Ref<Component> box;
        World::ForEachComponent(Search::IncludeInactive, [&](Component& component) {
            // Found by its class name, and among inactive objects too, since the box need not have
            // appeared yet.
            if (Classes::NameOf(typeid(component)) == "AdsLootBox")
                box = component;
        });
        // An object stays inactive under an inactive parent, so the whole chain up to the root is
        // switched on.
        for (Ref<SceneObject> object = &box->Object(); object; object = object->Parent())
            object->SetActive(true);
        PlayerController::Instance()->Object().SetPosition(box->Position());
        // The bar's ProgressTool appears below the box once filling has begun. Callers time their
        // next step from that moment, which is why this stops at the first such frame, after 60 at
        // the most.
        for (int frame = 0; frame < 60 && !box->Object().GetComponentInChildren<ProgressTool>(); ++frame)
            Step();
        return box;
    }

private:
    // Has to begin at 0, because Enter() fills it from Grades(), which subtracts it.
    int _startGrades = 0;
};

TEST(DayProgress, CountsTheWavesBeforeTheBonusAndNeverReachesAHundred) {
    struct Case {
        int Wave, Waves;
        float Seconds;
        int Duration, Percent;
    };
    // The last wave is the bonus and is not counted: wave 2 of 6, half done, is 2.5 / 5 = 50
    // percent. Wave 4 of 5 is already past the end and stays at 99, and 500 seconds of a 30-second
    // wave stay just below a full one, 49 instead of 50. A day of a single wave still counts that
    // wave, and a duration of 0 does not break the division.
    for (const Case& day :
         {Case{2, 6, 30, 60, 50}, {4, 5, 59, 60, 99}, {0, 3, 500, 30, 49}, {0, 1, 15, 60, 25}, {0, 2, 0.5f, 0, 50}})
        EXPECT_EQ(DayProgress::At(day.Wave, day.Waves, day.Seconds, day.Duration).DayPercent, day.Percent);
}

TEST_F(LevelInterface, TwoLevelsAtOnceAreTwoChoicesInOneStop) {
    Enter();
    int closings = 0;
    Trackable listener;
    Bus<EventGradeWindowClosed>().Add(&listener, [&] { ++closings; });
    GainLevels(2);
    ChooseSkill();
    // The first choice is closed by now, but the second is still owed, so time must not have begun
    // to ease back.
    EXPECT_EQ(Time::Scale(), 0);
    ChooseSkill();
    ExpectTimeRuns();
    EXPECT_EQ(Grades(), 2);
    // The event tells that the whole stop is over, so two choices in a row raise it once.
    EXPECT_EQ(closings, 1);
}

TEST_F(LevelInterface, AChoiceSurvivesTheEndOfAWaveInTheSameFrame) {
    Enter();
    // No frame passes between the two events, so either may reach the interface first. In both
    // orders the skill choice comes before the wave window, and time stays stopped from one to the
    // other. Both rounds share one level, which makes two grades in the end.
    for (const bool isLevelUpFirst : {true, false}) {
        if (isLevelUpFirst)
            GainLevels(1);
        Broadcast(EventWaveEnded{.Wave = 0, .WavesCount = 4});
        if (!isLevelUpFirst)
            GainLevels(1);
        ChooseSkill();
        Drive("wait 2\nexpect /timeScale == 0\ntap WaveProgressMenu._nextWaveButton");
        ExpectTimeRuns();
    }
    EXPECT_EQ(Grades(), 2);
}

TEST_F(LevelInterface, AChoiceWaitsForARevivedHeroAndIsDroppedWithADeadOne) {
    Enter();
    GainLevels(1);
    // The level is gained just before the death, so its choice is still waiting when the revive
    // offer comes. It must not open over the offer, only after the hero is back.
    Drive("cheat Kill Hero\nwait 2");
    EXPECT_FALSE(IsShown("SkillChoice"));
    Drive("tap DeathMenu._goldReviveButton");
    ChooseSkill();
    ExpectTimeRuns();

    // This time the offer is refused. The waiting choice goes with the run, so the grades stay at
    // the one chosen earlier and the lose screen comes with time running.
    Health().MakeDamage(Health().Hp());
    GainLevels(1);
    Drive("until DeathMenu 2\nwait 1\ntap DeathMenu._closeButton\nuntil LoseMenu 4\nexpect /timeScale == 1");
    EXPECT_FALSE(IsShown("SkillChoice"));
    EXPECT_EQ(Grades(), 1);
}

TEST_F(LevelInterface, AQueuedLevelThatOffersNothingIsDropped) {
    Enter();
    // Asked for the level about to be reached, so that the skill left open below is one that the
    // menu can offer there.
    const auto offer =
        Data().SkillManager().GetSkillsToGrade(RunData().Level() + 1, Data().HeroDataManager().ActiveHero());
    ASSERT_FALSE(offer.empty());
    // One grade is left in the whole table, so the second of two levels finds nothing.
    const std::shared_ptr<Skill> last = offer.front();
    // Levels are written directly, so the skills' effects are not applied; only the room left in
    // the table matters here.
    for (const auto& [id, skill] : Data().SkillManager().Skills())
        skill->Level = skill->MaxCount() - (skill == last ? 1 : 0);
    // Two levels but only one choice: the second has nothing to show, and time must run again
    // without a tap on an empty window.
    GainLevels(2);
    ChooseSkill();
    ExpectTimeRuns();
    EXPECT_FALSE(IsShown("SkillChoice"));
    EXPECT_FALSE(last->CanGrade());

    // Nor does it stand in the way of the next level that has something.
    --last->Level;
    GainLevels(1);
    ChooseSkill();
    ExpectTimeRuns();
    EXPECT_FALSE(last->CanGrade());
}

TEST_F(LevelInterface, AClosingReviveOfferTakesNoTaps) {
    Enter();
    const int gems = Gems();
    Drive("cheat Kill Hero\nuntil DeathMenu 2\nwait 1");
    // Positions are taken while the offer is open. Taps by name fail on what cannot be reached,
    // whereas these land on the bare spot and let the test show that nothing answers there.
    const Vector3 pay = Window("Revive//Pay").Position();
    const Vector3 refuse = Window("Revive//NoThanks").Position();
    const std::string payTap = fmt::format("tap {} {}\n", pay.x, pay.y);
    const std::string refuseTap = fmt::format("tap {} {}\n", refuse.x, refuse.y);
    // The second payment and the refusal fall 0.1 seconds after the first payment, while the offer
    // is closing. The price is taken once and the hero lives, so neither of them was heard.
    Drive(payTap + "wait 0.1\n" + payTap + refuseTap + "wait 1");
    EXPECT_EQ(Gems(), gems - Data().StaticData().ReviveCost(0));
    EXPECT_GT(Health().Hp(), 0);
    ExpectTimeRuns();

    // The other way round: after the refusal a payment must not be taken, so the gems stay where
    // the first revive left them.
    Drive("cheat Kill Hero\nuntil DeathMenu 2\nwait 1\n" + refuseTap + "wait 0.1\n" + payTap + "until LoseMenu 4");
    EXPECT_EQ(Gems(), gems - Data().StaticData().ReviveCost(0));
}

TEST_F(LevelInterface, ADeathAsThePauseComesLeavesNoPauseOverTheRevivedGame) {
    Enter();
    // The hero dies 0.1 seconds after the tap, while the pause is still on its way in. If the
    // pause finished opening, it would lie over the game after the revive and hold time at 0.
    Drive("tap UIManager._pauseButton\nwait 0.1\ncheat Kill Hero\nuntil DeathMenu 2\nwait 1");
    Drive("tap DeathMenu._goldReviveButton");
    ExpectTimeRuns();
    EXPECT_FALSE(IsShown("PauseScreen"));
}

TEST_F(LevelInterface, RedrawsCostMoreEachTimeAndAreRefusedWhenShortOrClosing) {
    Enter();
    GainLevels(1);
    Drive("until LevelUpMenu\nwait 0.6\ntap LevelUpMenu._reshuffleButtonPay");
    // The first paid redraw costs 5 of the 100 gems. It also takes away the redraw for a video.
    EXPECT_EQ(Gems(), 95);
    EXPECT_FALSE(IsShown("SkillChoice//Reshuffle/Video"));

    // Leaves 5 gems. That paid for the first redraw, but the second costs more, so the tap must
    // change nothing.
    Data().ResourceDataManager().AddHC(-90, "");
    Drive("tap LevelUpMenu._reshuffleButtonPay");
    EXPECT_EQ(Gems(), 5);

    // Back to 95, enough for another redraw, so that only the closing window can be the reason for
    // the refusal below.
    Data().ResourceDataManager().AddHC(90, "");
    const Vector3 button = Window("SkillChoice//Reshuffle/Pay").Position();
    // The skill is chosen first, and the redraw is then tapped by its position while the choice
    // closes. Neither a gem nor a second grade may come of it.
    Drive(fmt::format("wait 0.6\ntap SkillButton\ntap {} {}\nwait 0.4", button.x, button.y));
    EXPECT_EQ(Gems(), 95);
    EXPECT_EQ(Grades(), 1);
}

TEST_F(LevelInterface, AnExtraChoiceForAVideoFollowsAfterAHundredSeconds) {
    Enter();
    // Nothing may hurt the hero or give experience while the hundred seconds pass.
    EnemyGenerator::Instance()->Object().SetActive(false);
    EnemyGenerator::Instance()->KillAllEnemies();
    Time::SetScale(10);
    // At ten times the speed 10.1 seconds are 101 seconds of play, just past the hundred.
    Run(10.1f);
    GainLevels(1);
    ChooseSkill();
    // The first choice was for the level, and this second one is the extra, which can be declined.
    // Choosing from it plays a video, hence the longer wait before time is expected to run.
    EXPECT_TRUE(IsShown("SkillChoice//NoThanks"));
    ChooseSkill();
    Run(3.5f);
    ExpectTimeRuns();
    EXPECT_EQ(Grades(), 2);
}

TEST_F(LevelInterface, ThePauseTheBonusOfferAndTheHelpStopAndResumeTime) {
    // Brings back the help that the constructor had marked as seen.
    Data().SaveData().Checks.clear();
    Enter();
    Drive("tap UIManager._pauseButton\nwait 0.6\nexpect /timeScale == 0\ntap PauseMenu._continueButton");
    ExpectTimeRuns();

    std::vector<bool> answers;
    Trackable listener;
    // Both are announced in the same frame, so the help has to wait for the offer. Time must stay
    // at 0 when one gives way to the other, and the refusal must be answered exactly once, with
    // false.
    Broadcast(EventShowAdsMenu{.Callback = {&listener, [&](bool isTaken) { answers.push_back(isTaken); }}});
    Broadcast(EventVictimState{});
    Drive("wait 1.5\nexpect /timeScale == 0\ntap AdsBonusMenu._noThanksButton\nwait 5\nexpect /timeScale == 0");
    EXPECT_EQ(answers, std::vector{false});
    EXPECT_TRUE(IsShown("GloryKillHelp"));
    Drive("stick 0 1 0.6");
    // The help has been seen by now. A second announcement must not open it again, or time would
    // not run.
    Broadcast(EventVictimState{});
    ExpectTimeRuns();
}

TEST_F(LevelInterface, AWaveWindowOpenedUnderThePauseLeavesTimeStoppedWhenItCloses) {
    Enter();
    // The wave's last second counts real time, so its window may open under the pause.
    Drive("tap UIManager._pauseButton\nwait 0.6");
    Broadcast(EventWaveEnded{.Wave = 0, .WavesCount = 4});
    Drive("wait 2\ntap WaveProgressMenu._nextWaveButton");
    // The wave window has closed, but the pause below it still holds time. Watching two seconds of
    // frames catches a scale that starts to ease up and is then stopped again.
    EXPECT_EQ(HighestTimeUnder("PauseScreen", 2), 0);
    Drive("tap PauseMenu._continueButton");
    ExpectTimeRuns();
}

TEST_F(LevelInterface, TheVideoBoxFilledAsTimeStopsLeavesItStoppedForWhatStoppedIt) {
    // Each stop is timed to the filling of the box, counted from the frame in which its bar
    // appeared, so that the box completes just as time is being stopped by something else.
    // Changing one of these waits may move the two apart and leave the test passing for nothing.
    const std::pair<std::string_view, std::function<void()>> stops[] = {
        {"PauseScreen", [this] { Drive("wait 0.9\ntap UIManager._pauseButton"); }},
        {"SkillChoice",
         [this] {
             Drive("wait 0.8");
             GainLevels(1);
         }},
    };
    for (const auto& [window, stop] : stops) {
        SCOPED_TRACE(window);
        Enter();
        // Without enemies the hero can stand at the box undisturbed.
        EnemyGenerator::Instance()->Object().SetActive(false);
        EnemyGenerator::Instance()->KillAllEnemies();
        StandAtTheVideoBox();
        stop();
        // Its video comes over the window, and time stays stopped once it has been watched.
        Drive("wait 1.1");
        // Five seconds cover the video and its end. Since a hidden window would give 0 as well,
        // the next line checks that it is still there.
        EXPECT_EQ(HighestTimeUnder(window, 5), 0);
        EXPECT_TRUE(IsShown(window));
    }
    // Only the skill choice of the last round is still open. The pause of the first went away when
    // Enter() loaded the scene again.
    Drive("tap SkillButton\nwait 0.4");
    ExpectTimeRuns();
}

TEST_F(LevelInterface, TheSpeedChosenAsTimeEasesBackIsTheSpeedItReaches) {
    Enter();
    // The speed button is tapped 0.3 seconds into the easing, which was heading for 1. The easing
    // must end at the new speed of 2 and not write its old goal over it.
    Drive("tap UIManager._pauseButton\nwait 0.6\ntap PauseMenu._continueButton\nwait 0.3\ntap SpeedUpButton\nwait 1.2");
    EXPECT_EQ(Time::Scale(), 2);
    Drive("tap SpeedUpButton\nexpect /timeScale == 1");

    // The slow motion of a blow that finishes an enemy off ends at the speed chosen on its way out.
    const Ref<PlayerController> hero = PlayerController::Instance();
    // Waits up to ten seconds for the hero to pick a target, since the blow needs an enemy.
    for (int frame = 0; frame < 600 && !hero->Shooter()->Target(); ++frame)
        Step();
    const Ref<Enemy> enemy = hero->Shooter()->Target();
    ASSERT_TRUE(enemy);
    // Two units in front of the hero is near enough for the finishing blow.
    enemy->Object().SetPosition(hero->Position() + hero->Object().Forward() * 2.0f);
    Step();
    // The scale is below 1 during the blow. The speed is changed about a second in, as the slow
    // motion lets go, and must hold once it has ended.
    Drive("wait 0.5\nexpect /timeScale < 1\nwait 0.55\ntap SpeedUpButton\nwait 0.5");
    EXPECT_EQ(Time::Scale(), 2);
}

TEST_F(LevelInterface, ThePauseListsTheSkillsTakenAndTheLimitBarTheirPlaces) {
    Enter();
    const auto shown = [] {
        std::vector<PauseSkillIcon*> icons;
        World::ForEachComponent(Search::ActiveOnly, [&](Component& component) {
            if (auto* icon = dynamic_cast<PauseSkillIcon*>(&component))
                icons.push_back(icon);
        });
        return icons;
    };
    Drive("tap UIManager._pauseButton\nwait 0.6");
    // Counted first, so that the test does not depend on what the hero starts with.
    const size_t startKit = shown().size();
    Drive("tap PauseMenu._continueButton\nwait 1.2");

    SkillManager& skills = Data().SkillManager();
    for (const SkillId id : {SkillId::Damage, SkillId::Damage, SkillId::Rate})
        skills.GradeSkill(id, HeroId::Hero1);
    Drive("tap UIManager._pauseButton\nwait 0.6");
    // Three grades but two skills: Damage, taken twice, has a single icon.
    ASSERT_EQ(shown().size(), startKit + 2);
    std::vector<EventShowHint> hints;
    Trackable listener;
    Bus<EventShowHint>().Add(&listener, [&](const EventShowHint& hint) { hints.push_back(hint); });
    // Pressing shows the hint and letting go hides it, so the two events come in that order.
    shown().front()->OnPointerDown({});
    shown().front()->OnPointerUp({});
    ASSERT_EQ(hints.size(), 2);
    EXPECT_TRUE(hints[0].IsShow);
    EXPECT_FALSE(hints[1].IsShow);
    // The first skill with a grade, in table order, has to be the one behind the first icon.
    for (const auto& [id, skill] : skills.Skills())
        if (skill->Level > 0) {
            EXPECT_EQ(hints[0].Text, skill->GetDescription()) << "The icons follow the table";
            break;
        }

    // The pause is open while the language changes, so texts already on the screen must be written
    // anew.
    LocalizationManager::SetLanguage(SystemLanguage::German);
    EXPECT_THAT(Drive("ui"), HasSubstr("\"Leben\""));
    Drive("tap PauseMenu._continueButton\nwait 1.2");

    GainLevels(1);
    Drive("until LevelUpMenu 3\nwait 0.6");
    int places = 0;
    int taken = 0;
    World::ForEachComponent(Search::ActiveOnly, [&](Component& component) {
        // Each comparison adds 1 for an icon of that kind and 0 for any other component.
        places += dynamic_cast<SkillLimitationIcon*>(&component) != nullptr;
        taken += dynamic_cast<PauseSkillIcon*>(&component) != nullptr;
    });
    EXPECT_EQ(places, StaticData::SkillsLimit);
    // Only the two skills taken in this run fill places here, without the start kit that the pause
    // lists as well.
    EXPECT_EQ(taken, 2);
}

TEST_F(LevelInterface, TakingAllBonusesGrantsTheContractsTwoChoices) {
    Enter();
    Broadcast(EventShowAdsMenu{});
    Drive("wait 1.2\ntap AdsBonusMenu._takeAllButtonAds\nwait 3.5");
    // The contract gives two levels, and each asks for its own choice once the video is over.
    ChooseSkill();
    ChooseSkill();
    ExpectTimeRuns();
    EXPECT_EQ(Grades(), 2);
}

TEST_F(LevelInterface, ABonusCardGrantsOnlyItsOwnSkill) {
    Enter();
    Health().MakeDamage(60);
    const int level = RunData().Level();
    Broadcast(EventShowAdsMenu{});
    Drive("wait 1.2\ntap BonusOffer/Body/Card2\nwait 3.5");
    ExpectTimeRuns();
    // 100 less 60 is 40, and this card's healing adds half of full health. The unchanged level and
    // the absent rate mode show that the contract and the fever were not given along with it.
    EXPECT_EQ(Health().Hp(), 90);
    EXPECT_EQ(RunData().Level(), level);
    EXPECT_FALSE(PlayerController::Instance()->Shooter()->IsRateMode());
    EXPECT_EQ(Grades(), 0);
}

TEST_F(LevelInterface, TheWaveWindowHealsOnlyForThoseWhoCanPayAndDoublesItsPrizes) {
    Enter();
    Health().MakeDamage(50);
    Broadcast(EventWaveEnded{.Wave = 0, .WavesCount = 4});
    // Brings the gems to exactly 19 whatever was there before, one short of the price of 20. The
    // tap must then neither heal nor charge.
    Data().ResourceDataManager().AddHC(19 - Gems(), "");
    Drive("wait 2\ntap WaveProgressMenu._healButton");
    EXPECT_EQ(Gems(), 19);
    EXPECT_LT(Health().Hp(), Health().MaxHp());
    Data().ResourceDataManager().AddHC(1, "");
    Drive("tap WaveProgressMenu._healButton");
    EXPECT_EQ(Gems(), 0);
    EXPECT_EQ(Health().Hp(), Health().MaxHp());

    // The first is the count in the data, the second the prize handed out for this wave. Doubling
    // must change only the latter, or each later wave with this prize would start from a doubled
    // number.
    const int authored = Data().PrizeManager().Prizes(0, false).at(0)->Count;
    const std::shared_ptr<CountAble> prize = Data().PrizeManager().CashedWavePrizes().at(0);
    const int once = prize->Count;
    Drive("tap WaveProgressMenu._2XRewardsButtonAds\nwait 4\nexpect /timeScale == 0");
    EXPECT_EQ(prize->Count, 2 * once);
    EXPECT_EQ(Data().PrizeManager().Prizes(0, false).at(0)->Count, authored);
}

TEST_F(LevelInterface, TheTimerStopsTheSpawningASecondAfterItRunsOut) {
    Enter();
    const Ref<EnemyGenerator> generator = EnemyGenerator::Instance();
    // The hero has to last through the whole wave without being steered, so health is set far
    // beyond what the enemies can take.
    Health().SetHealth(100000);
    PlayerController::Instance()->SetControl(false);
    ASSERT_TRUE(RunUntil([&] { return generator->TimeLeft() == 0; }, 200));
    // The label still shows a last second when TimeLeft() already reads 0.
    EXPECT_THAT(Drive("ui"), HasSubstr("00:01"));
    Run(1.8f);
    // Enemies keep coming at 1.8 seconds and no longer at 2.2, which brackets the moment from both
    // sides.
    EXPECT_FALSE(generator->IsGenerationStopped());
    EXPECT_TRUE(IsShown("HeadsUp//Enemies"));
    Run(0.4f);
    EXPECT_TRUE(generator->IsGenerationStopped());
}

TEST_F(LevelInterface, EveryWayOutOfThePauseLeavesNormalTimeNoRunToResumeAndNothingAlive) {
    const std::pair<std::string_view, int> ways[] = {
        {"tap PauseMenu._restartButton\nwait 0.2", FirstLevelScene},
        {"tap MenuButton\nwait 2", StaticData::MenuScene},
        {"tap LoseButton\nuntil LoseMenu 3\nwait 2\ntap LoseMenu._menu\nwait 2", StaticData::MenuScene}};
    for (const auto& [taps, scene] : ways) {
        SCOPED_TRACE(taps);
        // Cleared first so that Enter() starts afresh instead of resuming, and set afterwards so
        // that the way out has something to clear.
        Data().InLevelProgress().InProgress = false;
        Enter();
        Data().InLevelProgress().InProgress = true;
        Drive(fmt::format("tap UIManager._pauseButton\nwait 0.6\n{}", taps));
        EXPECT_EQ(Scenes::ActiveIndex(), scene);
        EXPECT_EQ(Time::Scale(), 1);
        EXPECT_FALSE(Data().InLevelProgress().InProgress);
        // After a restart this is read 0.2 seconds into the new level, before any enemy of its own
        // has come, so one found here would be left from the old run.
        EXPECT_EQ(AliveEnemies(), 0);
    }
}

TEST_F(LevelInterface, APauseAskedForWhileTheLevelIsLeftStopsNoTime) {
    Enter();
    const Ref<Button> pause = Window("HeadsUp//Pause").GetComponent<Button>();
    Drive("tap UIManager._pauseButton\nwait 0.6\ntap MenuButton\nwait 0.05");
    // Raised directly, since the button cannot be reached by a tap now. It comes 0.05 seconds
    // after leaving was asked for, and a pause opening at that point would carry its stopped time
    // into the menu.
    pause->Clicked.Raise();
    Drive("wait 2");
    EXPECT_EQ(Scenes::ActiveIndex(), StaticData::MenuScene);
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(LevelInterface, EveryWayOutOfTheEndScreensLeavesNormalTimeAndNothingAlive) {
    const auto win = [] { Broadcast(EventLevelEnded{}); };
    const auto lose = [] { Broadcast(EventPlayerDeath{}); };
    struct Way {
        std::string_view Name;
        std::function<void()> Prepare, End;
        std::string_view Taps;
        int Scene;
    };
    // Each way has its own preparation, which must be done before Enter(), because the level is
    // loaded with the map, the day and the gun set at that time.
    const Way ways[] = {
        {"won", [] {}, win, "until WinMenu 3\nwait 4\ntap WinMenu._next\nwait 2", StaticData::MenuScene},
        {"lost on a guided day", [] { Data().LevelsDataManager().MapProgress(MapId::Map1).Level = 2; }, lose,
         "until LoseMenu 3\nwait 2\ntap LoseMenu._restart\nwait 0.2", FirstLevelScene},
        {"a try-out won",
         [] {
             const auto lent = std::make_shared<GunSave>();
             lent->Id = GunId::MP5;
             Data().GunDataManager().SetTestGun(lent);
         },
         win, "until GunTestWinMenu 3\nwait 1\ntap GunTestWinMenu._next\nwait 2", StaticData::MenuScene},
        {"survival",
         [] {
             Data().LevelsDataManager().UnlockMap(MapId::Survival);
             Data().LevelsDataManager().SetCurrentMap(MapId::Survival);
         },
         lose, "until SurvivalMenu 3\nwait 2\ntap SurvivalMenu._next\nwait 2", StaticData::MenuScene},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.Name);
        way.Prepare();
        Enter();
        // Runs at double speed, so that a scale of 1 at the end means it was really reset.
        Time::SetScale(2);
        way.End();
        Drive(way.Taps);
        EXPECT_EQ(Scenes::ActiveIndex(), way.Scene);
        EXPECT_EQ(Time::Scale(), 1);
        EXPECT_FALSE(Data().InLevelProgress().InProgress);
        EXPECT_EQ(AliveEnemies(), 0);
        // Undoes what any of the preparations may have set, so that the next way starts from the
        // constructor's first map on day 3.
        Data().GunDataManager().RemoveTestGun();
        Data().LevelsDataManager().SetCurrentMap(MapId::Map1);
        Data().LevelsDataManager().MapProgress(MapId::Map1).Level = 3;
    }
}

TEST_F(LevelInterface, ABlowAfterTheRunIsGivenUpOrWonStopsNoTimeAndTheScreenFollows) {
    struct End {
        std::string_view Name;
        std::function<void()> Bring;
        std::string_view Screen;
    };
    const End ends[] = {
        {"given up", [this] { Drive("tap UIManager._pauseButton\nwait 0.6\ntap LoseButton"); }, "LoseMenu"},
        {"won", [] { Broadcast(EventLevelEnded{}); }, "WinMenu"},
    };
    for (const End& end : ends) {
        SCOPED_TRACE(end.Name);
        Enter();
        end.Bring();
        // One blow through the hero's hit path, and one straight to its bar, as a chance-to-die skill deals.
        PlayerController::Instance()->SetDamage(Health().MaxHp() * 2);
        // The hit path ignores a blow once the run is decided, even one of twice the full health.
        EXPECT_EQ(Health().Hp(), Health().MaxHp());
        Drive("wait 0.3");
        Health().MakeDamage(Health().MaxHp() * 2);
        // The bar itself still takes the damage. Health is therefore 0 while the end screen is on
        // its way, and this must neither slow time nor bring the revive offer.
        EXPECT_EQ(Health().Hp(), 0);
        Drive(fmt::format("until {} 3\nwait 0.6\nexpect /timeScale == 1\nexpect /hp == 0", end.Screen));
        EXPECT_FALSE(IsShown("Revive"));
    }
}

TEST_F(LevelInterface, AVideoBoxFilledAfterGivingUpOffersNoVideo) {
    Enter();
    StandAtTheVideoBox();
    // The run is given up before the box is full. The 1.5 seconds afterwards are time enough for
    // it to fill, and no video may come of that.
    Drive("wait 0.4\ntap UIManager._pauseButton\nwait 0.6\ntap LoseButton\nwait 1.5\nexpect /timeScale == 1");
    EXPECT_THAT(Drive("ui"), testing::Not(HasSubstr("Advertisement")));
    Drive("until LoseMenu 1");
}

TEST_F(LevelInterface, AHeroKilledAsTheVideoBoxStopsTimeHasItsReviveOfferAlone) {
    Enter();
    StandAtTheVideoBox();
    // Steps to the first frame in which the box has begun to slow time, so the death falls right
    // into the stop. The assertion ends the test if that moment never came, since the rest would
    // prove nothing.
    for (int frame = 0; frame < 180 && Time::Scale() == 1; ++frame)
        Step();
    ASSERT_LT(Time::Scale(), 1);
    Drive("cheat Kill Hero\nuntil DeathMenu 2\nwait 1");
    EXPECT_THAT(Drive("ui"), testing::Not(HasSubstr("Advertisement")));
    Drive("tap DeathMenu._goldReviveButton");
    ExpectTimeRuns();
}

TEST_F(LevelInterface, ALostTryOutCreditsAndRecordsNothing) {
    const auto lent = std::make_shared<GunSave>();
    lent->Id = GunId::MP5;
    Data().GunDataManager().SetTestGun(lent);
    // Progress that a lost run could overwrite: the wave must still be 2 at the end.
    Data().LevelsDataManager().SetLevelProgress(2, 40);
    const int coins = Data().ResourceDataManager().SC();
    Enter();
    Broadcast(EventPlayerDeath{});
    Drive("until LoseMenu 3\nwait 1");
    EXPECT_EQ(Data().ResourceDataManager().SC(), coins);
    EXPECT_EQ(Data().LevelsDataManager().MapProgress().Wave, 2);
    // With nothing earned there is no gold to multiply and no prize list to show, only the way
    // back to the menu.
    EXPECT_FALSE(IsShown("Lose//Buttons/Gold"));
    EXPECT_FALSE(IsShown("Lose/Body/Prizes"));
    EXPECT_TRUE(IsShown("Lose//Buttons/Menu"));
}

TEST_F(LevelInterface, TheEndScreensOfferTwoLargeButtonsSideBySide) {
    const std::pair<std::function<void()>, std::string_view> ends[] = {
        {[] { Broadcast(EventPlayerDeath{}); }, "until LoseMenu 3\nwait 3"},
        {[] { Broadcast(EventLevelEnded{}); }, "until WinMenu 3\nwait 4"},
    };
    for (const auto& [end, wait] : ends) {
        SCOPED_TRACE(wait);
        Enter();
        end();
        Drive(wait);
        std::vector<Rect> buttons;
        // Paths go from left to right within a screen, and only the shown screen's are kept, so
        // buttons[0] is the left one of the two.
        for (const std::string_view path :
             {"Lose//Buttons/Gold", "Lose//Buttons/Menu", "Win//Buttons/Gold", "Win//Buttons/Next"})
            if (IsShown(path)) {
                EXPECT_GE(Element::Of(Window(path)).Size().y, 160) << path;
                buttons.push_back(Element::Of(Window(path)).ScreenRect());
            }
        ASSERT_EQ(buttons.size(), 2);
        // The left button ends before the right one begins, and neither leaves the screen.
        EXPECT_LE(buttons[0].Max().x, buttons[1].Min.x);
        EXPECT_GE(buttons[0].Min.x, 0);
        EXPECT_LE(buttons[1].Max().x, Screen::Size().x);
    }
}

TEST_F(LevelInterface, OnATallPhoneTheScreensOverALevelReachFromBelowTheTopBarToNearTheBottom) {
    Screen::SetWindowSize(540, 1260);
    // The steps build on each other: the second closes the revive offer that the first has opened.
    const std::tuple<std::string_view, std::string_view, std::string_view> screens[] = {
        {"cheat Kill Hero\nuntil DeathMenu 2\nwait 1", "Revive/Body/Ribbon", "Revive/Body/NoThanks"},
        {"tap DeathMenu._closeButton\nuntil LoseMenu 4\nwait 3", "Lose//Crest/Ribbon", "Lose//Buttons/Menu"},
    };
    Enter();
    for (const auto& [way, heading, lowest] : screens) {
        SCOPED_TRACE(heading);
        Drive(way);
        const float height = Screen::Size().y;
        // Heights count from the bottom. On a screen 1260 high the heading must end below 1071 and
        // the lowest button must begin under 189.
        EXPECT_LT(Element::Of(Window(heading)).ScreenRect().Max().y, 0.85f * height);
        EXPECT_LT(Element::Of(Window(lowest)).ScreenRect().Min.y, 0.15f * height);
    }
}

TEST_F(LevelInterface, SurvivalKeepsTheBestScore) {
    Data().LevelsDataManager().UnlockMap(MapId::Survival);
    Data().LevelsDataManager().SetCurrentMap(MapId::Survival);
    // The better run comes first, so the second has a record to miss.
    for (const int kills : {500, 300}) {
        Enter();
        // Adds only the difference, so that the total is exactly the wanted number whatever has
        // been killed so far.
        RunData().EnemyKilled(kills - RunData().Kills());
        Broadcast(EventPlayerDeath{});
        Drive("until SurvivalMenu 3\nwait 2");
        EXPECT_EQ(IsShown("SurvivalOver//NewBest"), kills == 500);
        // The board must still hold the 500 after the run of 300.
        EXPECT_EQ(Data().SocialDataManager().LeaderboardScore(LeaderboardId::Survival) / 100, 5);
    }
}

TEST_F(LevelInterface, ATouchOnTheGunBarSwitchesGuns) {
    // A second gun needs both a place in the hero's list and its own save entry. With two guns the
    // third slot stays hidden.
    Data().SaveData().Heroes.At(HeroId::Hero1)->GunIds.push_back(GunId::MP5);
    const auto second = std::make_shared<GunSave>();
    second->Id = GunId::MP5;
    Data().SaveData().Guns[GunId::MP5] = second;
    Enter();
    Drive("tap Guns/Gun2\nwait 1.5");
    EXPECT_EQ(PlayerController::Instance()->Shooter()->GunId(), GunId::MP5);
    EXPECT_TRUE(IsShown("HeadsUp/Guns/Gun2/Selected"));
    EXPECT_FALSE(IsShown("HeadsUp/Guns/Gun3"));
}

TEST_F(LevelInterface, ARunKilledAfterAWaveGoesOnWithItsWaveSkillsCoinsAndHealth) {
    Enter();
    GainLevels(1);
    ChooseSkill();
    RunData().AddGold(70);
    Health().MakeDamage(30);
    Drive("wait 1\ncheat FinishWave\nautoplay 20 WaveProgressMenu");
    const auto snapshot = [this] { return std::tuple(RunData().Wave(), Grades(), RunData().Gold()); };
    const auto before = snapshot();
    // Kept apart from the snapshot because it is compared with a margin and not exactly.
    const int health = Health().Hp();
    Step();

    Restart();
    // The scene is brought back by the launch itself. Enter() is not called again, so the grades
    // are still counted from the start of the first run.
    Launch();
    Drive("until UIManager\nwait 1");
    EXPECT_EQ(snapshot(), before);
    EXPECT_NEAR(Health().Hp(), health, 1) << "The chosen skill may regenerate";
    // Wave 0 was finished before the restart, so play goes on with the next one.
    EXPECT_EQ(EnemyGenerator::Instance()->CurrentWave(), 1);
}

/// The advertisement banner's strip while it is on the screen.
Ref<SceneObject> ShownBanner() {
    // Stays null while no active object named Banner is found, which is how callers ask whether
    // the banner is up.
    Ref<SceneObject> shown;
    World::ForEachComponent(Search::ActiveOnly, [&](Component& component) {
        if (component.Object().Name() == "Banner")
            shown = component.Object().Find("Safe/Strip");
    });
    return shown;
}

bool Overlap(const Rect& a, const Rect& b) {
    // Strict on all four sides, so rectangles that merely share an edge do not overlap. A button
    // ending at 100 is clear of a strip that begins at 100.
    return a.Min.x < b.Max().x && b.Min.x < a.Max().x && a.Min.y < b.Max().y && b.Min.y < a.Max().y;
}

/// The buttons and texts of the level's interface that the banner lies over.
std::vector<std::string> UnderTheBanner(const SceneObject& object, const Rect& banner) {
    std::vector<std::string> covered;
    // A group at zero alpha hides everything below it, so the whole branch is skipped.
    if (const Ref<CanvasGroup> group = object.GetComponent<CanvasGroup>(); group && group->Alpha() == 0)
        return covered;
    // A backdrop that reaches past the banner on every side is no target.
    const auto isBehind = [&](const Rect& rect) {
        return rect.Min.x <= banner.Min.x && rect.Min.y <= banner.Min.y && rect.Max().x >= banner.Max().x &&
               rect.Max().y > banner.Max().y;
    };
    // A backdrop is only left out itself. Its children are still searched below, since a button on
    // it can be covered.
    if (const Element* element = Element::Find(object);
        element && Overlap(element->ScreenRect(), banner) && !isBehind(element->ScreenRect())) {
        // Only what is tapped or read counts: a button, or a label that has text at the moment.
        const Ref<Label> label = object.GetComponent<Label>();
        if (object.GetComponent<Button>() || (label && !label->Text().empty()))
            covered.push_back(object.Path());
    }
    for (const SceneObject* child : object.Children())
        if (child->IsActive()) {
            const std::vector<std::string> below = UnderTheBanner(*child, banner);
            covered.insert(covered.end(), below.begin(), below.end());
        }
    return covered;
}

TEST_F(LevelInterface, TheBannerShowsInPlayOverNothingThatIsTappedOrReadOnEveryShape) {
    // Three guns fill every slot of the gun bar, which gives the banner the most to run into.
    Data().SaveData().Heroes.At(HeroId::Hero1)->GunIds = {GunId::Pistol, GunId::MP5, GunId::ShortGun};
    for (const auto id : {GunId::MP5, GunId::ShortGun}) {
        Data().SaveData().Guns[id] = std::make_shared<GunSave>();
        Data().SaveData().Guns[id]->Id = id;
    }
    struct Shape {
        int Width, Height, UnsafeBottom;
    };
    for (const auto& [width, height, unsafe] : {Shape{540, 960, 0}, Shape{540, 1260, 24}, Shape{720, 960, 24}}) {
        SCOPED_TRACE(fmt::format("{}x{} above {}", width, height, unsafe));
        Screen::SetWindowSize(width, height);
        // The first band is the bottom one, as the strip's position below confirms.
        Screen::SetUnsafeBands(unsafe, 2 * unsafe);
        Enter();
        const Ref<SceneObject> banner = ShownBanner();
        ASSERT_TRUE(banner);
        ASSERT_TRUE(IsShown("HeadsUp/Guns/Gun3"));
        const Rect strip = Element::Of(*banner).ScreenRect();
        EXPECT_EQ(strip.Size.x, width);
        // A phone's system bar would cover what stands in its band.
        EXPECT_EQ(strip.Min.y, unsafe);

        // It stays up under these two.
        Broadcast(EventShowAdsMenu{});
        Drive("wait 1.5");
        Window("GloryKillHelp").SetActive(true);
        // The help was switched on without a frame passing, so the rectangles have to be laid out
        // before they are compared.
        Interface::LayOut();
        EXPECT_TRUE(ShownBanner());
        EXPECT_THAT(UnderTheBanner(Window(""), strip), testing::IsEmpty());
    }
}

TEST_F(LevelInterface, TheBannerIsGoneUnderEveryWindowThatStopsPlayAndBackWhenPlayGoesOn) {
    const std::pair<std::function<void()>, std::string_view> windows[] = {
        {[this] { Drive("tap UIManager._pauseButton\nuntil PauseMenu 2"); }, "PauseScreen"},
        {[this] { Drive("cheat Level Up\nuntil LevelUpMenu 3"); }, "SkillChoice"},
        {[this] {
             Broadcast(EventWaveEnded{.Wave = 0, .WavesCount = 4});
             Drive("until WaveProgressMenu 3");
         },
         "WaveCleared"},
        {[this] { Drive("cheat Kill Hero\nuntil DeathMenu 3"); }, "Revive"},
    };
    for (const auto& [open, window] : windows) {
        SCOPED_TRACE(window);
        // Each window opens in a freshly loaded level, so the banner is known to be up before it.
        Enter();
        EXPECT_TRUE(ShownBanner());
        open();
        EXPECT_TRUE(IsShown(window));
        EXPECT_FALSE(ShownBanner());
    }

    Enter();
    GainLevels(1);
    ChooseSkill();
    EXPECT_TRUE(ShownBanner());
    Broadcast(EventShowSettings{});
    EXPECT_FALSE(ShownBanner());
    // The level ends while the settings are open, and the banner must not slip back between the
    // two.
    Broadcast(EventLevelEnded{});
    Drive("until WinMenu 3");
    EXPECT_FALSE(ShownBanner());
}

TEST_F(LevelInterface, TheBannerStaysAwayWhileThePauseIsOpenUnderTheSettings) {
    Enter();
    Drive("tap UIManager._pauseButton\nwait 0.6\ntap PauseMenu._settingsButton\nwait 0.5");
    EXPECT_FALSE(ShownBanner());
    Drive("tap PopupSettings._closeButton\nwait 0.2");
    EXPECT_TRUE(IsShown("PauseScreen"));
    // Closing the settings uncovers the pause, which still keeps the banner away by itself. It
    // returns only after the last of the two is closed.
    EXPECT_FALSE(ShownBanner());
    Drive("tap PauseMenu._continueButton\nwait 0.2");
    EXPECT_TRUE(ShownBanner());
}

} // namespace
} // namespace game
