/*
 * Plays controllers, clips and rig constraints on small spawned bodies and checks their poses,
 * states and events. `Start` joins the shared `Clips` with a test's own states into a controller
 * file and spawns a body with a leg and an arm to play it. `Ear` collects the calls of clip events
 * and the hooks of `Herald` in one string, so a single comparison covers both their order and
 * their number. Since a clip puts the leg at a place of its own, a position tells which clips are
 * mixed and by how much.
 */
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/animation/clip_player.h"
#include "engine/animation/rig.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using testing::HasSubstr;

/// Writes down the clip events and state hooks that reach it.
class Ear final : public Component {
public:
    // Clips name the method in `Call: Hear`, so it has to be bound under that name.
    void Bind(Fields& fields) override { METHOD(fields, Hear); }
    void Hear(int value) {
        // Written down before the callback runs, so that a handler already sees the event that
        // woke it.
        Heard += std::to_string(value);
        OnHeard();
    }

    std::string Heard;
    Action<> OnHeard;
};

// Writes to the `Ear` on the animator's own object, which therefore must have one. Leaving one
// state for another reads as `><`.
class Herald final : public StateBehaviour {
    void OnStateEnter(Animator& animator) override { animator.GetComponent<Ear>()->Heard += "<"; }
    void OnStateExit(Animator& animator) override { animator.GetComponent<Ear>()->Heard += ">"; }
};

// The tests' YAML names both classes, which is why they are registered.
REGISTER_CLASS(Ear);
REGISTER_CLASS(Herald);

/// Each clip holds `Leg` and `Leg/Arm` at a place of its own, so that their positions show the mix.
constexpr std::string_view Clips = R"(
Parameters: {X: 0, Y: 0, Rate: 1, Go: false, Fall: false, Dead: false, Poke: trigger}
Clips:
  Idle: {Length: 1, IsLooping: true, Objects: {Leg: {Position: 0}, Leg/Arm: {Position: 0}}}
  East: {Length: 1, IsLooping: true, Objects: {Leg: {Position: [1, 0, 0]}, Leg/Arm: {Position: [1, 0, 0]}}}
  North: {Length: 1, IsLooping: true, Objects: {Leg: {Position: [0, 0, 1]}, Leg/Arm: {Position: [0, 0, 1]}}}
  Walk:
    Length: 0.1
    IsLooping: true
    Events: [{Time: 0, Call: Hear, Value: 1}, {Time: 0.05, Call: Hear, Value: 2}]
  Strike:
    Length: 0.5
    Events: [{Time: 0, Call: Hear, Value: 1}, {Time: 0.2, Call: Hear, Value: 2}, {Time: 0.5, Call: Hear, Value: 3}]
  LateStrike:
    Length: 1
    Objects: {Leg: {Position: [0, 5, 0]}}
    Events: [{Time: 0.8, Call: Hear, Value: 1}, {Time: 0.9, Call: Hear, Value: 2}, {Time: 1, Call: Hear, Value: 9}]
)";

class AnimatorTest : public EngineTest {
protected:
    Asset<AnimatorController> Controller(std::string_view yaml) {
        // The counter gives each controller a path of its own, since one test may write several.
        const std::string path = fmt::format("controller{}", ++_controllers);
        WriteContent(path + ".yaml", fmt::format("{}\n{}", Clips, yaml));
        return Asset<AnimatorController>(path);
    }

    // Can be called repeatedly within a test; `body`, `animator` and `ear` then refer to the
    // newest body.
    void Start(std::string_view yaml) {
        body = Spawn(
            fmt::format("{{Animator: {{_controller: {}}}, Ear: {{}}, children: {{Leg: {{children: {{Arm: {{}}}}}}}}}}",
                        Controller(yaml).Path()));
        animator = body->GetComponent<Animator>();
        ear = body->GetComponent<Ear>();
    }

    const std::string& State() const { return animator->CurrentState().Name.Name(); }
    void ExpectAt(std::string_view path, Vector3 place) const {
        EXPECT_LT(Distance(body->Find(path)->LocalPosition(), place), 0.01f) << path;
    }

    Ref<SceneObject> body;
    Ref<Animator> animator;
    Ref<Ear> ear;

private:
    int _controllers = 0;
};

