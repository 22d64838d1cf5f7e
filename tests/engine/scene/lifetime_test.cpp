/*
 * Checks when hooks, callbacks, tweens and routines run while objects are switched off, destroyed,
 * reparented or replaced by another scene. Probe writes its hooks into a shared diary and then
 * calls the shared mischief function, through which a test can act from inside a hook. The tests
 * drive the engine by steps and compare the diary with the expected order. Reading the diary also
 * empties it, so an expectation covers what happened since the previous reading.
 */
#include "engine/core/application.h"
#include "engine/scene/scenes.h"
#include "engine/scene/step_smoothing.h"
#include "engine/scene/world.h"
#include "engine/tween/tween.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using testing::HasSubstr;

Global<std::string> diary;
/// Runs inside every hook of every probe.
Global<std::function<void(Component&, std::string_view hook)>> mischief;

std::string TakeDiary() {
    // The exchange hands the text out and leaves an empty string, so a second call in a row
    // returns nothing.
    return std::exchange(*diary, {});
}

struct Probe : Component {
    // The note is written before mischief runs, so a hook that throws or destroys its object still
    // appears in the diary. The check for an empty function is needed because calling one throws.
    void Note(std::string_view hook) {
        *diary += fmt::format("{}.{} ", Object().Name(), hook);
        if (*mischief)
            (*mischief)(*this, hook);
    }
    void OnWake() override { Note("wake"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnPhysicsStep() override { Note("physics"); }
    void OnFrame() override { Note("frame"); }
    void OnAfterAnimation() override { Note("after"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
};
REGISTER_CLASS(Probe);

constexpr auto Family = "name: A\ncomponents: {Probe: {}}\nchildren: {B: {components: {Probe: {}}}}";

using Lifetime = EngineTest;

TEST_F(Lifetime, HooksRunInOrderAndOnlyOnChanges) {
    const Ref<SceneObject> parent = Spawn(Family);
    EXPECT_EQ(TakeDiary(), "A.wake B.wake A.enable B.enable ");
    Step();
    EXPECT_EQ(TakeDiary(), "A.start B.start A.physics B.physics A.frame B.frame A.after B.after ");
    // The second call changes nothing, so the diary holds a single disable for A and B. B is
    // silenced through its parent, yet its own IsActive stays true.
    parent->SetActive(false);
    parent->SetActive(false);
    Step();
    EXPECT_EQ(TakeDiary(), "A.disable B.disable ");
    EXPECT_TRUE(parent->Find("B")->IsActive());

    // With A's probe disabled, activating the parent enables B alone, and B gets no second start.
    // Destroy takes effect at the end of the next step: B still runs its physics, frame and after
    // hooks first. A is destroyed without a disable, as it was not enabled at that point.
    parent->GetComponent<Probe>()->SetEnabled(false);
    parent->SetActive(true);
    parent->Destroy();
    Step();
    EXPECT_EQ(TakeDiary(), "B.enable B.physics B.frame B.after B.disable A.destroy B.destroy ");
    EXPECT_FALSE(parent);
}

TEST_F(Lifetime, AnObjectMayEndItselfOrThrowInAnyHook) {
    // The third ending uses an empty Ref, which throws inside the hook. The engine must report
    // that error with the class and object name and carry on.
    const std::vector<std::function<void(SceneObject&)>> endings{
        [](SceneObject& object) { object.SetActive(false); },
        [](SceneObject& object) { object.Destroy(); },
        [](SceneObject&) { Ref<Probe>()->Note("never"); },
    };
    for (const std::string_view when : {"wake", "enable", "start", "physics", "frame", "after", "disable", "destroy"})
        for (const auto& end : endings) {
            *mischief = [&](Component& probe, std::string_view hook) {
                if (hook == when && probe.Object().Name() == "A")
                    end(probe.Object());
            };
            const Ref<SceneObject> parent = Spawn(Family);
            Step(2);
            // The second ending may have destroyed the object already, which leaves the Ref empty.
            if (parent)
                parent->Destroy();
            Step();

            // Enable and disable must come as a pair: either both stand in the diary for an object
            // or neither does, whichever hook was interrupted. Ending A in its wake, for example,
            // may leave it with neither.
            const std::string notes = TakeDiary();
            for (const std::string name : {"A", "B"})
                EXPECT_EQ(notes.find(name + ".enable") == notes.npos, notes.find(name + ".disable") == notes.npos)
                    << notes;
            EXPECT_TRUE(World::Roots().empty()) << when;
            if (&end == &endings.back())
                EXPECT_THAT(TakeErrors(), HasSubstr("Probe of A")) << when;
        }
}

TEST_F(Lifetime, NothingOwnedRunsAfterItsOwnerIsDestroyed) {
    auto& probe = SceneObject::Create("A").AddComponent<Probe>();
    // The action belongs to the probe and holds a plain reference to it, so running it after the
    // probe is gone would touch dead memory. The owner is what lets the engine drop the call.
    const Action<> call(&probe, [&probe] { probe.Note("late"); });
    Event<> event;
    event.Add(call);
    probe.Object().Destroy();
    Tweens::Delayed(0.1f, call);
    // The sequence itself belongs to Forever, so here it is the target of its part and the owner
    // of the completion call that are gone.
    Tweens::Sequence(Forever()).AppendInterval(0.1f).Append(Tweens::Scale(probe.Object(), 2, 0.1f)).OnComplete(call);
    Step();
    Application::Post(call);
    event.Raise();
    Run(1);
    EXPECT_THAT(TakeDiary(), testing::Not(HasSubstr("late")));
}

TEST_F(Lifetime, ListeningEndsAtDisable) {
    auto& probe = SceneObject::Create("A").AddComponent<Probe>();
    Event<std::string_view> event;
    // Note serves as the handler, so a raised "heard" appears as "A.heard". Disabling removes the
    // listener and enabling does not bring it back: "again" leaves no trace.
    probe.Listen(event, &Probe::Note);
    event.Raise("heard");
    probe.SetEnabled(false);
    probe.SetEnabled(true);
    event.Raise("again");
    EXPECT_EQ(TakeDiary(), "A.wake A.enable A.heard A.disable A.enable ");
}

TEST_F(Lifetime, TheLastSceneAskedForInAFrameLoadsAndKeptObjectsStay) {
    WriteContent("settings/engine.yaml", "Scenes: [first, second, broken]");
    WriteContent("first.yaml", "children: {First: {components: {Probe: {}}}}");
    WriteContent("second.yaml", "children: {Second: {components: {Probe: {}}}}");
    WriteContent("broken.yaml", "children: {Third: {components: {Probe: {Size: 1}}}}");
    const Ref<SceneObject> kept = SceneObject::Create("Kept");
    const Ref<SceneObject> lost = SceneObject::Create("Lost");
    kept->KeepAcrossScenes();
    // Load just records a request. The next step carries out the last one, so First is not woken
    // at all and the old objects live until then.
    Scenes::Load(0);
    Scenes::Load(1);
    EXPECT_TRUE(lost);
    Step();
    EXPECT_EQ(TakeDiary(), "Second.wake Second.enable ");
    EXPECT_TRUE(kept && !lost);

    // Probe has no field named Size, so the third scene fails to load. The scene that was running
    // stays active, with index 1.
    Scenes::Load(2);
    Step();
    EXPECT_THAT(TakeErrors(), HasSubstr("broken.yaml:1"));
    EXPECT_EQ(Scenes::ActiveIndex(), 1);

    const auto load = Scenes::LoadInBackground(0);
    Step();
    EXPECT_TRUE(load->Progress > 0 && !load->IsDone);
    ASSERT_TRUE(RunUntil([&] { return load->IsDone; }));
    // The number of frames that Second runs during loading is not fixed, so the end of the diary
    // is compared. The old scene is torn down before the new one wakes.
    EXPECT_THAT(TakeDiary(), testing::EndsWith("Second.disable Second.destroy First.wake First.enable "));
}

TEST_F(Lifetime, ReparentingKeepsTheWorldPose) {
    SceneObject& parent = Spawn("position: [1, 2, 3]\nrotation: [20, 90, 0]\nscale: 2");
    SceneObject& child = Spawn("position: [5, 0, 0]\nrotation: 45");
    child.SetParent(parent);
    EXPECT_LT(Distance(child.Position(), {5, 0, 0}), 1e-5f);
    EXPECT_LT(Angle(child.Rotation(), Euler(0, 45, 0)), 0.01f);
    // A world scale of one under a parent of scale 2 means the child's own scale became one half.
    // The single number 45 in the content is a turn about y.
    EXPECT_EQ(child.WorldScale(), Vector::One);
    parent.SetPosition({1, 12, 3});
    EXPECT_NEAR(child.Position().y, 10, 1e-5f);
    // A parent placed under its own child would close a loop in the tree, so the call is refused.
    EXPECT_THROW(parent.SetParent(child), std::logic_error);
}

TEST_F(Lifetime, WhatMovesInPhysicsStepsIsDrawnGliding) {
    SceneObject& runner = Spawn("components: {Probe: {}, StepSmoothing: {}}");
    *mischief = [&](Component&, std::string_view hook) {
        if (hook == "physics")
            runner.SetPosition(runner.Position() + Vector::Right * Time::Delta());
    };
    Time::SetScale(0.3f);
    Step(10);
    // The positions are sampled in the callback of the engine's step. At 144 frames a second and
    // time scale 0.3 the runner must advance 0.3 / 144, about 0.0021, in every drawn frame, with
    // no pause or jump where a physics step falls.
    std::vector<float> drawn;
    for (int i = 0; i < 20; ++i)
        TheEngine().Step(1.0 / 144, [&] { drawn.push_back(runner.Position().x); });
    for (size_t i = 1; i < drawn.size(); ++i)
        EXPECT_NEAR(drawn[i] - drawn[i - 1], 0.3f / 144, 1e-5f);
    *mischief = nullptr;
}

// The function is taken by value so that it lives in the coroutine's frame across the waits.
// Counting comes before the first wait, so starting the routine already gives 1.
Routine Count(int* counter, std::function<void()> each) {
    for (;;) {
        ++*counter;
        each();
        co_await NextFrame();
    }
}

Routine Nest(Routine inner) {
    co_await std::move(inner);
    *diary += "returned ";
}

// The wait is made by a function, so it is created when the routine runs and not when its
// arguments are built.
Routine Pass(std::function<Wait()> wait, std::string note) {
    co_await wait();
    *diary += note;
}

using RoutineRules = EngineTest;

TEST_F(RoutineRules, DeactivationStopsRoutinesButNotTasks) {
    auto& probe = SceneObject::Create("A").AddComponent<Probe>();
    int routine = 0, task = 0;
    probe.StartRoutine(Count(&routine, [] {}));
    probe.StartTask(Count(&task, [] {}));
    probe.SetEnabled(false);
    Step();
    probe.Object().SetActive(false);
    probe.Object().SetActive(true);
    probe.Object().Destroy();
    Step(5);
    // The routine counts at its start and in the first step; disabling the component does not stop
    // it, but deactivating the object does. The task survives that and counts once more in the
    // step that ends with the destruction.
    EXPECT_EQ(routine, 2);
    EXPECT_EQ(task, 3);
}

TEST_F(RoutineRules, OneMayEndItselfFromANestedRoutineEvenBeforeItsFirstWait) {
    const std::vector<std::function<void(Component&)>> endings{
        [](Component& probe) { probe.StopAllRoutines(); },
        [](Component& probe) { probe.Object().SetActive(false); },
        [](Component&) { throw std::runtime_error("dropped the plates"); },
    };
    // With 1 the ending runs inside StartRoutine, before a handle exists; with 3 it runs two steps
    // later.
    for (const int when : {1, 3})
        for (const auto& end : endings) {
            auto& probe = SceneObject::Create("A").AddComponent<Probe>();
            int count = 0;
            const RoutineHandle handle = probe.StartRoutine(Nest(Count(&count, [&] {
                if (count == when)
                    end(probe);
            })));
            Step(6);
            EXPECT_EQ(count, when);
            EXPECT_FALSE(handle.IsRunning());
            EXPECT_EQ(TakeErrors().empty(), &end != &endings.back());
        }
    EXPECT_THAT(TakeDiary(), testing::Not(HasSubstr("returned")));
}

TEST_F(RoutineRules, OnlyWaitsOfGameTimeStandStillAtTimeScaleZero) {
    Time::SetScale(0);
    StartTask(Forever(), Nest(Pass([] { return Seconds(0.5f); }, "game ")));
    StartTask(Forever(), Pass([] { return RealSeconds(0.5f); }, "real "));
    StartTask(Forever(), Pass([] { return Until([] { return Time::Frame() == 3; }); }, "condition "));
    StartTask(Forever(), Pass([] { return Seconds(0); }, "zero "));
    StartTask(Forever(), Pass([] { return While([] { return false; }); }, "now "));
    EXPECT_EQ(TakeDiary(), "now ");
    Run(1);
    EXPECT_EQ(TakeDiary(), "zero condition real ");
    // At double speed 0.27 real seconds are 0.54 of game time, just past the 0.5 that had stood
    // still until now.
    Time::SetScale(2);
    Run(0.27f);
    EXPECT_EQ(TakeDiary(), "game returned ");
}

} // namespace
} // namespace engine
