#pragma once

#include "game/data/settings/skills_list.h"

// What a day sends against the hero.
namespace game {

/// A run of spawns of one kind. It lasts `Count` times `Time`.
struct BalancePack {
    void Bind(Fields& fields);
    bool IsPause() const { return EnemyTypeId == game::EnemyTypeId::NotSet; }

    game::EnemyTypeId EnemyTypeId = game::EnemyTypeId::NotSet;
    int Count = 0;
    float Time = 0; ///< Seconds of game time for each step.
};

/// An order of spawns, and how many enemies may be alive at once. A step is one spawn, or one wait of a pause.
class BalanceSettings {
public:
    void Bind(Fields& fields);
    void OnLoaded();

    /// The enemies that it creates.
    int MaxCountOfEnemy() const;
    /// The steps that it takes.
    int EnemiesCountWithPauses() const;
    int CountOfEnemy(game::EnemyTypeId kind) const;
    /// A pause counts as `NotSet`.
    OrderedSet<game::EnemyTypeId> EnemyTypes() const;

    /// Steps count from 0. Past the end there is no pack, the kind is `NotSet` and the time 0.
    const BalancePack* Pack(int step) const;
    game::EnemyTypeId EnemyTypeId(int step) const;
    float Time(int step) const;

    /// How long all the steps take, as minutes and seconds: "01.30". It is for whoever tunes the waves.
    const std::string& GenerationTime() const { return _generationTime; }

    /// The packs with `factor` times the enemies in the same time.
    std::vector<BalancePack> ScaledPacks(float factor) const;

    std::vector<BalancePack> Enemys;
    int MaxEnemyOnScreen = 100;
    int MinEnemyOnScreen = 10; ///< Below this, more are spawned at once.

private:
    std::string _generationTime = "00.00";
};

/// One wave. In content it may take its packs from another, `_generateFrom`, and multiply them by `_hardValue`.
class BalanceWave : public BalanceSettings {
public:
    void Bind(Fields& fields);
    void OnLoaded();

    game::WaveTypeId WaveTypeId = game::WaveTypeId::Normal;
    game::EnemyTypeId BossId = game::EnemyTypeId::NotSet;
    int Duration = 120; ///< Seconds on the wave timer.

private:
    std::shared_ptr<BalanceWave> _generateFrom;
    float _hardValue = 1;
};

/// One day.
class BalanceForLevel final : public Settings {
public:
    void Bind(Fields& fields) override;

    /// The index is held within the list.
    const BalanceWave& Wave(int index) const;

    std::vector<BalanceWave> Waves;
    Asset<game::SkillsList> SkillsList; ///< May be empty.
};

} // namespace game