TEST_F(AnimatorTest, EventsFireExactlyOnceAtAnyFrameLengthSpeedOrFade) {
    // Covers usual, very short and very long frames, and a speed at which the clip of 0.5 seconds
    // is over within one frame: 100 / 60 is about 1.67 seconds. The events at the very start and
    // the very end must still come once each.
    for (const auto& [frame, rate] : {std::pair(1 / 60., 1.f), {1 / 240., 1.f}, {0.25, 1.f}, {1 / 60., 100.f}}) {
        Start(R"(States:
  Idle: {Exits: {To: Strike, When: Poke, Fade: 0.3}}
  Strike: {SpeedBy: Rate, Exits: {To: Idle, After: 0.3, Fade: 0.6}})");
        animator->SetFloat("Rate", rate);
        animator->SetTrigger("Poke");
        for (double time = 0; time < 2; time += frame)
            TheEngine().Step(frame);
        EXPECT_EQ(ear->Heard, "123") << frame << " " << rate;
        EXPECT_EQ(State(), "Idle");
    }
}

TEST_F(AnimatorTest, ALongFrameGivesEveryPassOfALoopAndAPauseGivesNone) {
    Start("States: {Walk: {}}");
    // With time standing still, not even the event at time 0 is given.
    Time::SetScale(0);
    Step(3);
    EXPECT_EQ(ear->Heard, "");

    animator->SetUnscaled(true);
    TheEngine().Step(0.24);
    // In 0.24 seconds the clip of 0.1 seconds passes 0, 0.05, 0.1, 0.15 and 0.2, which gives 1, 2,
    // 1, 2, 1; the next event would be at 0.25. The normalized time counts whole passes too: 0.24
    // / 0.1 = 2.4.
    EXPECT_EQ(ear->Heard, "12121");
    EXPECT_NEAR(animator->CurrentState().NormalizedTime, 2.4f, 0.001f);
}

TEST_F(AnimatorTest, AFadeMixesThePosesAndReportsItsSourceUntilItEnds) {
    Start(R"(States:
  Idle: {Behaviours: [{class: Herald}], Exits: {To: East, When: Go and X > 1, Fade: 0.5}}
  East: {Behaviours: [{class: Herald}]})");
    animator->SetBool("Go", true);
    Step(5);
    // `Go` is true but `X` is still 0, and the condition needs both, so only the entry into Idle
    // is heard.
    EXPECT_EQ(ear->Heard, "<");

    animator->SetInteger("X", 2);
    Step(15);
    // Both hooks run when the fade begins, while `CurrentState` stays with Idle until it ends.
    // After 15 of its 30 frames the leg is halfway between 0 and 1.
    EXPECT_EQ(ear->Heard, "<><");
    EXPECT_EQ(State(), "Idle");
    ExpectAt("Leg", {0.5f, 0, 0});
    // 15 + 16 = 31 frames, one more than the fade takes.
    Step(16);
    EXPECT_EQ(State(), "East");
    ExpectAt("Leg", {1, 0, 0});
}

TEST_F(AnimatorTest, TransitionsFromAnyStateKeepTheirRankAndTriggersWaitTheirTurn) {
    Start(R"(States: {Idle: {}, East: {}, North: {}, Strike: {}}
FromAny: [{To: North, When: Dead}, {To: East, When: Fall}, {To: Strike, When: Poke, Fade: 0}])");
    animator->SetBool("Fall", true);
    Step(2);
    animator->SetBool("Dead", true);
    // Set together with `Dead`, whose transition stands first in the list. The trigger is not lost
    // but waits until neither `Dead` nor `Fall` holds.
    animator->SetTrigger("Poke");
    Run(1);
    EXPECT_EQ(State(), "North");
    // North's clip lasts one second, so a time near 1 after one second shows that it was entered
    // once and not restarted while `Dead` stayed true.
    EXPECT_NEAR(animator->CurrentState().NormalizedTime, 1, 0.02f);

    animator->SetBool("Dead", false);
    animator->SetBool("Fall", false);
    Step(2);
    animator->SetTrigger("Poke");
    Run(1);
    // The waiting trigger started Strike, which gave its first 1. The second trigger restarted it
    // from within itself, and that run gave 1, 2 and 3.
    EXPECT_EQ(ear->Heard, "1123");
}

