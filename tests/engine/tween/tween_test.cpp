/*
 * Checks the timing, order and ending of tweens and sequences. Tweens are started on a box or with
 * callbacks that append letters to a string, the engine is run for a set time, and then the
 * position or the letters are compared.
 */
#include "engine/tween/tween.h"
#include "support/engine_test.h"

namespace engine {
namespace {

struct Tweening : EngineTest {
    SceneObject& Box = SceneObject::Create("Box");
    std::string Calls;

    // The action belongs to Forever, so a missing letter means the tween did not call it, not that
    // its owner was gone.
    Action<> Note(char letter) {
        return {Forever(), [this, letter] { Calls += letter; }};
    }
};

TEST_F(Tweening, APartReadsItsStartWhenItsTurnComes) {
    Box.SetActive(false);
    Tweens::Sequence(&Box)
        .Append(Tweens::MoveX(Box, 4, 1))
        .Join(Tweens::MoveY(Box, 8, 0.5f))
        .Append(Tweens::MoveX(Box, 0, 1));
    Run(0.5f);
    // The default ease is ahead of linear: half the time covers three quarters of the way, so x is
    // 3 of 4. The last part then starts from 4, not from the 0 at creation, and is at 1 halfway.
    EXPECT_LT(Distance(Box.Position(), {3, 8, 0}), 1e-3f);
    Run(1);
    EXPECT_NEAR(Box.Position().x, 1, 1e-3f);
}

TEST_F(Tweening, ALongFrameFiresEveryDueCallInOrder) {
    Tweens::Sequence(&Box)
        .AppendCallback(Note('a'))
        .Append(Tweens::Scale(Box, 2, 0.03f).OnComplete(Note('c')))
        .AppendCallback(Note('d'))
        .AppendInterval(0.02f)
        .SetLoops(3)
        .OnComplete(Note('!'));
    // One loop takes 0.03 + 0.02 s, so all three fit into this single step of 0.2 s.
    TheEngine().Step(0.2);
    EXPECT_EQ(Calls, "acdacdacd!");
}

TEST_F(Tweening, AtTimeScaleZeroOnlyUnscaledAndInstantOnesComplete) {
    Time::SetScale(0);
    Tweens::Scale(Box, 2, 0.1f).OnComplete(Note('g'));
    Tweens::Delayed(0.1f, Note('u')).SetUnscaled();
    Tweens::MoveX(Box, 1, 0).OnComplete(Note('0'));
    Run(1);
    EXPECT_EQ(Calls, "0u");
}

TEST_F(Tweening, KillingNeverCompletesEvenFromInside) {
    const std::vector<std::function<void()>> kills{[] { Tweens::Kill("spin"); }, Tweens::KillAll};
    for (const auto& kill : kills) {
        // The kill comes from the tween's own callback, so the call appended after it and the
        // completion must both stay silent.
        Tweens::Delayed(0.01f, {Forever(), kill}).AppendCallback(Note('x')).OnComplete(Note('x')).SetId("spin");
        Step(2);
    }
    Tweens::Scale(Box, 2, 1).OnComplete(Note('x'));
    Tweens::Kill(Box);
    Tweens::Delayed(0.01f, {&Box, [this] { Box.Destroy(); }}).Append(Tweens::MoveX(Box, 1, 1)).OnComplete(Note('x'));
    Run(2);
    EXPECT_EQ(Calls, "");
}

TEST_F(Tweening, AnIdReachesWhatPlaysUnderItNow) {
    const Tween renamed = Tweens::Scale(Box, 2, 1).SetId("old").SetId("new");
    Tweens::Kill("old");
    EXPECT_TRUE(renamed.IsPlaying());
    EXPECT_FALSE(Tweens::IsPlaying("old"));
    Tweens::Kill("new");
    EXPECT_FALSE(renamed.IsPlaying());

    Tweens::Delayed(0.1f, Note('a')).SetId("again");
    Run(0.5f);
    EXPECT_FALSE(Tweens::IsPlaying("again"));
    Tweens::Delayed(0.1f, Note('b')).SetId("again");
    EXPECT_TRUE(Tweens::IsPlaying("again"));

    // A part plays only as a part of its sequence, which its target does not name.
    Tweens::Sequence(Forever()).Append(Tweens::MoveX(Box, 1, 0.2f)).AppendCallback(Note('c'));
    Tweens::Kill(Box);
    EXPECT_FALSE(Tweens::IsPlaying(Box));
    Run(0.5f);
    EXPECT_EQ(Calls, "abc");
}

TEST_F(Tweening, AnEndlessYoyoComesBack) {
    Tweens::MoveX(Box, 1, 0.5f).SetEase(Ease::Linear).SetLoops(Tween::Endless, LoopType::Yoyo);
    Run(2.9f);
    // 2.9 s are 5.8 passes of 0.5 s. The sixth runs backwards from 1 and is 0.8 done, which leaves
    // 0.2.
    EXPECT_NEAR(Box.Position().x, 0.2f, 1e-3f);
    EXPECT_TRUE(Tweens::IsPlaying(Box));
}

} // namespace
} // namespace engine
