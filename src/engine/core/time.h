#pragma once

#include <cstdint>

namespace engine {

/// The frame clocks, in seconds since the application started. None of them moves within a frame.
class Time {
public:
    static constexpr float PhysicsStep = 1.0f / 60; ///< Seconds of game time.
    static constexpr float MaxDelta = 0.25f;        ///< A longer frame counts as this long, but for the real clock.

    /// Game time, which follows the time scale.
    static float Now();
    /// The game time that this frame adds; within a physics step, `PhysicsStep`.
    static float Delta();
    static float Unscaled();
    static float UnscaledDelta();
    /// Like `Unscaled`, but it also counts the whole of a stall.
    static float Real();
    static int64_t Frame();

    static float Scale();
    /// 0 freezes game time. The next frame's delta is the first to follow it.
    static void SetScale(float scale);

    /// How far game time has run past the last physics step, as a share of one step.
    static float PhysicsStepShare();

private:
    friend class Engine;
    friend class Scenes;
    friend class Calendar;

    static void BeginFrame(double realDelta);
    /// True while another physics step is due, and then `Delta` is that step's.
    static bool NextPhysicsStep();
    static double ExactReal();
};

} // namespace engine
