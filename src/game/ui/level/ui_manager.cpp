/*
 * Answers the level's events with windows and keeps game time stopped under them. A request
 * through StopTime places a hold at once and queues the action that opens the window; OnFrame runs
 * that action when time has stopped and the screen is free, and the window's close action gives
 * the hold back. The pause and wave windows take their holds directly and skip the queue. EndRun
 * ends this traffic before an end screen appears. UpdateBanner works out afresh whether the banner
 * may show, so it can be called at any moment.
 */
#include "game/ui/level/ui_manager.h"

#include "game/data/data_manager.h"
#include "game/foundation/foundation.h"
#include "game/hero/player_controller.h"
#include "game/level/level_cleaner.h"
#include "game/services/ads/ads_manager.h"
#include "game/services/plugins_manager.h"
#include "game/ui/level/day_progress.h"
#include "game/ui/level/endings/end_screens.h"
#include "game/ui/level/offers/ads_bonus_menu.h"
#include "game/ui/level/offers/death_menu.h"
#include "game/ui/level/offers/level_up_menu.h"
#include "game/ui/level/offers/wave_progress_menu.h"
#include "game/ui/level/pause/glory_kill_menus.h"
#include "game/ui/level/pause/pause_menu.h"
#include "game/ui/menu/popups/popup_review.h"
#include "game/ui/menu/popups/popup_settings.h"

