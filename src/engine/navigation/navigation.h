#pragma once

namespace engine {

class Crowd;
class NavigationAgent;
class NavigationSurface;

/// Brings the enabled agents together with the scene's surface, and moves them once a frame.
class Navigation {
private:
    friend class Engine;
    friend class NavigationAgent;
    friend class NavigationSurface;

    static void Add(NavigationAgent& agent);
    static void Remove(NavigationAgent& agent);
    static void Open(NavigationSurface& surface);
    static void Close(const NavigationSurface& surface);
    /// Bakes the open surface at the first call. Null without one.
    static Crowd* CurrentCrowd();
    static void Advance();
};

} // namespace engine
