/*
 * Counts what one run collects and announces the gains through broadcast events. Gains saturate
 * instead of overflowing. Experience is measured against a table of running totals, and a resumed
 * run goes through the same path with a gain of 0, so that listeners hear its values.
 */
#include "game/data/run/game_level_data.h"

#include "game/data/data_manager.h"
#include "game/foundation/events/progress_events.h"
#include "game/foundation/extensions.h"

namespace game {

GameLevelData::GameLevelData(const DataManager& data)
    : _gradeMaxCount(data.StaticData().GradeMaxCount()),
      _skillsToChoose(data.StaticData().SkillsAmount()),
      _time(Time::Now()),
      _levelXp(data.StaticData().LevelXp) {
    Log::Info("init LevelData manager");
}

void GameLevelData::EnemyKilled(int count) {
    AddSaturated(_kills, count);
    AddSaturated(_totalKills, count);
}

void GameLevelData::AddGold(int count) {
    AddSaturated(_gold, count);
    Broadcast(EventTakeGold{.Count = count});
}

void GameLevelData::AddHC(int count) {
    AddSaturated(_hc, count);
    Broadcast(EventTakeHC{.Count = count});
}

void GameLevelData::AddXp(int count) {
    if (_levelXp.empty())
        return;
    // At the end of the table the bar stays on the last level, full.
    const int shown = std::min(_level, LevelCount() - 1);
    // While listeners hear of the gain, `_xp` is still the old total; the event carries both.
    int total = _xp;
    AddSaturated(total, count);
    Broadcast(EventTakeExp{.count = count,
                           .exp = total,
                           .prevExp = _xp,
                           .maxExp = _levelXp[shown],
                           .prevMaxExp = shown > 0 ? _levelXp[shown - 1] : 0});

    AddSaturated(_xp, count);
    if (_level < LevelCount() && _xp >= _levelXp[_level]) {
        Broadcast(EventLevelUp{.Level = ++_level});
        // With the table {10, 30}, a gain of 35 from 0 raises the level to 1; this call then finds
        // 35 >= 30 and raises it to 2.
        AddXp(0);
    }
}

int GameLevelData::XpToNextLevel(int levelsMore) const {
    return _levelXp.empty() ? 0 : std::max(0, ArrayExtensions::Nearest(_levelXp, _level + levelsMore) - _xp);
}

void GameLevelData::SetWave(int wave) {
    _wave = wave;
    if (wave < std::ssize(Data().LevelsDataManager().BalanceForLevel().Waves)) {
        _kills = 0;
        _time = Time::Now();
    }
}

void GameLevelData::SetStartSettings(int wave, int level, int xp, int kills, int totalKills, int gold,
                                     int skillsToChoose, float time, int hc) {
    _wave = wave;
    _level = Clamp(level, 0, LevelCount());
    _xp = std::max(0, xp);
    _kills = kills;
    _totalKills = totalKills;
    _gold = gold;
    _skillsToChoose = skillsToChoose;
    // At game time 100, with 30 seconds already played, the start becomes 70, so
    // `TimeFromStartWave` gives 30 again.
    _time = Time::Now() - time;
    _hc = hc;
    AddXp(0);
}

// The counter changes before the event goes out, and a skill not yet counted starts from 0.
void GameLevelData::MoveSkillCounter(SkillId skill, int by) {
    Broadcast(EventInGameSkillChanged{.SkillId = skill, .Count = _specialSkillGrades[skill] += by});
}

} // namespace game
