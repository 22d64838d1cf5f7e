#pragma once

#include <glm/vec2.hpp>

#include <cstdint>
#include <span>

namespace engine {

/// Tells fingers apart while they are down. Any number will do; the mouse is `Input::MouseFinger`.
using FingerId = std::int64_t;

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

/// One finger in one frame.
struct Touch {
    FingerId Finger = 0;
    TouchPhase Phase = TouchPhase::Began;
    glm::vec2 Position; ///< Screen pixels, origin bottom left.
    glm::vec2 Delta;    ///< Pixels moved since the previous frame.
};

/// The fingers on the screen. The window, the driver and tests report what happens at any time; the game sees it from
/// the next frame on. A finger has one phase a frame, so a tap shorter than a frame begins in one and ends in the next.
class Input {
public:
    static constexpr FingerId MouseFinger = -1;

    /// This frame's fingers, oldest first, including those that were just lifted.
    static std::span<const Touch> Touches();

    /// Positions are screen pixels, origin bottom left. Moving or releasing a finger that is not down does nothing.
    static void Press(FingerId finger, glm::vec2 position);
    static void Move(FingerId finger, glm::vec2 position);
    static void Release(FingerId finger, glm::vec2 position);
    /// Lifts every finger without a click, as when the window loses the focus.
    static void CancelAll();

    /// Turns what was reported into this frame's touches.
    static void Step();
};

} // namespace engine
