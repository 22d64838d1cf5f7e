#pragma once

#include "game/foundation/prelude.h"

namespace game {

class DataManager;

/// The counters of one run.
class GameLevelData {
public:
    /// What there is before the first run.
    GameLevelData() = default;
    explicit GameLevelData(const DataManager& data);

    int Kills() const { return _kills; } ///< In the present wave.
    int TotalKills() const { return _totalKills; }
    void EnemyKilled(int count);

    int Gold() const { return _gold; }
    int HC() const { return _hc; }
    void AddGold(int count);
    void AddHC(int count);

    /// All that was collected in the run; a level-up takes none away.
    int Xp() const { return _xp; }
    /// From 0. It stops at the end of the experience table.
    int Level() const { return _level; }
    /// A gain that passes several levels is announced one level-up at a time.
    void AddXp(int count);
    /// What is missing to the next level, or to one that many further on.
    int XpToNextLevel(int levelsMore = 0) const;

    /// From 0. After the last wave it is the number of waves.
    int Wave() const { return _wave; }
    /// Unless the day is over, it also restarts the wave's kills and its clock.
    void SetWave(int wave);
    float TimeFromStartWave() const { return Time::Now() - _time; }

    /// The highest grade of a skill.
    int GradeMaxCount() const { return _gradeMaxCount; }
    /// How many skills a level-up offers.
    int Skills() const { return _skillsToChoose; }
    void AddSkill() { ++_skillsToChoose; }
    void RemoveSkill() { --_skillsToChoose; }

    /// The counters through which guns and the shield learn of skills.
    int SkillGradeCount(SkillId skill) const { return _specialSkillGrades.ValueOr(skill); }
    void GradeSkill(SkillId skill) { MoveSkillCounter(skill, 1); }
    void DeGradeSkill(SkillId skill) { MoveSkillCounter(skill, -1); }

    /// Takes up a resumed run. `time` is how long its wave had lasted.
    void SetStartSettings(int wave, int level, int xp, int kills, int totalKills, int gold, int skillsToChoose,
                          float time, int hc);

private:
    int LevelCount() const { return static_cast<int>(_levelXp.size()); }
    void MoveSkillCounter(SkillId skill, int by);

    int _gradeMaxCount = 0;
    int _skillsToChoose = 0;
    int _kills = 0;
    int _totalKills = 0;
    int _xp = 0;
    int _gold = 0;
    int _hc = 0;
    int _level = 0;
    int _wave = 0;
    float _time = 0; ///< The game time at which the wave began.
    OrderedMap<SkillId, int> _specialSkillGrades;
    std::vector<int> _levelXp;
};

} // namespace game
