#pragma once

#include "game/foundation/components/initialization_waiter.h"
#include "game/foundation/time_manager.h"

#include <deque>
#include <optional>

namespace engine {
class Button;
class CanvasGroup;
} // namespace engine

namespace game {

class AdsBonusMenu;
class DeathMenu;
class GloryKillHelpMenu;
class GunTestWinMenu;
class LevelUpMenu;
class PauseMenu;
class PopupReview;
class PopupSettings;
class Skill;
class WaveProgressMenu;
class WinMenu;
struct EventLevelUp;
struct EventPlayerDamage;
struct EventShowAdsMenu;
struct EventShowDeathPopup;
struct EventWaveEnded;

/// Turns the events of a level into windows, and stops and resumes time around them.
///
/// Each window holds time for as long as it is open, and time runs again only once the last hold is gone. The skill
/// choice, the bonus offer and the glory-kill help open only once time has stopped, one at a time and in the order
/// they were asked for. Whatever comes between (a wave's end, the pause, a death) only makes them wait. The banner
/// shows only while none of the windows that hide it is open.
class UIManager final : public InitializationWaiter {
public:
    static constexpr float ShowLosePause = 2; ///< Seconds of game time from the final death to its screen.
    static constexpr float ShowWinPause = 1;  ///< The win screen does not wait for it: a win shows at once.

    void Bind(Fields& fields) override;

private:
    void OnWake() override;
    void Enabled() override;
    void OnFrame() override;
    void Disabled() override;

    /// Takes `hold`, and runs `callBack` once time has stopped and its turn has come.
    void StopTime(Action<> callBack, float duration, TimeHold hold);
    /// Lets go of `hold`: time runs again unless something else still holds it.
    void StartTime(TimeHold hold);
    bool IsScreenTaken() const;
    void UpdateBanner();

    void ShowDeathMenu(const EventShowDeathPopup& event);
    Routine PlayerDeath();
    void ShowWinMenu();
    void EndRun();
    void ShowWaveEndMenu(const EventWaveEnded& event);
    void ShowPauseMenu();
    void ShowAdsMenu(const EventShowAdsMenu& event);
    void ShowSettingsMenu();
    void ShowReviewPopup();
    void OnVictimState();
    /// A glory kill needs no window.
    void OnGloryKill() {}
    void OnPlayerDamage(const EventPlayerDamage& event);

    // The skill choices: ui_manager_skills.cpp.
    void LevelUp(const EventLevelUp& event);
    /// Stops time for the choice, unless one is on its way or open, or the level offers nothing.
    void CheckShowLevelUpMenu(int gradeNum);
    bool IsCanShowMenu(int gradeNum) const;
    /// Drops queued levels until one offers something. False if none does.
    bool ShowLevelUpMenu(bool isAds);
    void OnSkillSelected(std::shared_ptr<Skill> skill);
    bool ShowExtraChoice();
    void EndChoices();

    Ref<WinMenu> _winMenu;
    Ref<GunTestWinMenu> _gunTestWinMenu;
    Ref<SceneObject> _loseMenu;
    Ref<SceneObject> _survivalMenu;
    Ref<SceneObject> _gloryKillAnimation;
    Ref<PauseMenu> _pauseMenu;
    Ref<Button> _pauseButton;
    Ref<LevelUpMenu> _levelUpMenu;
    Ref<DeathMenu> _deathMenu;
    Ref<GloryKillHelpMenu> _gloryKillHelpMenu;
    Ref<AdsBonusMenu> _adsBonusMenu;
    Ref<WaveProgressMenu> _waveProgressMenu;
    Ref<PopupSettings> _settingsMenu;
    Ref<PopupReview> _popupReview;
    Ref<CanvasGroup> _hitCanvasGroup;

    std::deque<Action<>> _pendingWindows; ///< Each holds time already.
    std::deque<int> _levelsToShow;        ///< Run levels whose choice is still owed. 0 is the extra one, for a video.
    float _lastAdsSkillMenuTime = 0;
    std::optional<bool> _isBannerShown;
    bool _isChoicePending = false;
    bool _isRunOver = false;
};

} // namespace game