namespace game {

REGISTER_CLASS(UIManager);

using Ads::AdsManager;

namespace {

// Unscaled seconds in which the time scale changes.
constexpr float QuickChange = 0.5f;
constexpr float SlowChange = 1;

constexpr int FirstDayWithRevive = 3;

constexpr float FlashInTime = 0.1f;
constexpr float FlashHoldTime = 0.2f;
constexpr float FlashOutTime = 0.4f;

bool IsShown(const Component& window) {
    return window.Object().IsActive();
}

/// Time stopped while the level is being left would stay stopped in the next scene.
bool IsLevelLeft() {
    const Ref<LevelCleaner> cleaner = LevelCleaner::Instance();
    return cleaner && cleaner->IsCleaned();
}

} // namespace

void UIManager::Bind(Fields& fields) {
    FIELDS(fields, _winMenu, _gunTestWinMenu, _loseMenu, _survivalMenu, _gloryKillAnimation, _pauseMenu, _pauseButton,
           _levelUpMenu, _deathMenu, _gloryKillHelpMenu, _adsBonusMenu, _waveProgressMenu, _settingsMenu, _popupReview,
           _hitCanvasGroup);
}

void UIManager::OnWake() {
    for (SceneObject* window : {&_winMenu->Object(), &_gunTestWinMenu->Object(), &*_loseMenu, &*_survivalMenu,
                                &*_gloryKillAnimation, &_adsBonusMenu->Object()})
        window->SetActive(false);
}

void UIManager::Enabled() {
    Listen(Bus<EventShowDeathPopup>(), &UIManager::ShowDeathMenu);
    Listen(Bus<EventPlayerDeath>(), [this] { StartTask(PlayerDeath()); });
    Listen(Bus<EventLevelEnded>(), &UIManager::ShowWinMenu);
    Listen(Bus<EventWaveEnded>(), &UIManager::ShowWaveEndMenu);
    Listen(Bus<EventLevelUp>(), &UIManager::LevelUp);
    Listen(Bus<EventShowAdsMenu>(), &UIManager::ShowAdsMenu);
    Listen(Bus<EventVictimState>(), &UIManager::OnVictimState);
    Listen(Bus<EventGloryKill>(), &UIManager::OnGloryKill);
    Listen(Bus<EventPlayerDamage>(), &UIManager::OnPlayerDamage);
    Listen(Bus<EventShowSettings>(), &UIManager::ShowSettingsMenu);
    Listen(Bus<EventShowReviewPopup>(), &UIManager::ShowReviewPopup);
    Listen(_pauseButton->Clicked, &UIManager::ShowPauseMenu);

    _hitCanvasGroup->Object().SetActive(false);
    // A level begins with nothing holding its time, however the last one was left.
    TimeManager::Reset();
    TimeManager::FollowGameSpeed();
    _lastAdsSkillMenuTime = Time::Now();
    UpdateBanner();
}

void UIManager::OnFrame() {
    // Some windows close by themselves, after their close action has run.
    UpdateBanner();
    // A queued window waits here until time has fully stopped and the screen is free. At most one
    // opens in a frame.
    if (_isRunOver || IsLevelLeft() || _pendingWindows.empty() || IsScreenTaken() || !TimeManager::IsPaused())
        return;
    const Action<> open = _pendingWindows.front();
    // The entry is copied and removed before it runs, so a request made inside it simply joins the
    // queue.
    _pendingWindows.pop_front();
    // The pause button comes back with the last queued window, not while others still wait.
    _pauseButton->SetInteractable(_pendingWindows.empty());
    open();
}

void UIManager::Disabled() {
    AdsManager::HideBanner();
    // An empty value equals neither true nor false, so the next UpdateBanner is sure to call the
    // ads manager.
    _isBannerShown.reset();
}

// The action is kept for OnFrame rather than called, because time may take `duration` to stop, and
// the pause button is shut meanwhile. While the level is being left, the request is dropped and
// the action never runs.
void UIManager::StopTime(Action<> callBack, float duration, TimeHold hold) {
    if (IsLevelLeft())
        return;
    TimeManager::StopTime(hold, duration);
    _pendingWindows.push_back(std::move(callBack));
    _pauseButton->SetInteractable(false);
}

void UIManager::StartTime(TimeHold hold) {
    TimeManager::StartTime(hold, SlowChange);
    UpdateBanner();
}

// A dead hero counts as well, which keeps queued windows back while the death is being dealt with.
bool UIManager::IsScreenTaken() const {
    const Ref<PlayerController> hero = PlayerController::Instance();
    return IsShown(*_levelUpMenu) || _adsBonusMenu->IsOpen() || IsShown(*_adsBonusMenu) ||
           IsShown(*_gloryKillHelpMenu) || _deathMenu->IsOpen() || IsShown(*_pauseMenu) || (hero && hero->IsDead());
}

void UIManager::UpdateBanner() {
    const bool isHidden = _isRunOver || IsShown(*_pauseMenu) || IsShown(*_settingsMenu) || IsShown(*_popupReview) ||
                          IsShown(*_waveProgressMenu) || IsShown(*_levelUpMenu) || _deathMenu->IsOpen();
    // OnFrame asks in each frame, so the ads manager is called just when the answer has changed.
    if (_isBannerShown == !isHidden)
        return;
    _isBannerShown = !isHidden;
    if (isHidden)
        AdsManager::HideBanner();
    else
        AdsManager::ShowBanner();
}

void UIManager::ShowDeathMenu(const EventShowDeathPopup& event) {
    Plugins().Analytics().LogDieLevel();
    // A pause asked for as the blow came would otherwise stay open over the revived hero's running game.
    _pauseMenu->Object().SetActive(false);
    // Deactivating the pause menu does not run its close action, so its hold is given back here.
    TimeManager::StartTime(TimeHold::Pause, 0);
    // Before day 3 no revival is offered: the answer is no at once, and the death menu stays
    // closed.
    if (FirstMapDay() < FirstDayWithRevive)
        return event.OnDeathCallback(false);
    _deathMenu->Set(event.ReviveCount, {this, [this, answer = event.OnDeathCallback](bool isRevive) {
                                            answer(isRevive);
                                            UpdateBanner();
                                        }});
    UpdateBanner();
}

// EndRun comes first, because it gives back the holds on time before this wait in game seconds
// begins.
Routine UIManager::PlayerDeath() {
    EndRun();
    co_await Seconds(ShowLosePause);
    const bool isSurvival = Data().LevelsDataManager().CurrentMap() == MapId::Survival;
    (isSurvival ? _survivalMenu : _loseMenu)->SetActive(true);
}

void UIManager::ShowWinMenu() {
    EndRun();
    (Data().GunDataManager().IsGunTest() ? _gunTestWinMenu->Object() : _winMenu->Object()).SetActive(true);
    AdsManager::ShowInterstitial();
}

// The flag stops OnFrame from opening windows and keeps the banner hidden, and dropping the
// listeners keeps later events out. The windows are switched off without going through their
// Close, so the list of holds below has to cover theirs; a new window that stops time belongs in
// both lists.
void UIManager::EndRun() {
    _isRunOver = true;
    StopListening();
    _pendingWindows.clear();
    _levelsToShow.clear();
    for (SceneObject* window : {&_levelUpMenu->Object(), &_adsBonusMenu->Object(), &_gloryKillHelpMenu->Object(),
                                &_pauseMenu->Object(), &_waveProgressMenu->Object(), &_deathMenu->Object()})
        window->SetActive(false);
    UpdateBanner();
    // What held the run goes with it; a video on screen keeps its hold until it ends.
    for (const TimeHold hold : {TimeHold::Pause, TimeHold::WaveWindow, TimeHold::SkillChoice, TimeHold::BonusOffer,
                                TimeHold::GloryKillHelp, TimeHold::Death, TimeHold::VideoBox, TimeHold::SlowMotion})
        TimeManager::StartTime(hold, QuickChange, nullptr, Ease::OutQuad);
    TimeManager::RunAt(1, QuickChange, Ease::OutQuad);
}

void UIManager::ShowWaveEndMenu(const EventWaveEnded& event) {
    // The hold comes before Init, because after the day's last wave Init calls `onClose` at once,
    // which gives it back. Placed afterwards, the hold would outlast its release and time would
    // stay stopped.
    TimeManager::StopTime(TimeHold::WaveWindow, QuickChange);
    const Action<> onClose{this, [this, goOn = event.OnCLoseWindowCallback] {
                               TimeManager::StartTime(TimeHold::WaveWindow, QuickChange);
                               goOn();
                               // When the next-wave button leads here, the window is still active,
                               // so the banner has to wait for the update in OnFrame.
                               UpdateBanner();
                           }};
    _waveProgressMenu->Init(event.Wave, event.WavesCount, onClose);
    UpdateBanner();
    AdsManager::ShowInterstitial();
}

void UIManager::ShowPauseMenu() {
    if (IsLevelLeft())
        return;
    TimeManager::StopTime(TimeHold::Pause, QuickChange);
    _pauseMenu->Show({this, [this] { StartTime(TimeHold::Pause); }});
    UpdateBanner();
}

void UIManager::ShowAdsMenu(const EventShowAdsMenu& event) {
    // The callback is copied, since the window opens from a later OnFrame, when the event may be
    // gone.
    const Action<bool> onClose{this, [this, answer = event.Callback](bool isOk) {
                                   StartTime(TimeHold::BonusOffer);
                                   answer(isOk);
                               }};
    StopTime({this, [this, onClose] { _adsBonusMenu->Init(onClose); }}, QuickChange, TimeHold::BonusOffer);
}

void UIManager::ShowSettingsMenu() {
    // No hold is taken here: the pause menu, whose button asks for the settings, already has one.
    _settingsMenu->Show({this, &UIManager::UpdateBanner});
    UpdateBanner();
}

void UIManager::ShowReviewPopup() {
    _popupReview->Object().SetActive(true);
    UpdateBanner();
}

void UIManager::OnVictimState() {
    if (!DataManager::Instance() || Data().IsCheckDone(CheckId::GloryKill))
        return;
    // Marked before the window is queued, so further victim events add no second help.
    Data().SetCheckDone(CheckId::GloryKill);
    const Action<> open{this,
                        [this] { _gloryKillHelpMenu->Init({this, [this] { StartTime(TimeHold::GloryKillHelp); }}); }};
    StopTime(open, SlowChange, TimeHold::GloryKillHelp);
}

void UIManager::OnPlayerDamage(const EventPlayerDamage& event) {
    if (event.Damage < 1)
        return;
    // A flash still running would switch the group off in the middle of the new one. Its id is the
    // group and not the manager, so the manager's other tweens are left alone.
    Tweens::Kill(_hitCanvasGroup);
    _hitCanvasGroup->SetAlpha(0);
    _hitCanvasGroup->Object().SetActive(true);
    Tweens::Sequence(this)
        .Append(_hitCanvasGroup->FadeTo(1, FlashInTime))
        .AppendInterval(FlashHoldTime)
        .Append(_hitCanvasGroup->FadeTo(0, FlashOutTime))
        .OnComplete({this, [this] { _hitCanvasGroup->Object().SetActive(false); }})
        .SetId(_hitCanvasGroup);
    Feedback::Pulse(Haptic::Warning);
}

} // namespace game
