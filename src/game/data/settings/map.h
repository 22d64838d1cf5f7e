#pragma once

#include "game/data/settings/balance.h"
#include "game/data/settings/prizes.h"

#include <map>

namespace game {

class BaseQuest;

using QuestList = std::vector<Asset<BaseQuest>>;

/// The quests of one day, in the order they are given.
class MapQuests final : public Settings {
public:
    void Bind(Fields& fields) override;

    const QuestList& Quests() const { return _quests; }

private:
    QuestList _quests;
};

/// A map's days. A player who has played all the authored ones goes on to generated ones, each with more enemies.
/// Days count from 0.
class Map final : public Settings {
public:
    /// The limits of a generated wave's enemies alive at once.
    static constexpr int MaxMinEnemiesOnScreen = 30;
    static constexpr int LeastMaxEnemiesOnScreen = 50;
    static constexpr int PossibleEnemiesOnScreen = 150;

    /// The share of enemies that each generated day adds.
    static float HardValue();
    /// The older form of a balance as it is that many days later.
    static BalanceSettings Harder(const BalanceSettings& balance, int extraDays);

    void Bind(Fields& fields) override;

    int AuthoredDays() const { return static_cast<int>(_levels.size()); }
    const game::BalanceForLevel& BalanceForLevel(int day) const;
    /// Null on a map without quests. Past the end, the last two days' lists alternate.
    const QuestList* Quest(int day) const;
    /// Null for a generated day, and for one without a filter.
    const SkillsList* SkillsFilter(int day) const;

    /// The prizes of the days from `DaysToUnlockNextMap` on: of one wave, and of all.
    PrizeList LoopPrizes(int wave) const;
    PrizeList LoopPrizes() const { return JoinPrizes(_circlePrizes); }

    int SceneIndexFromMenuScene = 0;
    int DaysToUnlockNextMap = 0;

private:
    static game::BalanceForLevel Generate(const game::BalanceForLevel& original, int extraDays);

    std::vector<Asset<MapQuests>> _quests;
    std::vector<Asset<game::BalanceForLevel>> _levels;
    std::vector<Asset<game::BalanceForLevel>> _circle; ///< What generated days start from; without any, the last day.
    std::vector<PrizeList> _circlePrizes;
    std::map<int, BalanceSettings> _balanceCache; ///< Of the older balance form. Days are not kept in it.
    mutable std::map<int, game::BalanceForLevel> _levelBalanceCache;
};

/// Prizes at thresholds of progress, in the older per-level form.
class LevelPrize {
public:
    void Bind(Fields& fields);

    const OrderedMap<int, std::shared_ptr<CountAble>>& Prizes() const { return _prizes; }
    /// Those whose thresholds lie above `lastProgress`, up to and with `currentProgress`.
    PrizeList Values(int lastProgress, int currentProgress) const;

private:
    OrderedMap<int, std::shared_ptr<CountAble>> _prizes;
};

/// A level in the older form, from before maps had days. No flow of the game reads it.
class MapLevel final : public Settings {
public:
    void Bind(Fields& fields) override;

    game::MapId MapId = game::MapId::Map1;
    LevelPrize Prize;
    std::vector<LevelId> NewLevels;
    game::BalanceSettings BalanceSettings;
};

} // namespace game
