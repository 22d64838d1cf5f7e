#pragma once

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/data/record/save_records.h"
#include "game/foundation/prelude.h"

namespace game {

/// One day in the row: done, next to play or locked, with its best prize.
class DayIcon final : public Component {
public:
    static constexpr std::string_view DayKey = "Menu.DailyRewards.Day";

    void Bind(Fields& fields) override;

    /// `day` counts from 0 on `map`, whose progress `save` is.
    void Init(int day, const MapProgressSave& save, MapId map);
    /// Counts the percentage on to that of `save`. If nothing has changed, `callback` is not called.
    void AnimateProgress(const MapProgressSave& save, float time, Action<> callback);

private:
    void OnWake() override;
    void ShowDay();
    void ShowProgress(int percent);
    void ShowBestPrize(MapId map, int day);

    Ref<Label> _dayText;
    Ref<Label> _progressText;
    Ref<SceneObject> _locked;
    Ref<SceneObject> _current;
    Ref<SceneObject> _finished;
    Ref<SceneObject> _progressBack;
    Ref<Image> _prizeIcon;
    Ref<Image> _prizeIconLocked;
    int _dayNumber = 0; ///< As the player counts: from 1, through all maps.
    int _progressValue = 0;
    MapProgressSave _save;
};

/// A window on a map's days. After a run it first shows how things stood before, and then catches up.
class DaysShower final : public Component {
public:
    void Bind(Fields& fields) override;

    /// `time` is the seconds that catching up may take in all.
    void Init(MapId map, float time, bool isFinished);

private:
    void OnWake() override;
    /// Fills the tiles with the days round `level`.
    void InitData(const MapProgressSave& save, int level, MapId map);
    void MoveOn(const MapProgressSave& save, int playedDay, MapId map, float time);
    /// The last day that the first tile can show.
    int LastFirstDay(MapId map) const;

    std::vector<Ref<DayIcon>> _dayIcons; ///< From left to right.
    Ref<Element> _container;
    Vector2 _startPosition;
    float _indent = 0; ///< Sliding the container by this moves the row on by one tile.
};

} // namespace game
