#pragma once

#include "game/foundation/prelude.h"

namespace game {

/// Eases the time scale: pausing a level, resuming it, slow motion. The easing runs on unscaled time, and only one
/// runs at a time: a new one drops the old one together with its callback.
class TimeManager {
public:
    static bool IsPaused() { return Time::Scale() <= 0; }
    static bool IsAnimationPlaying() { return Tweens::IsPlaying(ID); }

    static void SetTimeScale(float timeScale, float duration, Ease ease, Action<> onComplete = nullptr);
    static void StopTime(float duration, Action<> onComplete = nullptr);
    /// Back to the game speed that the player has chosen.
    static void StartTime(float duration, Action<> onComplete = nullptr);

    /// Only the end of its owner, or the killing of all tweens, cancels the call.
    static void DelayedCall(float delay, Action<> call, bool isUnscaled = false);

private:
    static constexpr std::string_view ID = "TimeManager";
};

} // namespace game
