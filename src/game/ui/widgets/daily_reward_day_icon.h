#pragma once

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/foundation/prelude.h"

namespace game {

class CountAble;

/// One day of the daily-reward calendar: claimed, today's, or still to come.
class DailyRewardDayIcon final : public Component {
public:
    static constexpr std::string_view CurrentDayKey = "Menu.DailyRewards.Day";

    void Bind(Fields& fields) override;

    /// Days count from 0. A reward that has grown since the last call counts up.
    void Init(int day, int currentDay, const CountAble& reward);

private:
    void ShowCount(int count);
    void ShowIcon(const CountAble& reward);

    Ref<SceneObject> _currentDay;
    Ref<SceneObject> _background;
    Ref<SceneObject> _nextDay;
    Ref<SceneObject> _checkBox;
    Ref<SceneObject> _countContainer;
    Ref<Label> _rewardCountText;
    Ref<Label> _dayText;
    Ref<Image> _rewardIcon;
    bool _isChangeIcon = false;
    int _prevCountValue = 0;
};

} // namespace game
