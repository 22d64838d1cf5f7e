/*
 * Plays the waves in order and decides when each is over. `SpartCorutine` runs `PlayWave` for each
 * wave, which spawns the list, waits for `_enemiesLive` to reach 0, winds down and then holds
 * until the window's callback is called. Enemy deaths, and a delayed recount after
 * `StopGeneration`, bring that counter up to date. The pick-up and enemy registries are shared
 * with the rest of the game, so they are copied before being walked where entries may leave.
 */
#include "game/data/data_manager.h"
#include "game/foundation/foundation.h"
#include "game/hero/pickups/pick_up.h"
#include "game/level/enemies/enemy.h"
#include "game/level/enemy_generator.h"
#include "game/services/plugins_manager.h"
#include "game/services/social/social_data_manager.h"

namespace game {

namespace {

// Seconds of game time.
constexpr float FirstWaveDelay = 0.5f;
constexpr float SweepPause = 3; ///< Both before and after the sweep.
constexpr float SweepFlightTime = 0.3f;
constexpr float RecountDelay = 1;

constexpr float WindowDelay = 1; ///< Real seconds.
constexpr int FullProgress = 100;

void RemovePickUps() {
    const std::vector<Ref<PickUp>> lying = PickUp::PickUps();
    for (auto pickUp = lying.rbegin(); pickUp != lying.rend(); ++pickUp)
        (*pickUp)->ReturnToPool();
}

} // namespace

Routine EnemyGenerator::SpartCorutine() {
    co_await Seconds(FirstWaveDelay);
    // `_currentWave` is not reset here, so a run resumed through `SetCurrentWave(3)` begins with
    // its fourth wave.
    for (; _currentWave < WavesCount(); ++_currentWave)
        co_await PlayWave();

    Log::Info("Level Ended");
    Broadcast(EventLevelEnded{});
    CheckEmptyEnemy();
}

Routine EnemyGenerator::PlayWave() {
    AnnounceWave();
    const MapId map = Data().LevelsDataManager().CurrentMap();
    const int day = Data().LevelsDataManager().MapProgress(map).Level;
    Plugins().Analytics().LogWaveStarted(_currentWave, day, map);

    if (Wave().BossId != EnemyTypeId::NotSet) {
        CreateBoss(Wave().BossId);
        co_await NextFrame();
    }

    // Clears a stop left by the previous wave, which would otherwise end this loop before its
    // first spawn.
    _isGenerationStopped = false;
    const int listed = Wave().EnemiesCountWithPauses();
    while (_currentEnemy < listed && !_isGenerationStopped) {
        co_await SpawnStep();
        // The index is read after the step. Once an entry has been handled, the wait is the time
        // at the next index; when the field was full, it is that of the same entry, which is then
        // tried again.
        co_await Seconds(Wave().Time(_currentEnemy));
    }
    // Reset after the loop rather than before it, so that an index given to `SetCurrentEnemy`
    // still applies to the first wave played.
    _currentEnemy = 0;
    Broadcast(EventWaveGenerationEnded{.Wave = _currentWave, .TotalWaves = WavesCount()});

    co_await Until([this] { return _enemiesLive == 0; });
    Plugins().Analytics().LogWaveEnded(_currentWave, day, map);
    Broadcast(EventAllEnemiesDie{});
    co_await WindDownWave();

    // Stored before the window opens, so the run already points to the next wave while this one's
    // window is showing.
    RunData().SetWave(_currentWave + 1);
    // Each wave has a flag of its own, so that a late second call cannot close the next wave's window.
    const auto isWindowClosed = std::make_shared<bool>(false);
    Broadcast(EventWaveEnded{.Wave = _currentWave,
                             .WavesCount = WavesCount(),
                             .OnCLoseWindowCallback = {this, [isWindowClosed] { *isWindowClosed = true; }}});
    co_await Until([isWindowClosed] { return *isWindowClosed; });
}

void EnemyGenerator::AnnounceWave() const {
    LevelsDataManager& levels = Data().LevelsDataManager();
    levels.SetLevelProgress(_currentWave, 0);
    Broadcast(EventWaveStarted{.Wave = _currentWave, .WavesCount = WavesCount(), .WaveTypeId = Wave().WaveTypeId});
    if (!levels.IsMapOpened(MapId::Map2)) {
        const MapProgressSave& progress = levels.MapProgress(MapId::Map1);
        Plugins().Analytics().LogTutorialStepStatus(fmt::format("day_{0}_wave_{1}", progress.Level, progress.Wave),
                                                    Analytics::TutorialStepStatus::Start);
    }
}

Routine EnemyGenerator::WindDownWave() {
    using enum PickUpId;
    if (Wave().WaveTypeId == WaveTypeId::Bonus) {
        Data().SocialDataManager().SetAchievementProgress(AchievementId::WinBonusWave, FullProgress);
        if (Data().GunDataManager().IsMeleeOnly())
            Data().SocialDataManager().SetAchievementProgress(AchievementId::WinBonusWaveMelee, FullProgress);
    } else {
        co_await Seconds(SweepPause);
        co_await CollectPickUps({Coin10, Coin100, Coin300});
        // In a level of five waves, waves 0 to 3 sweep up the experience, while wave 4 returns
        // whatever still lies there to the pool uncollected.
        if (_currentWave < WavesCount() - 1)
            co_await CollectPickUps({Exp1, Exp3, Exp5, Exp10});
        else
            RemovePickUps();
        co_await Seconds(SweepPause);
    }
    // Counted in real seconds, so slowed or stopped game time does not stretch it.
    co_await RealSeconds(WindowDelay);
}

Routine EnemyGenerator::CollectPickUps(std::vector<PickUpId> kinds) {
    std::vector<Ref<PickUp>> swept = PickUp::PickUps();
    std::erase_if(swept, [&](const Ref<PickUp>& pickUp) { return !Contains(kinds, pickUp->GetTypeId()); });
    // One pick-up starts its flight per frame, so thirty take thirty frames. The wait after the
    // loop lets the last one arrive.
    for (const Ref<PickUp>& pickUp : swept) {
        // The magnet may have taken it meanwhile.
        if (Contains(PickUp::PickUps(), pickUp))
            pickUp->PickUpFast(SweepFlightTime);
        co_await NextFrame();
    }
    co_await Seconds(SweepFlightTime);
}

void EnemyGenerator::StopGeneration() {
    _isGenerationStopped = true;
    Log::Info("Generation Stopped");
    // If the field is already empty, no further death would trigger a recount, so one is scheduled
    // here.
    StartRoutine(RecountLater());
}

Routine EnemyGenerator::RecountLater() {
    co_await Seconds(RecountDelay);
    CheckEnemiesLeft();
}

void EnemyGenerator::CheckEnemiesLeft() {
    // A dead victim still counts, unlike in `EnemiesCount`. Two living enemies and one waiting
    // victim give 3 here, so the wave stays open, but only 2 there, so the victim takes up no room
    // for spawning.
    _enemiesLive = static_cast<int>(std::ranges::count_if(
        Enemy::Enemys(), [](const Ref<Enemy>& enemy) { return enemy && (!enemy->IsDead() || enemy->IsVictim()); }));
}

void EnemyGenerator::CheckEmptyEnemy() {
    // Drops entries that are gone or inactive, so that later counts do not include them.
    std::erase_if(Enemy::Enemys(),
                  [](const Ref<Enemy>& enemy) { return !enemy || !enemy->Object().IsActiveInHierarchy(); });
}

} // namespace game
