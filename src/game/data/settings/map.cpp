/*
 * Serves a map's days by number: authored days come straight from the assets, later ones are
 * generated on first request and cached. A generated day copies an authored balance and raises the
 * enemy counts of its waves in proportion to the days since the authored ones ended. Quests, skill
 * filters and prizes have their own rules for days or waves beyond their lists.
 */
#include "game/data/settings/map.h"

#include "game/data/settings/static_data.h"
#include "game/foundation/extensions.h"
#include "game/level/quests/base_quest.h"

namespace game {
namespace {

/// Later days are as hard as this one; their counts of enemies would not fit.
constexpr int MostExtraDays = 10'000;

// The added share alone, without the 1 for the original enemies; callers add that themselves. It
// grows linearly, not by compounding.
float Growth(int extraDays) {
    return Map::HardValue() * static_cast<float>(extraDays);
}

} // namespace

REGISTER_CLASS(Map);
REGISTER_CLASS(MapLevel);
REGISTER_CLASS(MapQuests);

void MapQuests::Bind(Fields& fields) {
    FIELDS(fields, _quests);
}

float Map::HardValue() {
    return StaticData::NextDayMoreEnemiesConst;
}

BalanceSettings Map::Harder(const BalanceSettings& balance, int extraDays) {
    const float factor = 1 + Growth(extraDays);
    BalanceSettings harder = balance;
    // Scaled from the untouched `balance`, so growth is applied once. With a factor of 1.5, a
    // screen limit of 40 becomes 60, while 20 becomes 30 and is raised to the least allowed, 50.
    harder.Enemys = balance.ScaledPacks(factor);
    harder.MaxEnemyOnScreen = Clamp(RoundToInt(factor * static_cast<float>(balance.MaxEnemyOnScreen)),
                                    LeastMaxEnemiesOnScreen, PossibleEnemiesOnScreen);
    return harder;
}

void Map::Bind(Fields& fields) {
    FIELDS(fields, SceneIndexFromMenuScene, DaysToUnlockNextMap, _quests, _levels, _circle, _circlePrizes);
}

const BalanceForLevel& Map::BalanceForLevel(int day) const {
    if (day < AuthoredDays())
        return *ArrayExtensions::Nearest(_levels, day);
    // Callers get a reference into this cache. `std::map` keeps its elements in place when others
    // are added, so earlier references stay valid as more days are generated.
    auto cached = _levelBalanceCache.find(day);
    if (cached == _levelBalanceCache.end()) {
        // The circle is indexed by the day itself, not by the days past the end. With 10 authored
        // days and a circle of 3, day 10 starts from entry 1 and counts as 1 extra day, so even
        // the first generated day is harder.
        const auto& original = _circle.empty() ? ArrayExtensions::Nearest(_levels, day) : _circle[day % _circle.size()];
        cached = _levelBalanceCache.emplace(day, Generate(*original, std::min(day - AuthoredDays() + 1, MostExtraDays)))
                     .first;
    }
    return cached->second;
}

BalanceForLevel Map::Generate(const game::BalanceForLevel& original, int extraDays) {
    // Works on a copy, because the original is a shared asset.
    game::BalanceForLevel day = original;
    for (BalanceWave& wave : day.Waves) {
        const BalanceSettings harder = Harder(wave, extraDays);
        // The minimum grows at half the rate of the maximum: at a growth of 0.5, a minimum of 8
        // becomes 10. It is computed from the wave's own value before that is overwritten.
        const float minimum = (1 + Growth(extraDays) * 0.5f) * static_cast<float>(wave.MinEnemyOnScreen);
        wave.MaxEnemyOnScreen = harder.MaxEnemyOnScreen;
        wave.MinEnemyOnScreen = Clamp(RoundToInt(minimum), 0, MaxMinEnemiesOnScreen);
        // Bonus waves keep their authored packs; only their limits on screen change.
        if (wave.WaveTypeId != WaveTypeId::Bonus)
            wave.Enemys = harder.Enemys;
    }
    return day;
}

const QuestList* Map::Quest(int day) const {
    const int count = static_cast<int>(_quests.size());
    if (count == 0)
        return nullptr;
    // With 5 lists, day 5 takes list 3, day 6 list 4, day 7 list 3 again. With a single list the
    // index can be -1, which `Nearest` brings back to 0.
    return &ArrayExtensions::Nearest(_quests, day < count ? day : count - 1 - day % 2)->Quests();
}

const SkillsList* Map::SkillsFilter(int day) const {
    // The day is tested first so that a generated day doesn't inherit the filter of the balance it
    // was copied from.
    return day < AuthoredDays() ? BalanceForLevel(day).SkillsList.Get() : nullptr;
}

PrizeList Map::LoopPrizes(int wave) const {
    return wave >= 0 && wave < std::ssize(_circlePrizes) ? _circlePrizes[wave] : PrizeList();
}

void LevelPrize::Bind(Fields& fields) {
    FIELDS(fields, _prizes);
}

PrizeList LevelPrize::Values(int lastProgress, int currentProgress) const {
    PrizeList passed;
    for (const auto& [threshold, prize] : _prizes)
        if (lastProgress < threshold && threshold <= currentProgress)
            passed.push_back(prize);
    return passed;
}

void MapLevel::Bind(Fields& fields) {
    FIELDS(fields, MapId, Prize, NewLevels, BalanceSettings);
}

} // namespace game
