/*
 * Drives the map screen around `_mapId`, the map on show, which may differ from the current map in
 * the save. Enabling first unlocks what finished maps have earned, and then shows the current map
 * through `Set`, the path that arrows, swipes and the unlock sequence share. `Set` writes `_mapId`
 * before anything else, since the index, the buttons and a tap on Play read it. If an unlock has
 * left `_newMapId` ahead of the current map, showing an open map also starts a timed move there,
 * with the listeners off until it ends.
 */
#include "game/ui/menu/levels/select_level_menu.h"

#include "engine/input/input.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/ui/interface.h"
#include "game/data/data_manager.h"
#include "game/data/visual_data_manager.h"
#include "game/foundation/foundation.h"
#include "game/services/plugins_manager.h"
#include "game/services/social/social_data_manager.h"
#include "game/ui/level/wave_progress_bar.h"
#include "game/ui/menu/levels/days_shower.h"
#include "game/ui/menu/popups/popups_manager.h"
#include "game/ui/menu/pulse.h"
#include "game/ui/widgets/progress_widgets.h"

namespace game {

REGISTER_CLASS(SelectLevelMenu);

namespace {

constexpr int DaysBeforeAchievements = 3;
constexpr int LastStartHelpDay = 2;
constexpr float UnlockPause = 1.7f; ///< Seconds for which the finished map stays on.
// Degrees for each day done. Seven steps make a full turn.
constexpr float DayDialStep = 51.42857f;
constexpr float MapDialTime = 0.3f;
constexpr float PlayPulseScale = 1.2f;
constexpr float PlayPulseTime = 0.2f;
constexpr int NoWave = -1;

LevelsDataManager& Levels() {
    return Data().LevelsDataManager();
}

/// 0 or less once the map is finished.
int DaysLeft(MapId map) {
    return Levels().Map(map)->DaysToUnlockNextMap - Levels().MapProgress(map).Level;
}

// Holds a swipe to what a tap on the arrow could do: on a locked map the next button is hidden, so
// a swipe goes no further either.
bool CanBeTapped(const Button& button) {
    return button.IsInteractable() && button.Object().IsActive();
}

/// A finger that comes down on a popup, to move one of its sliders say, is no swipe of the map below.
bool IsOnPopup(Vector2 point) {
    const Ref<SceneObject> touched = engine::Interface::ObjectAt(point);
    return touched && touched->GetComponentInParent<PopupsManager>();
}

} // namespace

void SelectLevelMenu::Bind(Fields& fields) {
    FIELDS(fields, _levelName, _currentDayText, _nextLevelButton, _nextLevelLockedButton, _previousLevelButton,
           _playButton, _lockedButton, _settingsButton, _calendar, _levelImage, _waveProgressBar);
    FIELDS(fields, _leftSwitch, _rightSwitch, _switchEffect, _dayBloodShower, _daysShower, _daysToNextLevel,
           _achievementsButton, _progressText, _finished, _switchEffectTime, _switchEffectNoise);
}

// The order matters. `CheckOpenMap` leaves in `_newMapId` what `ShowOpenMap` compares with the
// current map, so it precedes `Set`. The listeners go on before `Set` too, because `Set` may take
// them off again for the move to a new map.
void SelectLevelMenu::Enabled() {
    if (Levels().MapProgress(MapId::Map1).Level > DaysBeforeAchievements)
        _achievementsButton->SetActive(true);
    // Forgets a finger that was down when the screen was last disabled, so that its end is not
    // taken for a swipe.
    _touchStartPosition = 0;
    AddListeners();
    CheckOpenMap();
    Set(CurrentMap(), true);
    _progressText->SetText(Format("{0}%", Data().ResourceDataManager().MainProgress()));
    ShowStartHelp();
}

void SelectLevelMenu::Disabled() {
    Tweens::Kill(_calendar);
    RemoveListeners();
}

void SelectLevelMenu::AddListeners() {
    // This can run twice in a row, so the handlers are methods: an event holds each of those only once.
    _isScrollEnabled = true;
    Listen(_playButton->Clicked, &SelectLevelMenu::OnStartTap);
    Listen(_previousLevelButton->Clicked, &SelectLevelMenu::ShowPrevious);
    Listen(_nextLevelButton->Clicked, &SelectLevelMenu::ShowNext);
    Listen(_nextLevelLockedButton->Clicked, &SelectLevelMenu::OnLockedTap);
    Listen(_lockedButton->Clicked, &SelectLevelMenu::OnLockedTap);
    Listen(_settingsButton->Clicked, &SelectLevelMenu::OnSettingsTap);
    Listen(LocalizationManager::LocalizationChanged(), &SelectLevelMenu::OnLanguageChanged);
}

// Swipes are polled in `OnFrame` rather than listened for, so they need the flag besides.
void SelectLevelMenu::RemoveListeners() {
    _isScrollEnabled = false;
    StopListening();
}

// Follows the first touch alone and decides when it ends, by how far it is from where it began.
void SelectLevelMenu::OnFrame() {
    if (!_isScrollEnabled || Input::Touches().empty())
        return;
    const Touch& touch = Input::Touches().front();
    if (touch.Phase == TouchPhase::Began)
        _touchStartPosition = IsOnPopup(touch.Position) ? 0 : touch.Position.x;
    if (touch.Phase != TouchPhase::Ended || _touchStartPosition == 0)
        return;
    // From x = 500 to 380 gives 120, which passes the 100 needed and shows the next map; from 500
    // to 620 gives -120 and the previous one.
    const float leftwards = _touchStartPosition - touch.Position.x;
    if (leftwards <= -MinSwipeDistance && CanBeTapped(*_previousLevelButton))
        ShowPrevious();
    else if (leftwards >= MinSwipeDistance && CanBeTapped(*_nextLevelButton))
        ShowNext();
}

// Leads the player from a locked map back to the one before it, and points at Play there. The old
// pulse is killed first, so that repeated taps do not pile up.
void SelectLevelMenu::OnLockedTap() {
    Feedback::Refused();
    SceneObject& play = _playButton->Object();
    Tweens::Kill(play);
    ShowPrevious();
    // Waits out both halves of the picture switch, 2 * 0.5 s by default, so that the pulse comes
    // when the noise has gone.
    Pulse(play, PlayPulseScale, PlayPulseTime).SetDelay(2 * _switchEffectTime);
}

void SelectLevelMenu::OnSettingsTap() {
    Broadcast(EventShowSettings{});
}

// Opens the map after each open one whose days are done, and reports it. `_newMapId` ends as the
// last map unlocked here, or stays the current map if there was none.
void SelectLevelMenu::CheckOpenMap() {
    _newMapId = CurrentMap();
    for (const MapId map : Data().StaticData().MapsIds()) {
        const MapId next = Levels().Next(map);
        // A map of 7 days at `Level` 6 has 1 left and is passed over; at 7 it has 0 and opens the
        // next. A next map that is open already is not unlocked or reported again.
        if (!Levels().IsMapOpened(map) || Levels().IsMapOpened(next) || DaysLeft(map) > 0)
            continue;
        Levels().UnlockMap(next);
        _newMapId = next;
        Plugins().Analytics().LogMapOpened(next);
        const AchievementId achievement = Data().StaticData().GameSocialData().MapAchievementId(next);
        if (achievement != AchievementId::Default)
            Data().SocialDataManager().SetAchievementProgress(achievement, SocialDataManager::Unlocked);
        Broadcast(EventMapOpened{.Id = next});
    }
}

// Keeps the finished map on for a while, shows the new one, and gives control back once the noise
// is over. The current map is written first: when the sequence calls `Set`, `ShowOpenMap` then
// finds it equal to `_newMapId` and does not start a second move.
void SelectLevelMenu::MoveToNewMap() {
    Levels().SetCurrentMap(_newMapId);
    // During the pause the player could otherwise browse elsewhere, or start a run, and then be
    // pulled to the new map.
    RemoveListeners();
    Tweens::Sequence(this)
        .AppendInterval(UnlockPause)
        .AppendCallback({this, [this] { Set(_newMapId, true); }})
        .AppendInterval(2 * _switchEffectTime)
        .AppendCallback({this, &SelectLevelMenu::AddListeners})
        .AppendCallback({this, &SelectLevelMenu::ShowRatePopup});
}

// `PopupReview` marks the review as done when a star is tapped. Closing it without a tap leaves
// the mark unset, so the next unlock asks again.
void SelectLevelMenu::ShowRatePopup() {
    if (Data().PlayerDataManager().IsReviewDone())
        return;
    Broadcast(EventShowReviewPopup{});
    Plugins().Analytics().LogTutorialComplete();
}

// Points at Play while 1 or 2 days of the first map are done, and once at most, as the check is
// marked before the broadcast. Closing the tutorial starts the run, just like a tap on Play.
void SelectLevelMenu::ShowStartHelp() {
    const int day = Levels().MapProgress(MapId::Map1).Level;
    if (day < 1 || day > LastStartHelpDay || Data().IsCheckDone(CheckId::StartLevelHelp))
        return;
    Data().SetCheckDone(CheckId::StartLevelHelp);
    Broadcast(EventShowTutorial{.TargetRect = _playButton->Object(), .OnClose = {this, &SelectLevelMenu::OnStartTap}});
}

// Shows `map` in every part of the screen. `isRight` decides just the sign of the noise. When
// `ShowOpenMap` starts a move, the rest still runs, for the map being left.
void SelectLevelMenu::Set(MapId map, bool isRight) {
    _mapId = map;
    SwitchMapImage(map, isRight);

    const bool isOpen = Levels().IsMapOpened(map);
    bool isFinished = false;
    if (isOpen)
        isFinished = ShowOpenMap();
    else
        ShowLockedMap();
    _daysShower->Object().SetActive(isOpen);
    _daysToNextLevel->Object().Parent()->SetActive(!isOpen);
    _switchEffect->SetActive(true);
    ShowButtons(isOpen, isFinished);

    const int daysDone = isOpen ? Levels().MapProgress(map).Level : 0;
    _dayBloodShower->Show(daysDone);
    _leftSwitch->SetLocalRotation(Euler(0, 0, static_cast<float>(daysDone) * DayDialStep));
    // With 4 maps, index 1 gives 0.25 and turns the dial to -90 degrees; the last, index 3, gives
    // -270, so it does not fall on the first.
    const float channel = static_cast<float>(MapIndex()) / static_cast<float>(Levels().MapsCount());
    Tweens::LocalRotate(_rightSwitch, Euler(0, 0, -360 * channel), MapDialTime).SetEase(Ease::InCubic);
}

bool SelectLevelMenu::ShowOpenMap() {
    const bool isFinished = DaysLeft(_mapId) <= 0;
    _daysShower->Init(_mapId, DayShowAnimationTime, isFinished);
    _finished->SetActive(isFinished);
    if (_newMapId != CurrentMap())
        MoveToNewMap();
    _waveProgressBar->SetState(_mapId, NoWave);

    // The day to play next: with 2 of 5 done the label reads "3/5", and with all 5 done just "6".
    const int day = Levels().MapProgress(_mapId).Level + 1;
    const int days = Levels().Map(_mapId)->DaysToUnlockNextMap;
    _currentDayText->SetText(day > days ? std::to_string(day) : Format("{0}/{1}", day, days));
    return isFinished;
}

// The count comes from the map before, since its days are what unlock this one.
void SelectLevelMenu::ShowLockedMap() {
    _daysToNextLevel->SetText(Localize(DaysToNextLevelKey, DaysLeft(MapByIndex(MapIndex() - 1))));
}

void SelectLevelMenu::OnLanguageChanged() {
    _levelName->SetText(LocalizedName(_mapId));
    if (!Levels().IsMapOpened(_mapId))
        ShowLockedMap();
}

// A locked map swaps Play and the next arrow for the two locked buttons, both of which lead back
// through `OnLockedTap`. At the last index nothing leads onwards.
void SelectLevelMenu::ShowButtons(bool isOpen, bool isFinished) {
    const bool hasNext = MapIndex() + 1 < Levels().MapsCount();
    _playButton->Object().SetActive(isOpen && !isFinished);
    _previousLevelButton->Object().SetActive(MapIndex() > 0);
    _nextLevelButton->Object().SetActive(hasNext && isOpen);
    _nextLevelLockedButton->Object().SetActive(hasNext && !isOpen);
    _lockedButton->Object().SetActive(hasNext && !isOpen);
}

// Raises the noise, changes sprite and name while it is at its peak, and lowers it again, so the
// swap itself is hidden.
void SelectLevelMenu::SwitchMapImage(MapId map, bool isRight) {
    SoundManager::PlaySound(SoundType::TvNoise);
    SoundManager::PlaySound(SoundType::ChannelChange);
    const auto showMap = [this, map] {
        _levelImage->SetSprite(Visuals().Icon(map));
        _levelName->SetText(LocalizedName(map));
    };
    // With quick browsing the last switch may still be running, and its callback would put an
    // older map's picture and name back.
    Tweens::Kill(_levelImage);
    Tweens::Sequence(this)
        .Append(TuneTo(isRight ? MaterialMoveConst : -MaterialMoveConst, Ease::InSine))
        .AppendCallback({this, showMap})
        .Append(TuneTo(0, Ease::OutSine))
        .SetId(_levelImage);
}

Tween SelectLevelMenu::TuneTo(float timer, Ease ease) {
    static const PropertyId Timer("_Timer");
    const auto get = [this] { return _levelImage->OwnMaterial().GetFloat(Timer); };
    // The jitter is a share of the value, so the picture comes to rest at exactly 0.
    const auto set = [this](float value) {
        // With a noise of 0.5, a value of 0.8 lands between 0.4 and 1.2.
        const float jitter = Random::Cosmetic().Range(-_switchEffectNoise, _switchEffectNoise);
        _levelImage->OwnMaterial().SetFloat(Timer, value + value * jitter);
    };
    return Tweens::To(this, get, set, timer, _switchEffectTime).SetEase(ease);
}

// The list is held in a local, so that the iterators compared belong to one vector. A map that is
// not in it gives the list's size.
int SelectLevelMenu::MapIndex() const {
    const std::vector<MapId> maps = Data().StaticData().MapsIds();
    return static_cast<int>(std::ranges::find(maps, _mapId) - maps.begin());
}

MapId SelectLevelMenu::MapByIndex(int index) {
    const int count = Levels().MapsCount();
    // `%` keeps the sign of a negative number, hence the added count: of 4 maps, -1 gives 3 and 4
    // gives 0.
    return Data().StaticData().MapsIds().at((index + count) % count);
}

// Falls back when the save's current map is survival or has no settings: then the last such key in
// the save that is neither wins, or `Map1` if there is none.
MapId SelectLevelMenu::CurrentMap() {
    if (Levels().CurrentMap() != MapId::Survival && Levels().Map())
        return Levels().CurrentMap();
    MapId last = MapId::Map1;
    for (const MapId map : Data().SaveData().Maps.Keys())
        if (map != MapId::Survival && Levels().Map(map))
            last = map;
    return last;
}

} // namespace game
