#pragma once

#include "game/foundation/cheats/cheat_manager.h"

namespace game {

class BalanceForLevel;
class BalanceWave;
class Enemy;
class HealthBar;
class PickUp;
class PlayerController;
class VisibilityChecker;

/// A place where enemies and pick-ups may appear.
class SpawnPoint final : public Component {
public:
    void Bind(Fields& fields) override;

    bool IsVisible() const;

private:
    Ref<VisibilityChecker> _visibilityChecker;
};

/// One layout of an arena. The days of a map take its layouts in turn.
struct SpawnPositions {
    Ref<SceneObject> HeroPoint;
    std::vector<Ref<SpawnPoint>> SpawnPoints;
    std::vector<Ref<SceneObject>> EnableObjects; ///< Shown with this layout only.

    void Bind(Fields& fields) { FIELDS(fields, HeroPoint, SpawnPoints, EnableObjects); }
};

/// The conductor of a run. It sets the level up for the day, makes the heroes and plays the waves one after another,
/// announcing each stage on the bus. Whoever puts an enemy or a pick-up on the field does it through here.
class EnemyGenerator final : public Component {
public:
    /// Newcomers appear near where the hero will be in this many seconds.
    static constexpr float NextPositionTime = 2;
    /// The most copies of one kind that are made ahead of need.
    static constexpr int MaxEnemiesBuffer = 10;
    static constexpr int MaxPickUpBuffer = 20;

    /// The last one that has woken.
    static Ref<EnemyGenerator> Instance();

    void Bind(Fields& fields) override;

    const std::vector<Vector3>& SpawnPoints() const { return _pointPositions; }
    Vector3 HeroPoint() const { return _heroPoint->Position(); }
    const BalanceWave& Wave() const;
    /// From 0.
    int CurrentWave() const { return _currentWave; }
    int WavesCount() const;
    /// Those that keep the wave open: the living, and the victims that wait for a glory kill.
    int EnemiesLive() const { return _enemiesLive; }
    /// The living.
    int EnemiesCount() const;
    bool IsGenerationStopped() const { return _isGenerationStopped; }
    /// False on the very first day, whose waves wait for the first touch of the stick.
    bool IsAutoStart() const;
    /// Seconds on the wave timer, as the display last told them.
    float TimeLeft() const { return _timeLeft; }
    void SetTimeLeft(float seconds) { _timeLeft = seconds; }

    /// For resuming a run, before the waves start.
    void SetCurrentEnemy(int index) { _currentEnemy = index; }
    void SetCurrentWave(int index) { _currentWave = index; }

    /// The wave spawns no more, and ends when the field is empty.
    void StopGeneration();
    /// They die the ordinary way, with their drops.
    void KillAllEnemies();

    /// One of the spawn points off screen that are nearest to where the hero is heading, or farthest from it.
    Vector3 GetPoint(bool isFar = false) const;
    /// Up to `count` different spawn points at random, off screen if any is.
    std::vector<Vector3> GetPoints(int count) const;
    /// These give nothing for a kind that the catalogue lacks.
    Ref<Enemy> CreateEnemy(EnemyTypeId kind, bool isFar = false);
    Ref<PickUp> CreatePickUp(PickUpId id, bool isFar);
    Ref<PickUp> CreatePickUp(PickUpId id, Vector3 position);

    std::vector<game::SpawnPositions> SpawnPositions;

private:
    void OnWake() override;
    void OnEnable() override;
    void OnStart() override { StartRoutine(StartLevel()); }
    void OnDisable() override;

    // Setting up: enemy_generator.cpp.
    Routine StartLevel();
    void ChooseLayout();
    void CreateHero();
    void PoolPickUpsAndUnits() const;
    void OnStartControl();
    Routine CreateTestEnemies();
    CheatsTool::CheatManager::Actions GetCheatActions();

    // The waves: enemy_generator_waves.cpp.
    Routine SpartCorutine();
    Routine PlayWave();
    void AnnounceWave() const;
    Routine WindDownWave();
    Routine CollectPickUps(std::vector<PickUpId> kinds);
    void CheckEnemiesLeft();
    Routine RecountLater();
    static void CheckEmptyEnemy();

    // Spawning: enemy_generator_spawning.cpp.
    Routine SpawnStep();
    Routine CreateNextEnemy();
    /// Of the next listed spawn: `NotSet` for a pause.
    EnemyTypeId GetEnemyTypeId() const;
    Routine CreateOneMoreEnemy();
    static Ref<Enemy> TakeEnemy(EnemyTypeId kind, Vector3 position);
    static std::vector<Vector3> NearestFirst(std::vector<Vector3> points, Vector3 target);
    std::vector<Vector3> PointsOffScreen() const;
    void CreateBoss(EnemyTypeId kind);
    void OnBossDamage(int damage);
    void OnBossDeath();
    void RemoveBossListeners();

    Ref<SceneObject> _heroPoint;
    bool _generationDisabled = false;
    std::vector<Ref<SpawnPoint>> _spawnPoints;
    std::vector<Vector3> _pointPositions;
    int _currentEnemy = 0; ///< The next of the wave's listed spawns, pauses included.
    int _currentWave = 0;
    Ref<PlayerController> _hero;
    const BalanceForLevel* _balanceForLevel = nullptr;
    int _enemiesLive = 0;
    float _timeLeft = 0;
    bool _isGenerationStopped = false;
    Ref<HealthBar> _bossHealth;
};

} // namespace game
