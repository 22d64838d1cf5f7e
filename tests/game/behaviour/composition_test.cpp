/*
 * Pins down the exact order of calls that the state machine and the composite commands make. Spies
 * write their calls into one string kept by the fixture, and a test compares it with the expected
 * text after a tick of the machine or a direct turn of a command. Reading the string empties it,
 * so an expectation covers just the calls since the last reading. The timed commands also depend
 * on the engine's clock, which Run and Step move on.
 */
#include "game/behaviour/behaviour.h"
#include "game/behaviour/line_state_machine.h"
#include "support/engine_test.h"

namespace game {
namespace {

/// A state and a command that writes down its entry as "+a", each turn as "a", a query as "a?" and its exit as "-a".
struct Spy final : ILineState, ILineCommand {
    Spy(std::string& log, std::string name, bool isDone) : Log(log), Name(std::move(name)), IsDone(isDone) {}

    void OnEnter() override { Log += "+" + Name + " "; }
    void OnExit() override { Log += "-" + Name + " "; }
    bool Tick() override { return Execute(); }
    bool Execute() override {
        Log += Name + " ";
        // Comes between the log entry and the result, so a test can change the machine while this
        // state's own Tick is still running.
        if (During)
            During();
        return IsDone;
    }
    bool IsCanSelect() override {
        Log += Name + "? ";
        return CanSelect;
    }

    std::string& Log;
    std::string Name;
    bool IsDone;
    bool CanSelect = false;
    std::function<void()> During;
};

class CompositionTest : public EngineTest {
protected:
    std::shared_ptr<Spy> Make(std::string name, bool isDone = false) {
        return std::make_shared<Spy>(_log, std::move(name), isDone);
    }
    std::string Take() { return std::exchange(_log, {}); }
    std::string Tick() {
        _machine.Tick();
        return Take();
    }
    std::string Turn(ILineCommand& command) {
        const bool isDone = command.Execute();
        return Take() + (isDone ? "done" : "");
    }

