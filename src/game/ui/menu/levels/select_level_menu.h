#pragma once

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/foundation/components/initialization_waiter.h"
#include "game/ui/menu/levels/run_starter.h"

namespace game {

class DayBloodShower;
class DaysShower;
class WaveProgressBar;

/// The map screen: a television whose channels are the maps. It opens the next map when one is finished, lets the
/// player browse as far as the first locked one, and starts the shown map's next day.
class SelectLevelMenu final : public InitializationWaiter {
public:
    static constexpr std::string_view DaysToNextLevelKey = "Menu.Levels.DaysToUnlockLevel";
    static constexpr float DayShowAnimationTime = 1.2f;
    static constexpr float MinSwipeDistance = 100; ///< Pixels.
    static constexpr float MaterialMoveConst = 1;  ///< The picture's "_Timer" when it is all noise.

    void Bind(Fields& fields) override;

private:
    void OnWake() override { _achievementsButton->SetActive(false); }
    void Enabled() override;
    void Disabled() override;
    void OnFrame() override;

    void AddListeners();
    void RemoveListeners();
    void OnStartTap() { _starter.Start(_mapId); }
    void ShowPrevious() { Set(MapByIndex(MapIndex() - 1), false); }
    void ShowNext() { Set(MapByIndex(MapIndex() + 1), true); }
    void OnLockedTap();
    void OnSettingsTap();

    void CheckOpenMap();
    void MoveToNewMap();
    void ShowRatePopup();
    void ShowStartHelp();

    void Set(MapId map, bool isRight);
    /// Answers whether all its days are done.
    bool ShowOpenMap();
    void ShowLockedMap();
    void OnLanguageChanged();
    void ShowButtons(bool isOpen, bool isFinished);
    void SwitchMapImage(MapId map, bool isRight);
    Tween TuneTo(float timer, Ease ease);

    int MapIndex() const;
    /// It wraps round at both ends.
    static MapId MapByIndex(int index);
    /// After a survival run, the map that was opened last.
    static MapId CurrentMap();

    Ref<Label> _levelName;
    Ref<Label> _currentDayText;
    Ref<Button> _nextLevelButton;
    Ref<Button> _nextLevelLockedButton;
    Ref<Button> _previousLevelButton;
    Ref<Button> _playButton;
    Ref<Button> _lockedButton; ///< Over the picture of a locked map.
    Ref<Button> _settingsButton;
    Ref<SceneObject> _calendar;
    Ref<Image> _levelImage;
    Ref<WaveProgressBar> _waveProgressBar;
    Ref<SceneObject> _leftSwitch;  ///< The dial of days.
    Ref<SceneObject> _rightSwitch; ///< The dial of maps.
    Ref<SceneObject> _switchEffect;
    Ref<DayBloodShower> _dayBloodShower;
    Ref<DaysShower> _daysShower;
    Ref<Label> _daysToNextLevel; ///< Its parent is shown for a locked map.
    Ref<SceneObject> _achievementsButton;
    Ref<Label> _progressText;
    Ref<SceneObject> _finished;
    float _switchEffectTime = 0.5f;  ///< Seconds into the noise, and as many out of it.
    float _switchEffectNoise = 0.5f; ///< The share by which the picture jitters meanwhile.

    MapId _mapId{};
    MapId _newMapId{};             ///< Differs from the current map from an unlock until the screen sets off for it.
    float _touchStartPosition = 0; ///< 0 is none.
    bool _isScrollEnabled = false;
    RunStarter _starter;
};

} // namespace game
