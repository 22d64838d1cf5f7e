#pragma once

#include "drive/fingers.h"
#include "engine/core/ref.h"

#include <optional>

namespace drive {

class Sight;

/// Plays by touch alone, with a player's reaction time. In the menu it closes popups and makes for the map screen or
/// the survival screen, and starts a run there. It never spends gems, and watches a video only if it `wantsVideo`: then
/// it goes for a video box until the zone of one fills, and takes the bonus offer.
class Bot {
public:
    static constexpr float ReactionTime = 0.2f; ///< Seconds from one turn to the next.
    static constexpr float PauseLinger = 8;     ///< Seconds on the pause screen before it goes on.

    /// One that does not walk still answers windows.
    explicit Bot(Driver& driver, bool walks = true, bool wantsVideo = false);

    /// Looks at the game, acts, and lets a moment pass.
    void TakeTurn();
    /// Looks at the game and acts. Only a tap lets frames pass.
    void Act();

private:
    /// False if no window is waiting for it.
    bool AnswerWindow(const Sight& sight);
    bool TapIfReached(engine::Ref<engine::SceneObject> target);
    /// In the menu, with no popup open: on to a screen and a map that can be played. False if it is on one.
    bool MakeForPlay(const Sight& sight);
    bool IsSeekingVideo() const;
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
    std::optional<float> _pausedSince;
    bool _wantsVideo = false;
    int _videoBoxesAtStart = 0; ///< Zones filled, as the watch counts them, when it set out.
};

} // namespace drive