TEST_F(AnimatorTest, BlendsFollowTheirParametersAndAPickHoldsFromEntry) {
    struct Case {
        std::string_view Motion;
        Vector2 Parameters;
        Vector3 Mix;
    };
    constexpr std::string_view Line = "By: X, Blend: {Idle: 0, East: 2, North: 3}";
    constexpr std::string_view Plane = "By: [X, Y], Blend: {Idle: [0, 0], East: [1, 0], North: [0, 1]}";
    // On the line, 0.5 lies a quarter of the way from Idle at 0 to East at 2, and 2.5 halfway
    // between East and North. Values outside are brought to the nearest point of the blend: 9 is
    // North alone, and (2, 2) falls on the middle of the edge between East and North.
    for (const auto& [motion, parameters, mix] : {Case{Line, {0.5f, 0}, {0.25f, 0, 0}},
                                                  {Line, {2.5f, 0}, {0.5f, 0, 0.5f}},
                                                  {Line, {9, 0}, {0, 0, 1}},
                                                  {Plane, {0, 0.5f}, {0, 0, 0.5f}},
                                                  {Plane, {2, 2}, {0.5f, 0, 0.5f}},
                                                  {"By: X, Pick: [Idle, East, North]", {0.6f, 0}, {1, 0, 0}}}) {
        SCOPED_TRACE(motion);
        Start(fmt::format("States: {{Move: {{{}}}}}", motion));
        // Set before the first frame, because a pick is made on entering the state.
        animator->SetFloat("X", parameters.x);
        animator->SetFloat("Y", parameters.y);
        Step();
        ExpectAt("Leg", mix);
    }
    // The body of the last case, the pick, is still in use. Its parameter changes after entry, and
    // the leg must stay with East.
    animator->SetFloat("X", 1);
    Step();
    ExpectAt("Leg", {1, 0, 0});
}

TEST_F(AnimatorTest, AMaskedLayerMovesOnlyItsBonesAndAnEmptyStateNone) {
    Start(R"(States: {East: {}}
Layers: {Upper: {Mask: [Arm], States: {Rest: {Clip: null, Exits: {To: North, When: Go, Fade: 0}}, North: {}}}})");
    Step();
    // `Rest` has no clip, so the arm keeps what the base layer gives it even though the mask
    // covers it.
    ExpectAt("Leg/Arm", {1, 0, 0});
    animator->SetBool("Go", true);
    Step();
    ExpectAt("Leg/Arm", {0, 0, 1});
    // North's clip moves the leg as well, but the mask lets only the arm through.
    ExpectAt("Leg", {1, 0, 0});
}

TEST_F(AnimatorTest, AnOverrideTakenInsideAnEventRepeatsNoEventAndKeepsParameters) {
    Start("States: {Strike: {}}");
    animator->SetFloat("Rate", 3);
    const Asset<AnimatorController> other = Controller("States: {Strike: {}}\nOverrides: {Strike: LateStrike}");
    ear->OnHeard = {ear, [&] {
                        if (ear->Heard == "12")
                            animator->SetController(other);
                    }};
    Run(2);
    // 1 and 2 came from Strike. LateStrike has a 1 at 0.8 and a 2 at 0.9, still ahead in time, but
    // its first two events count as given, so only its third, 9, is heard.
    EXPECT_EQ(ear->Heard, "129");
    EXPECT_EQ(animator->GetFloat("Rate"), 3);
    ExpectAt("Leg", {0, 5, 0});
}

TEST_F(AnimatorTest, DeactivationInsideAnEventEndsThatLifeAndTheNextStartsAfresh) {
    Start("States: {Idle: {Exits: {To: Walk, When: Go}}, Walk: {}}");
    animator->SetBool("Go", true);
    animator->SetFloat("Rate", 2);
    ear->OnHeard = {ear, [&] { body->SetActive(false); }};
    // A single frame that spans several events of Walk; the first one switches the body off, and
    // none may follow.
    TheEngine().Step(0.25);
    // Set while the body is off. Activation puts parameters back to the values in the file, so
    // neither this nor the `Rate` of 2 lasts; otherwise the body would leave Idle again.
    animator->SetBool("Go", true);

    body->SetActive(true);
    Run(1);
    EXPECT_EQ(ear->Heard, "1");
    EXPECT_EQ(State(), "Idle");
    EXPECT_EQ(animator->GetFloat("Rate"), 1);
}

