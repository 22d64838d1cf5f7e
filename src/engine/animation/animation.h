#pragma once

namespace engine {

class Animator;
class ClipPlayer;
class Rig;

/// Steps every running animator, clip player and rig.
class Animation {
public:
    static void Add(Animator& animator);
    static void Add(ClipPlayer& player);
    static void Add(Rig& rig);

    /// First the states and events of all, whose handlers still see the last frame's finished pose; then the new pose,
    /// and then the rigs.
    static void Advance();
};

} // namespace engine
