/*
 * Checks the services that the rest of the game stands on: the event bus, components that wait for
 * the data, singletons, the holds on time, object pools and timed behaviours. Bus, time and pool
 * are reached through static calls, so each test sets up what it needs, and those that use the
 * game's data call StartData first. Results are gathered in strings, lists and counters that the
 * callbacks write to, which shows the order of calls as well as their number. Run goes on while
 * game time stands still, so pauses can be tested with it.
 */
#include "engine/ui/label.h"
#include "game/data/data_manager.h"
#include "game/foundation/events/authored_event.h"
#include "game/foundation/foundation.h"
#include "game/foundation/lazy_pool.h"
#include "game/foundation/tween_extensions.h"
#include "support/game_test.h"

namespace game {
namespace {

using testing::ElementsAre;

using Foundation = GameTest;

/// Writes down its hooks, and the coins that it hears of.
class Diarist final : public InitializationWaiter {
public:
    // Shared, so that a test can still read it after StopEngine, when the component itself may be
    // gone.
    std::shared_ptr<std::vector<std::string>> Diary = std::make_shared<std::vector<std::string>>();

private:
    void Enabled() override {
        Diary->push_back("enabled");
        // Listening ends when the component is disabled: a coin sent while the object is off does
        // not reach the diary.
        Listen(Bus<EventTakeGold>(), &Diarist::OnTakeGold);
    }
    void Started() override { Diary->push_back("started"); }
    void Disabled() override { Diary->push_back("disabled"); }
    void OnTakeGold(const EventTakeGold& event) { Diary->push_back(std::to_string(event.Count)); }
};

TEST_F(Foundation, TheBusDeliversByExactTypeUntilCleared) {
    struct EventTakeBonusGold : EventTakeGold {};
    int total = 0;
    const Action<const EventTakeGold&> count(Forever(), [&](const EventTakeGold& event) { total += event.Count; });
    EventManager::AddListener(count);
    // Adding the same listener again changes nothing; otherwise the first broadcast would count 2.
    EventManager::AddListener(count);

    Broadcast(EventTakeGold{.Count = 1});
    // A derived event does not reach the listeners of its base, so these 10 are not counted. The
    // total stays 1, as the 100 are of another type and the 1000 come after Clear.
    Broadcast(EventTakeBonusGold{{.Count = 10}});
    Broadcast(EventTakeHC{.Count = 100});
    EventManager::Clear();
    Broadcast(EventTakeGold{.Count = 1000});

    EXPECT_EQ(total, 1);
    EXPECT_THROW(EventManager::AddListener<EventTakeGold>(nullptr), std::invalid_argument);
}

TEST_F(Foundation, AnAuthoredRecordReachesTheListenersOfItsType) {
    std::optional<EventShowGunInfo> heard;
    Bus<EventShowGunInfo>().Add(Forever(), [&](const EventShowGunInfo& event) { heard = event; });

    // The class key picks the type of event and the other keys fill its fields. CloseOtherMenus is
    // left out here, so the check below sees its default.
    ReadAs<std::shared_ptr<AuthoredEvent>>(ParseYaml("{class: EventShowGunInfo, Save: {Id: AK}}", "button"))
        ->Broadcast();

    ASSERT_TRUE(heard);
    EXPECT_EQ(heard->Save->Id, GunId::AK);
    EXPECT_TRUE(heard->CloseOtherMenus);
}

TEST_F(Foundation, AWaiterWaitsForDataStartsOnceAndKeepsQuietAtQuit) {
    SceneObject& object = SceneObject::Create("Waiter");
    const auto diary = object.AddComponent<Diarist>().Diary;
    Diarist& impatient = SceneObject::Create("Impatient").AddComponent<Diarist>();
    Step(3);
    // Disabled before the data is there, it has had no hook called yet, and so gets neither an
    // enabled nor a disabled call.
    impatient.SetEnabled(false);
    StartData();
    Step();
    EXPECT_THAT(*impatient.Diary, ElementsAre());

    Broadcast(EventTakeGold{.Count = 1});
    object.SetActive(false);
    Broadcast(EventTakeGold{.Count = 2});
    object.SetActive(true);
    StopEngine();

    // Coming back on gives a second "enabled" but no second "started", and stopping the engine
    // adds no "disabled".
    EXPECT_THAT(*diary, ElementsAre("enabled", "started", "1", "disabled", "enabled"));
}

TEST_F(Foundation, ASecondSingletonTakesItsObjectAwayAndAnotherMayFollowTheFirst) {
    const Ref<SceneObject> first = Spawn("Pool: {}");
    const Ref<SceneObject> second = Spawn("Pool: {}");
    // The surplus object goes by the end of this step, and a Ref to a destroyed object then reads
    // as false.
    Step();
    EXPECT_FALSE(second);
    EXPECT_EQ(Pool::Instance(), first->GetComponent<Pool>());

    first->Destroy();
    Step();
    EXPECT_FALSE(Pool::Instance());
    const Ref<Pool> third = Spawn("Pool: {}").GetComponent<Pool>();
    EXPECT_EQ(Pool::Instance(), third);
}

TEST_F(Foundation, ALetGoStopDropsItsCallAndTimeEasesOnFromWhereItStood) {
    StartData();
    Data().InLevelManager().DefaultGameSpeed = 2;
    std::string calls;
    // This stop needs 0.5 s but is let go after 0.2 s, so its call must never come.
    TimeManager::StopTime(TimeHold::Pause, 0.5f, {Forever(), [&] { calls += "stopped "; }});
    Run(0.2f);
    EXPECT_THAT(Time::Scale(), testing::AllOf(testing::Gt(0), testing::Lt(1)));

    // The ease ends at DefaultGameSpeed, here 2, and its call comes when the animation no longer
    // counts as playing.
    TimeManager::StartTime(TimeHold::Pause, 0.3f,
                           {Forever(), [&] { calls += TimeManager::IsAnimationPlaying() ? "early" : "started"; }});
    EXPECT_TRUE(TimeManager::IsAnimationPlaying());
    Run(1);

    EXPECT_EQ(calls, "started");
    EXPECT_EQ(Time::Scale(), 2);
}

TEST_F(Foundation, TimeRunsAgainOnlyWhenTheLastHoldIsLetGoAndThenAtTheLowestHeld) {
    StartData();
    TimeManager::StopTime(TimeHold::Pause, 0.5f);
    TimeManager::SetTimeScale(TimeHold::SlowMotion, 0.5f, 0.2f, Ease::OutQuad);
    TimeManager::StopTime(TimeHold::WaveWindow, 0.5f);
    Run(1);
    EXPECT_THAT(TimeManager::Holds(), ElementsAre(TimeHold::Pause, TimeHold::SlowMotion, TimeHold::WaveWindow));

    // Each pair gives the hold let go and the scale expected next. Pause still stops time after
    // WaveWindow goes, Video was never held and changes nothing, then SlowMotion's 0.5 shows, and
    // 1 returns with the last hold. The 0.5 s run covers the 0.3 s ease.
    const std::pair<TimeHold, float> releases[] = {
        {TimeHold::WaveWindow, 0}, {TimeHold::Video, 0}, {TimeHold::Pause, 0.5f}, {TimeHold::SlowMotion, 1}};
    for (const auto& [hold, scale] : releases) {
        TimeManager::StartTime(hold, 0.3f);
        Run(0.5f);
        EXPECT_EQ(Time::Scale(), scale) << EnumName(hold);
    }
    EXPECT_THAT(TimeManager::Holds(), testing::IsEmpty());

    // Once the run is over its speed is 1, whatever the game speed; leaving the level lets go of everything.
    Data().InLevelManager().DefaultGameSpeed = 2;
    // The speed set here outlasts a stop: when Video is let go, time returns to 1 and not to the
    // game speed of 2.
    TimeManager::RunAt(1, 0.5f, Ease::OutQuad);
    TimeManager::StopTime(TimeHold::Video, 0);
    Run(0.1f);
    TimeManager::StartTime(TimeHold::Video, 0);
    Run(0.1f);
    EXPECT_EQ(Time::Scale(), 1);
    TimeManager::StopTime(TimeHold::Death, 0);
    TimeManager::Reset();
    Run(0.1f);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(TimeManager::IsHeld(TimeHold::Death));
}

TEST_F(Foundation, AStopsCallComesOnceTimeStandsStillAndGoesWithItsHold) {
    StartData();
    std::string calls;
    TimeManager::StopTime(TimeHold::Pause, 1, {Forever(), [&] { calls += "pause "; }});
    TimeManager::StopTime(TimeHold::VideoBox, 1, {Forever(), [&] { calls += "box "; }});
    Run(0.3f);
    // Pause loses its call, but VideoBox still holds time. The stop for Death takes no time, so
    // both remaining calls come at the next step, in the order of their stops, long before
    // VideoBox's own 1 s is over.
    TimeManager::StartTime(TimeHold::Pause, 0.5f);
    // A stop that asks for it sooner gets it sooner, and the stop under way keeps its call.
    TimeManager::StopTime(TimeHold::Death, 0,
                          {Forever(), [&] { calls += TimeManager::IsPaused() ? "death " : "early "; }});
    Step();
    EXPECT_EQ(calls, "box death ");
    Run(2);
    EXPECT_EQ(calls, "box death ");
    EXPECT_EQ(Time::Scale(), 0);
}

TEST_F(Foundation, ASpeedChosenOnTheWayIsWhereTheEaseEndsAndHeldTimeWaitsForIt) {
    StartData();
    TimeManager::FollowGameSpeed();
    const auto choose = [](float speed) {
        Data().InLevelManager().DefaultGameSpeed = speed;
        TimeManager::GameSpeedChanged(speed);
    };
    TimeManager::StopTime(TimeHold::Pause, 0);
    Run(0.1f);
    // A speed chosen while time is held must not set it going; it is used once the hold is let go.
    choose(2);
    Run(0.5f);
    EXPECT_EQ(Time::Scale(), 0);

    TimeManager::StartTime(TimeHold::Pause, 1);
    Run(0.3f);
    // The ease is now on its way to 1 instead of 2, and 0.6 s into its 1 s it is still below 1.
    // With no ease under way, as in the last choice of this test, a new speed takes hold at once.
    choose(1);
    Run(0.3f);
    EXPECT_LT(Time::Scale(), 1);
    choose(2);
    Run(1);
    EXPECT_EQ(Time::Scale(), 2);
    choose(1);
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(Foundation, OnlyAnUnscaledDelayedCallComesDuringAPause) {
    StartData();
    TimeManager::StopTime(TimeHold::Pause, 0);
    Step();
    ASSERT_TRUE(TimeManager::IsPaused());
    std::string calls;
    // This delay is the shorter one, yet its call comes second, because it counts game time and
    // that stands still until the hold is let go.
    TimeManager::DelayedCall(0.5f, {Forever(), [&] { calls += "scaled "; }});
    TimeManager::DelayedCall(1, {Forever(), [&] { calls += "unscaled "; }}, true);
    Run(2);
    TimeManager::StartTime(TimeHold::Pause, 0);
    Run(1);
    EXPECT_EQ(calls, "unscaled scaled ");
}

class Pools : public GameTest {
protected:
    Pools() {
        WriteContent("puff.yaml", "DisableAfterTime: {_time: 2}");
        Spawn("Pool: {}");
    }

    Ref<Pooled> Get(Ref<SceneObject> parent = nullptr) {
        return Pool::Get(Template<Pooled>("puff"), {1, 2, 3}, Vector::Right, parent);
    }
};

TEST_F(Pools, ReuseTheOldestCopyOnceAndPlaceItAfresh) {
    const Ref<Pooled> first = Get();
    const Ref<Pooled> second = Get();
    // Spoils the pose, so that the checks below show the copy being placed anew.
    first->Object().SetLocalPose(Vector::Zero, Quaternion(), Vector::One);
    first->ReturnToPool();
    // A second return must not queue the copy twice, or the last Get of this test would hand out
    // first while it is in use.
    first->ReturnToPool();
    second->ReturnToPool();

    SceneObject& holder = Spawn("position: [5, 0, 0]");
    EXPECT_EQ(Get(holder), first);
    EXPECT_TRUE(first->IsRunning());
    // The holder stands at (5, 0, 0), yet the copy is at the point asked for and not at (6, 2, 3).
    EXPECT_EQ(first->Position(), Vector3(1, 2, 3));
    EXPECT_NEAR(first->Object().Forward().x, 1, 1e-5);
    EXPECT_EQ(first->Object().Parent(), &holder);
    EXPECT_EQ(Get(), second);
    EXPECT_NE(Get(), first);
}

TEST_F(Pools, ReplaceWhatWasDestroyedOrForgottenAndRefuseAStranger) {
    const Ref<Pooled> destroyed = Get();
    destroyed->ReturnToPool();
    destroyed->Object().Destroy();
    // The destroyed copy was waiting in the pool; Get has to pass over it and give a live one.
    Step();
    const Ref<Pooled> forgotten = Get();
    ASSERT_TRUE(forgotten);
    forgotten->ReturnToPool();
    Pool::Clear();
    EXPECT_NE(Get(), forgotten);

    const Ref<Pooled> stranger = Spawn("Pooled: {}").GetComponent<Pooled>();
    // The pool takes back only copies that it handed out, and a refused one keeps running.
    EXPECT_THROW(stranger->ReturnToPool(), std::invalid_argument);
    EXPECT_TRUE(stranger->IsRunning());
}

TEST_F(Pools, ACopyThatWasReturnedEarlyGetsItsFullTimeAgain) {
    const Ref<Pooled> copy = Get();
    Run(1.5f);
    copy->ReturnToPool();
    ASSERT_EQ(Get(), copy);
    // Of its 2 s the copy had used 1.5 before its return. It runs on past the 0.5 s left over and
    // stops only between 1.9 and 2.1 s after the second Get.
    Run(1.9f);
    EXPECT_TRUE(copy->IsRunning());
    Run(0.2f);
    EXPECT_FALSE(copy->IsRunning());
}

TEST_F(Foundation, ALazyPoolHandsOutItsItemsInOrderAfterClearing) {
    WriteContent("row.yaml", "Label: {}");
    const Template<Label> row("row");
    SceneObject& list = Spawn("LazyPool: {}");
    LazyPool& pool = *list.GetComponent<LazyPool>();
    const Ref<Label> first = pool.Get(row, list);
    const Ref<Label> second = pool.Get(row, list);
    pool.Clear();

    // Clear switches the rows off but keeps them: the first is used again, the second stays off,
    // and the list still has two children.
    EXPECT_EQ(pool.Get(row, list), first);
    EXPECT_FALSE(second->IsRunning());
    EXPECT_EQ(list.Children().size(), 2u);
}

TEST_F(Foundation, TimedBehavioursFollowActivationAndGameTime) {
    SceneObject& root = Spawn(R"(
DoWithDelay: {_time: 1, _callBack: [{target: Late, call: SetActive, value: true}]}
OnOffWithInterval: {_interval: 0.5, _gameObject: Lamp}
children: {Late: {active: false}, Lamp: {}})");
    Run(0.75f);
    EXPECT_FALSE(root.Find("Lamp")->IsActive());

    // Both timers begin afresh. After 0.75 s the lamp has changed once, from off to on, while the
    // delay of 1 s is not yet over; had it gone on counting, it would have ended at 0.25 s.
    root.SetActive(false);
    root.SetActive(true);
    Run(0.75f);
    EXPECT_TRUE(root.Find("Lamp")->IsActive());
    EXPECT_FALSE(root.Find("Late")->IsActive());

    // At scale 0 neither timer moves. The 0.4 s that follow bring the delay to 0.75 + 0.4 = 1.15
    // s, past its end.
    Time::SetScale(0);
    Run(0.5f);
    EXPECT_TRUE(root.Find("Lamp")->IsActive());
    Time::SetScale(1);
    Run(0.4f);
    EXPECT_TRUE(root.Find("Late")->IsActive());
}

TEST_F(Foundation, AnObjectThatShakesTheCameraDoesSoAtEveryActivation) {
    std::vector<std::pair<float, float>> shakes;
    Bus<EventExplosion>().Add(
        Forever(), [&](const EventExplosion& event) { shakes.emplace_back(event.Magnitude, event.Duration); });
    SceneObject& shaker = Spawn("ShakeOnEnabled: {_magnitude: 0.3, _duration: 2}");
    shaker.SetActive(false);
    shaker.SetActive(true);
    Spawn("ShakeOnEnabled: {}");

    // Spawning counts as an activation, so the first object shakes twice; the last shows the
    // defaults of 1 and 1.
    EXPECT_THAT(shakes, ElementsAre(std::pair(0.3f, 2.f), std::pair(0.3f, 2.f), std::pair(1.f, 1.f)));
}

TEST_F(Foundation, HelpersHoldAtTheirBoundaries) {
    // 1 - 0.5^3 = 0.875; a negative count gives 0 instead of following the formula to -1.
    EXPECT_FLOAT_EQ(FloatExtensions::FactorValue(0.5f, 3), 0.875f);
    EXPECT_EQ(FloatExtensions::FactorValue(0.5f, -1), 0);
    EXPECT_EQ(EnumExtensions::Next(Level::Level20), Level::Level20);

    SceneObject& origin = Spawn("name: Origin");
    // The point is exactly 5 away, as 3, 4 and 5 make a right triangle, so the edge counts as in
    // range.
    EXPECT_TRUE(TransformExtensions::InRange(origin, {3, 0, 4}, 5));
    // The angle is taken to each side of forward: straight right is just inside 90, a little
    // behind it is outside. The origin itself is inside even at an angle of 0.
    EXPECT_TRUE(TransformExtensions::InSector(origin, Vector::Right, 90));
    EXPECT_TRUE(TransformExtensions::InSector(origin, Vector::Zero, 0));
    EXPECT_FALSE(TransformExtensions::InSector(origin, {1, 0, -0.1f}, 90));

    const Ref<Label> label = Spawn("Label: {}").GetComponent<Label>();
    TweenExtensions::DoCounter(label, 0, 123456789, 0.5f);
    Run(1);
    EXPECT_EQ(label->Text(), "123,456,789");
}

} // namespace
} // namespace game