    // Declared before the machine and so destroyed after it: the spies that the machine holds keep
    // a reference to this string.
    std::string _log;
    LineStateMachine _machine;
};

TEST_F(CompositionTest, OnlyAHigherStateTakesOverAndAFinishedOneIsReplacedAtOnce) {
    const auto a = Make("a"), b = Make("b"), c = Make("c");
    _machine.AddStates({a, c});
    _machine.AddState(b, 1);
    EXPECT_EQ(Tick(), "c? b? a? ");

    a->CanSelect = b->CanSelect = true;
    EXPECT_EQ(Tick(), "c? b? +b ");
    // A running state isn't asked again whether it can be selected, so b stays; only c above it is
    // asked.
    b->CanSelect = false;
    EXPECT_EQ(Tick(), "b c? ");
    c->CanSelect = true;
    EXPECT_EQ(Tick(), "b c? -b +c ");

    c->CanSelect = false;
    c->IsDone = true;
    EXPECT_EQ(Tick(), "c -c c? b? a? +a c? b? ");
    // Drops a without calling its OnExit: the next log has no "-a" before a is entered again.
    _machine.ClearCurrentState();
    EXPECT_EQ(Tick(), "c? b? a? +a ");
}

TEST_F(CompositionTest, AnUrgentStateInterruptsAnythingAndNoListedStateInterruptsIt) {
    const auto listed = Make("a"), u = Make("u"), v = Make("v");
    listed->CanSelect = true;
    _machine.AddState(listed);
    Tick();

    _machine.SetUrgentState(u);
    EXPECT_EQ(Tick(), "-a +u u ");
    _machine.SetUrgentState(u);
    _machine.AddUrgentState(v);
    u->IsDone = true;
    EXPECT_EQ(Tick(), "-u +u u -u +v ");

    _machine.AddUrgentState(u);
    // Clearing exits the queued u as well, though it was not entered since it was queued, so
    // OnExit must bear having no matching OnEnter.
    _machine.ClearUrgentStates();
    EXPECT_EQ(Tick(), "-v -u a? +a ");
}

TEST_F(CompositionTest, AStateThatIsReplacedInsideItsOwnTickIsExitedOnceAndItsSuccessorStays) {
    {
        // The block drops the test's own pointer, leaving the machine to keep the state alive
        // while its Tick replaces it. The state also reports that it is done, and that must not
        // end its successor v.
        const auto first = Make("u", true);
        first->During = [this] { _machine.SetUrgentState(Make("v")); };
        _machine.SetUrgentState(first);
    }
    EXPECT_EQ(Tick(), "+u u -u +v ");
    EXPECT_EQ(Tick(), "v ");
}

TEST_F(CompositionTest, ASequenceTakesOneStepAFrameAndStartsAfreshAfterAnEarlyExit) {
    const auto slow = Make("b");
    ExecuteInLine line(Make("a", true), slow, nullptr, Make("c", true));
    line.OnEnter();
    EXPECT_EQ(Turn(line), "+a a -a ");
    // b is next in line but not yet entered, and it still gets the exit. In the second run the
    // null step costs one turn with an empty log.
    line.OnExit();
    EXPECT_EQ(Take(), "-b ");

    line.OnEnter();
    EXPECT_EQ(Turn(line), "+a a -a ");
    EXPECT_EQ(Turn(line), "+b b ");
    slow->IsDone = true;
    EXPECT_EQ(Turn(line), "b -b ");
    EXPECT_EQ(Turn(line), "");
    EXPECT_EQ(Turn(line), "+c c -c done");
    line.OnExit();
    EXPECT_EQ(Turn(line), "done");
}

TEST_F(CompositionTest, AllStopsAtTheFirstUnfinishedAndASideCommandRunsOnlyUntilItIsDone) {
    const auto slow = Make("b");
    ExecuteAll all(Make("a", true), slow, Make("c", true));
    // Both commands share slow, but only the pair enters it. The side command drops out once done,
    // whereas ExecuteAll runs the finished a again on each turn.
    WaitFirst pair(slow, Make("side", true));
    pair.OnEnter();
    EXPECT_EQ(Turn(pair), "+side +b side b ");
    EXPECT_EQ(Turn(all), "a b ");
    slow->IsDone = true;
    EXPECT_EQ(Turn(pair), "b done");
    EXPECT_EQ(Turn(all), "a b c done");
}

TEST_F(CompositionTest, AnyStopsAtTheFirstFinishedAndAWrapperPassesEveryCallOn) {
    const auto slow = Make("b");
    ExecuteAny any(Make("a"), slow, Make("c", true));
    any.OnEnter();
    EXPECT_EQ(Take(), "+a +b +c ");
    EXPECT_EQ(Turn(any), "a b c done");
    slow->IsDone = true;
    EXPECT_EQ(Turn(any), "a b done");
    any.OnExit();
    EXPECT_EQ(Take(), "-a -b -c ");

    struct Forwarding final : AdapterCommand {
        explicit Forwarding(LineCommand command) : AdapterCommand(std::move(command)) {}
    } forwarding(Make("f", true));
    forwarding.OnEnter();
    EXPECT_EQ(Turn(forwarding), "+f f done");
    forwarding.OnExit();
    EXPECT_EQ(Take(), "-f ");

    Vector3 called;
    CallAction toPoint(Action<Vector3>(Forever(), [&](Vector3 point) { called = point; }), Vector3(1, 2, 3));
    EXPECT_TRUE(toPoint.Execute());
    EXPECT_EQ(called, Vector3(1, 2, 3));
}

TEST_F(CompositionTest, TimedCommandsEndOnTheClockAndAnIntervalKeepsItsPaceAcrossRuns) {
    const auto side = Make("s");
    DoSomeTime some(side, 0.5f);
    some.OnEnter();
    EXPECT_EQ(Turn(some), "+s s ");
    side->IsDone = true;
    EXPECT_EQ(Turn(some), "s ");
    EXPECT_EQ(Turn(some), "");
    Run(0.55f);
    EXPECT_EQ(Turn(some), "done");

    int calls = 0;
    IntervalCall interval({Forever(), [&] { ++calls; }}, 0.25f, 1);
    interval.OnEnter();
    int frames = 0;
    for (; !interval.Execute(); ++frames)
        Step();
    // The calls fall at about 0, 0.25, 0.5 and 0.75 s; none comes at 1 s, where the run ends.
    EXPECT_EQ(calls, 4);
    EXPECT_NEAR(frames / 60.0f, 1, 0.02f);

    // A run cut short and started again at once waits out the interval of its last call.
    calls = 0;
    Run(0.5f);
    interval.OnEnter();
    EXPECT_FALSE(interval.Execute());
    interval.OnExit();
    Step();
    interval.OnEnter();
    EXPECT_FALSE(interval.Execute());
    EXPECT_EQ(calls, 1);
    Run(0.25f);
    EXPECT_FALSE(interval.Execute());
    EXPECT_EQ(calls, 2);
}

TEST_F(CompositionTest, AStateWithCommandsOnItsExitRunsThemEachTimeItIsLeft) {
    const auto inner = Make("s");
    inner->CanSelect = true;
    // x finishes and y does not, yet both get one Execute per exit, with no OnEnter or OnExit of
    // their own.
    const auto cancel =
        std::make_shared<OnCancelExecuteState>(inner, std::vector<LineCommand>{Make("x", true), Make("y")});
    _machine.AddState(cancel);
    EXPECT_EQ(Tick(), "s? +s ");
    inner->IsDone = true;
    EXPECT_EQ(Tick(), "s -s x y s? +s ");

    inner->IsDone = false;
    _machine.SetUrgentState(Make("u"));
    EXPECT_EQ(Take(), "-s x y +u ");
}

} // namespace
} // namespace game
