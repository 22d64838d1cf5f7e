#pragma once

#include "game/behaviour/interfaces.h"

namespace game {

/// The casts that are running on one enemy.
class Caster {
public:
    explicit Caster(Ref<IZombie> zombie) : _zombie(zombie) {}

    /// With the type check, a running cast of the same kind is refreshed instead, and this one is dropped.
    void Cast(CastCommand cast, bool isCheckTypes = true);
    /// Binds and enters the cast, whatever is running.
    void Add(CastCommand cast);
    /// One frame of every cast, newest first. A cast added meanwhile waits for the next frame.
    void Execute();
    /// Exits them all, oldest first.
    void Clear();

private:
    Ref<IZombie> _zombie;
    std::vector<CastCommand> _casts;
};

} // namespace game
