#pragma once

#include "drive/fingers.h"
#include "engine/core/ref.h"

namespace drive {

class Sight;

/// Plays by touch alone, with a player's reaction time. It never spends gems and never watches a video.
class Bot {
public:
    /// One that does not walk still answers windows.
    explicit Bot(Driver& driver, bool walks = true) : _driver(driver), _walks(walks) {}

    /// Looks at the game, acts, and lets a moment pass.
    void TakeTurn();

private:
    /// False if no window is waiting for it.
    bool AnswerWindow(const Sight& sight);
    bool TapIfReached(engine::Ref<engine::SceneObject> target);
    void Steer(const Sight& sight);
    /// True while it backs off from something that it has been walking into.
    bool TakeDetour(engine::Vector3 position);

    Driver& _driver;
    bool _walks;
    Thumb _thumb;
    engine::Vector3 _heading;
    engine::Vector3 _lastPlace; ///< Where it last made headway.
    int _stuckTurns = 0;
    int _detours = 0;
    int _detourTurnsLeft = 0;
};

} // namespace drive
