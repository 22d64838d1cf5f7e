#pragma once

#include "engine/scene/component.h"

#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>

namespace game {
class ActionZone;
}

namespace drive {

class Sight;

/// Time that ran on for a while under a window that holds the game.
struct TimeUnderWindow {
    std::string Window; ///< Its class.
    float Seconds = 0;  ///< Of the simulated real clock, so far.
    float TimeScale = 0;
};

/// Keeps an eye on the game from frame to frame, whatever command runs. It logs, as "drive: reached NAME", each level
/// that starts, each window that opens and each video box whose zone fills, so that long runs can be counted; and it
/// notes time that runs under the pause, the revive offer, the skill choice, the bonus offer or the glory-kill help.
class Watch final : public engine::Trackable {
public:
    static constexpr float LookInterval = 0.1f; ///< Seconds; no window comes and goes quicker.
    /// Seconds of running time under a fully shown window that count as a fault: more than any ease of the time scale
    /// or fade of a window takes.
    static constexpr float Sustained = 1.5f;

    void AfterFrame();
    /// The first such stretch since the last `Forget`, or the one still going on, if any.
    const std::optional<TimeUnderWindow>& TimeUnderWindowFound() const { return _found; }
    void Forget() { _found.reset(); }
    /// Zones of either video box that have filled.
    int VideoBoxesFilled() const { return _videoBoxesFilled; }

private:
    void Look();
    void NoteReached(const Sight& sight);
    void WatchVideoBoxes(const Sight& sight);
    void OnVideoBoxFilled();
    void OnBonusBoxFilled(game::ActionZone& box);
    void JudgeTime(const Sight& sight, float now);

    float _nextLook = 0;
    std::unordered_set<std::string_view> _open; ///< The windows open at the last look.
    engine::Ref<engine::Component> _level;      ///< The level's enemy generator at the last look.
    std::optional<float> _runningSince;         ///< Under a fully shown window.
    std::optional<TimeUnderWindow> _found;
    bool _isFoundGoingOn = false; ///< Whether `_found` is the stretch under way.
    int _videoBoxesFilled = 0;
};

} // namespace drive