TEST_F(AnimatorTest, OutOfViewThePoseWaitsButTimeAndEventsGoOn) {
    // The camera looks along positive z from z = 20, so the body at the origin is behind it. Moved
    // to z = -20, it has the body in view.
    SceneObject& camera = Spawn("{position: [0, 0, 20], Camera: {}}");
    body = Spawn(
        fmt::format("{{Animator: {{_controller: {}, _seenBy: .}}, VisibilityBox: {{}}, Ear: {{}}, children: {{Leg: "
                    "{{children: {{Arm: {{}}}}}}}}}}",
                    Controller("States: {Strike: {Exits: {To: East}}, East: {}}").Path()));
    Run(1);
    EXPECT_EQ(body->GetComponent<Ear>()->Heard, "123");
    // East would put the leg at x = 1, so a leg still at zero shows that no pose was written.
    ExpectAt("Leg", Vector::Zero);

    camera.SetPosition({0, 0, -20});
    Step(2);
    ExpectAt("Leg", {1, 0, 0});
}

TEST_F(AnimatorTest, ABodyAtRestKeepsItsPoseAndPutsBackWhatElseMoves) {
    Start("States: {LateStrike: {}}");
    Run(2);
    ExpectAt("Leg", {0, 5, 0});

    // Its clip has ended, so nothing is mixed anew; the world poses still follow the body.
    body->SetPosition({0, 0, 7});
    body->Find("Leg")->SetLocalPosition({3, 0, 0});
    Step();
    ExpectAt("Leg", {0, 5, 0});
    // The world position adds up the chain: 7 along z from the body, 5 up from the leg, nothing
    // from the arm.
    EXPECT_LT(Distance(body->Find("Leg/Arm")->Position(), {0, 5, 7}), 0.01f);
}

TEST_F(AnimatorTest, ABrokenControllerSaysWhatAndWhere) {
    for (const auto& [yaml, complaint] : {std::pair("States: {Fly: {}}", "no clip 'Fly'"),
                                          {"States: {Idle: {Exits: {To: Run}}}", "no state 'Run'"},
                                          {"States: {Idle: {Exits: {To: Idle, When: Gone}}}", "no parameter 'Gone'"},
                                          {"States: {Idle: {Exits: {To: Idle, When: X >= 1}}}", "expected tests"},
                                          {"States: {Idle: {Sped: 2}}", "Sped: unknown field"},
                                          {"States: {Idle: {By: X, Blend: {East: 1, North: 1}}}", "same point"},
                                          {"States: {Idle: {}}\nOverrides: {Walk: East}", "no state plays"}}) {
        EXPECT_FALSE(Controller(yaml).Get());
        // The errors must name both the fault and the file it is in. They are taken for each case,
        // so each complaint is matched against its own controller.
        EXPECT_THAT(TakeErrors(), testing::AllOf(HasSubstr(complaint), HasSubstr(".yaml:")));
    }
}

TEST_F(AnimatorTest, AModelsClipFitsABodyOfOtherProportions) {
    constexpr std::string_view Player = "ClipPlayer: {_clip: 'models/heroes/clips#RunForward'}";
    const SceneObject& hero = Spawn(fmt::format("{{extends: models/heroes/hero1, {}}}", Player));
    // Read from the template, because the spawned hero's body is moved by the clip.
    const Vector3 rest = Template<>("models/heroes/hero1")->FindDescendant("Body")->LocalPosition();
    // The giant's body rests three times as high, so the clip's movement has to grow with it: a
    // bob of 0.02 on the hero is 0.06 here. Rotations carry over as they are.
    const SceneObject& giant = Spawn(fmt::format(
        "{{{}, children: {{Body: {{position: [0, {}, 0], children: {{RightThigh: {{}}}}}}}}}}", Player, rest.y * 3));
    Step(7);

    const Vector3 bob = hero.FindDescendant("Body")->LocalPosition() - rest;
    // Without a visible movement at this frame, the comparison below would hold for a clip that
    // does nothing.
    ASSERT_GT(Length(bob), 0.005f);
    EXPECT_LT(Distance(giant.Find("Body")->LocalPosition(), (rest + bob) * 3.f), 0.001f);
    const Quaternion stride = hero.FindDescendant("RightThigh")->LocalRotation();
    EXPECT_GT(Angle(stride, Quaternion()), 5);
    EXPECT_LT(Angle(giant.Find("Body/RightThigh")->LocalRotation(), stride), 0.5f);
}

