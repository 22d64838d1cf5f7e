#pragma once

#include "game/data/settings/prizes.h"

namespace game {

/// What one opening of a chest gives.
class ChestReward final : public Settings {
public:
    void Bind(Fields& fields) override;

    PrizeList Items;
};

/// What a kind of chest gives at each opening.
class RewardList final : public Settings {
public:
    void Bind(Fields& fields) override;

    /// Past the end the list starts again or stays at its last entry. Without an entry: a warning, and no prizes.
    PrizeList Items(int index) const;

private:
    std::vector<Asset<ChestReward>> _rewards;
    bool _isCircle = false;
};

/// How far the daily reward can be raised by watching advertisements.
struct DailyRewardData {
    void Bind(Fields& fields);

    int GradeScReward = 500; ///< Coins for each step.
    int GradesMaxCount = 8;
};

} // namespace game
