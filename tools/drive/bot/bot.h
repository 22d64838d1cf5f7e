#pragma once

#include "drive/fingers.h"
#include "engine/core/ref.h"

namespace drive {

class Sight;

/// Plays by touch alone, with a player's reaction time. It never spends gems and never watches a video.
class Bot {
public:
    static constexpr float ReactionTime = 0.2f; ///< Seconds from one turn to the next.

    /// One that does not walk still answers windows.
    explicit Bot(Driver& driver, bool walks = true) : _driver(driver), _walks(walks) {}

    /// Looks at the game, acts, and lets a moment pass.
    void TakeTurn();
    /// Looks at the game and acts. Only a tap lets frames pass.
    void Act();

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
