#pragma once

#include "engine/core/event.h"

namespace engine {

/// The running program, as the game and the platform's services see it.
class Application {
public:
#ifdef NDEBUG
    static constexpr bool IsDebugBuild = false;
#else
    static constexpr bool IsDebugBuild = true;
#endif

    /// Calls `answer` at the start of the next frame, whatever the time scale. Outside services answer this way.
    static void Post(Action<> answer);

    /// Raised first in every frame, for services that poll.
    static Event<>& FrameBegan();
    /// Raised last in every frame, and after the components have heard of a pause or a quit: the time to write to disk.
    static Event<>& Settled();

    /// Asks for the program to end after this frame.
    static void Quit();
    static bool IsQuitRequested();

    static int TargetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);

private:
    friend class Engine;
    static void BeginFrame();
};

} // namespace engine
