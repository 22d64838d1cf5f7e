#pragma once

#include "engine/core/calendar.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/foundation/components/initialization_waiter.h"

namespace game {

/// A button for something given once a day. It counts down while it waits, and pulses when it is ready.
class TimerButton : public QuitMonoChecker {
public:
    void Bind(Fields& fields) override;

    bool IsTimerActive() const { return _isTimerActive; }
    /// Local time.
    virtual DateTime NextTime() const = 0;
    bool IsDue() const { return NextTime() <= Calendar::LocalNow(); }

protected:
    void OnEnable() override;
    void Disabled() override;
    virtual void OnTapButton() {}

    /// Ends when the time has come. It reads the time each second, as the clock may be set back or forward meanwhile.
    Routine UpdateTimer();
    void RestartTimer();
    /// From now on any change of the daily records starts the countdown afresh.
    void FollowDailyData();
    void StopAnimation();

    Ref<SceneObject> _container; ///< All that is seen of it.

private:
    Ref<Label> _timerText;
    Ref<Button> _button;
    Ref<SceneObject> _toAnimate;
    bool _isTimerActive = false;
};

/// Gives the daily chest, with some parts of everything that the player has seen among the days' prizes and still
/// lacks. It first appears when the first chest is ready.
class DailyChestButton final : public TimerButton {
public:
    DateTime NextTime() const override;

private:
    void OnEnable() override;
    void OnTapButton() override;
    Routine Appear();
};

/// Opens the calendar of daily rewards. It appears after the player's third day.
class DailyRewardButton final : public TimerButton {
public:
    DateTime NextTime() const override;

private:
    void OnEnable() override;
    void OnTapButton() override;
    Routine Appear();
};

} // namespace game
