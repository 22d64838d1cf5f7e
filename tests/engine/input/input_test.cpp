/*
 * Feeds raw finger events to the input and steps the engine to see which touches each frame
 * reports. Events are queued between steps, and a step turns them into one phase per finger.
 */
#include "engine/input/input.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using enum TouchPhase;

class Touches : public EngineTest {
protected:
    // Steps first, so the phases belong to the new frame.
    std::vector<TouchPhase> NextPhases() {
        Step();
        std::vector<TouchPhase> phases;
        for (const Touch& touch : Input::Touches())
            phases.push_back(touch.Phase);
        return phases;
    }
};

// Four events arrive before the first step, yet each frame shows one of them, so no tap is lost;
// the fifth frame is empty.
TEST_F(Touches, ADoubleTapWithinOneFrameIsSpreadOverFour) {
    for (int tap = 0; tap < 2; ++tap) {
        Input::Press(1, {10, 10});
        Input::Release(1, {10, 10});
    }
    for (const TouchPhase phase : {Began, Ended, Began, Ended})
        EXPECT_THAT(NextPhases(), ElementsAre(phase));
    EXPECT_THAT(NextPhases(), ElementsAre());
}

TEST_F(Touches, EachFingerHasItsOwnPhaseAndItsMovesAddUp) {
    // The mouse moves without being pressed, so it must not appear as a third touch.
    Input::Move(Input::MouseFinger, {1, 1});
    Input::Press(1, {10, 10});
    Input::Press(2, {50, 50});
    EXPECT_THAT(NextPhases(), ElementsAre(Began, Began));

    Input::Move(2, {55, 50});
    Input::Move(2, {60, 52});
    EXPECT_THAT(NextPhases(), ElementsAre(Stationary, Moved));
    // From (50, 50) by way of (55, 50) to (60, 52): both moves count.
    EXPECT_EQ(Input::Touches()[1].Delta, Vector2(10, 2));

    Input::CancelAll();
    EXPECT_THAT(NextPhases(), ElementsAre(Cancelled, Cancelled));
}

} // namespace
} // namespace engine
