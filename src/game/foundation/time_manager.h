#pragma once

#include "game/foundation/prelude.h"

#include <vector>

namespace game {

/// What may hold the game's time: stop it, or slow it. Each holds it at most once.
enum class TimeHold {
    Pause,
    WaveWindow,
    SkillChoice,
    BonusOffer,
    GloryKillHelp,
    Death,      ///< From the fatal blow until the revive offer is answered.
    VideoBox,   ///< From its filled zone until its video has been answered.
    Video,      ///< A full-screen advertisement on screen.
    Cover,      ///< An outside service's screen over the game.
    SlowMotion, ///< A glory kill.
};

/// The one owner of the time scale. Windows, videos and slow motion hold time; it runs at the run's speed (the game
/// speed the player chose) only once nothing holds it, and otherwise at the lowest scale held. Every change eases on
/// unscaled time, one ease at a time, from wherever the scale stands.
class TimeManager {
public:
    static bool IsPaused() { return Time::Scale() <= 0; }
    static bool IsAnimationPlaying() { return Tweens::IsPlaying(ID); }
    static bool IsHeld(TimeHold by);
    /// In the order they were taken.
    static std::vector<TimeHold> Holds();

    /// `by` holds time at `timeScale`. `onComplete` runs once the scale has got where it was going, unless `by` has
    /// let go by then.
    static void SetTimeScale(TimeHold by, float timeScale, float duration, Ease ease, Action<> onComplete = nullptr);
    static void StopTime(TimeHold by, float duration, Action<> onComplete = nullptr);
    /// `by` lets go. `onComplete` runs once the scale has got where it was going, which is where the other holds keep
    /// it, if any do.
    static void StartTime(TimeHold by, float duration, Action<> onComplete = nullptr, Ease ease = Ease::InQuad);

    /// Whenever nothing holds it, time runs at the game speed: a level's rule.
    static void FollowGameSpeed();
    /// Whenever nothing holds it, time runs at `timeScale`, whatever the game speed: once a run is over.
    static void RunAt(float timeScale, float duration, Ease ease);
    /// A speed button chose `speed`: time takes it at once unless something holds it, and an ease towards the game
    /// speed heads for it.
    static void GameSpeedChanged(float speed);
    /// The level is left: nothing holds time any more, and it runs at 1.
    static void Reset();

    /// Only the end of its owner, or the killing of all tweens, cancels the call.
    static void DelayedCall(float delay, Action<> call, bool isUnscaled = false);

private:
    static void Settle(float before, float duration, Ease ease);

    static constexpr std::string_view ID = "TimeManager";
};

} // namespace game