TEST_F(AnimatorTest, AnAuthoredClipMovesTurnsAndSwitchesObjectsAndCallsUpwards) {
    body = Spawn(R"(
Ear: {}
children:
  Story:
    ClipPlayer:
      _clip:
        Length: 1
        Objects:
          Bus: {Position: [[0, 0], [1, [4, 0, 0], OutQuad]], Rotation: [[0, 0], [1, [0, 360, 0]]]}
          Sign: {Scale: [[0.5, 0], [1, 2]], Active: {0: false, 0.75: true}}
        Events: [{Time: 1, Call: Hear, Value: 7}]
    children: {Bus: {}, Sign: {position: [0, 3, 0]}})");
    Step(30);
    // Half a second in, `OutQuad` has covered 1 - 0.5 * 0.5 = 0.75 of the way, and 4 * 0.75 = 3.
    // The rotation has no easing and stands at 180 degrees, so forward points to negative z.
    ExpectAt("Story/Bus", {3, 0, 0});
    EXPECT_NEAR(body->Find("Story/Bus")->Forward().z, -1, 0.01f);
    EXPECT_FALSE(body->Find("Story/Sign")->IsActive());

    Run(1);
    EXPECT_TRUE(body->Find("Story/Sign")->IsActive());
    EXPECT_EQ(body->Find("Story/Sign")->LocalScale(), Vector3(2));
    // The clip gives the sign a scale but no position, so its authored place must survive.
    ExpectAt("Story/Sign", {0, 3, 0});
    // The `Ear` sits on the parent of the clip player, so the call has to travel up the hierarchy
    // to reach it.
    EXPECT_EQ(body->GetComponent<Ear>()->Heard, "7");
    EXPECT_FALSE(body->GetComponentInChildren<ClipPlayer>()->IsPlaying());
}

TEST_F(AnimatorTest, ConstraintsReachAndAimByTheirWeightWithoutPilingUp) {
    const SceneObject& arm = Spawn(R"(
rotation: 30
Rig: {}
TwoBoneConstraint: {_tip: //Hand, _target: Grip}
AimConstraint: {_bone: //Hand, _pointer: //Gun, _target: Mark}
children:
  Grip: {position: [0.5, 0.8, 0.9]}
  Mark: {position: [4, 1, 5]}
  Upper: {children: {Lower: {position: [0, 0, 1], children: {Hand: {position: [0, 0, 1], children: {Gun: {position: [0, 0.3, 0]}}}}}}})");
    const Ref<SceneObject> hand = arm.FindDescendant("Hand");
    const Ref<SceneObject> gun = arm.FindDescendant("Gun");
    const Ref<SceneObject> grip = arm.Find("Grip");
    // Taken before the first frame, as the constraints move the hand from then on.
    const Vector3 rest = hand->Position();
    Step();
    EXPECT_LT(Distance(hand->Position(), grip->Position()), 0.001f);
    EXPECT_LT(Angle(gun->Forward(), arm.Find("Mark")->Position() - gun->Position()), 0.1f);

    arm.GetComponent<Rig>()->SetWeight(0.5f);
    Step(10);
    // Ten frames at half weight must end where one would: halfway from the rest position. If each
    // frame started from the last result, the hand would creep on to the grip.
    EXPECT_LT(Distance(hand->Position(), Lerp(rest, grip->Position(), 0.5f)), 0.001f);

    arm.GetComponent<Rig>()->SetWeight(1);
    grip->SetPosition({0, 9, 0});
    Step();
    // The two bones are 1 long each, so a grip 9 away is out of reach and the arm stretches
    // straight towards it, to a length of 2.
    EXPECT_LT(Distance(hand->Position(), {0, 2, 0}), 0.001f);
}

} // namespace
} // namespace engine
