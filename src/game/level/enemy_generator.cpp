/*
 * Sets a level up and decides what starts its waves. Waking hides the objects of every layout;
 * `StartLevel` then shows the day's layout, places the heroes, fills the pools and, a frame later,
 * announces the level. From there a gun test gets its dummies, while ordinary waves start at once
 * or wait for `EventStartControl`. `_enemiesLive` ties this to the waves: spawning raises it,
 * `CheckEnemiesLeft` recounts it at each enemy death, and routines that need an empty field wait
 * for it to reach 0.
 */
#include "game/level/enemy_generator.h"

#include "engine/scene/scenes.h"
#include "game/data/data_manager.h"
#include "game/data/visual_data_manager.h"
#include "game/foundation/cheats/cheat_manager.h"
#include "game/foundation/foundation.h"
#include "game/hero/camera/fallow_player.h"
#include "game/hero/enemy_parts/visibility_checker.h"
#include "game/hero/health/health_bar.h"
#include "game/hero/health/health_controller.h"
#include "game/hero/health/indicators.h"
#include "game/hero/pickups/pick_up.h"
#include "game/hero/player_controller.h"
#include "game/level/enemies/enemy.h"
#include "game/services/plugins_manager.h"

namespace game {

REGISTER_CLASS(SpawnPoint);
REGISTER_CLASS(EnemyGenerator);

namespace {

constexpr float HeroSpacing = 2;
constexpr float TestEndDelay = 3;

struct DummyGroup {
    EnemyTypeId Kind;
    int Count;
    int Spread; ///< Whole metres.
};

/// For a gun's try-out, from the nearest spawn point to the farthest.
constexpr DummyGroup DummyGroups[] = {{EnemyTypeId::GunTestSmall, 3, 2},
                                      {EnemyTypeId::GunTestBig, 1, 0},
                                      {EnemyTypeId::GunTestSmall, 6, 3},
                                      {EnemyTypeId::GunTestSmall, 14, 3}};

Global<Ref<EnemyGenerator>> LastWoken;

} // namespace

void SpawnPoint::Bind(Fields& fields) {
    FIELDS(fields, _visibilityChecker);
}

bool SpawnPoint::IsVisible() const {
    return _visibilityChecker->IsVisible();
}

Ref<EnemyGenerator> EnemyGenerator::Instance() {
    return *LastWoken;
}

void EnemyGenerator::Bind(Fields& fields) {
    FIELDS(fields, SpawnPositions, _heroPoint, _generationDisabled);
}

// `_balanceForLevel` is null until `StartLevel` has its data, so an early call throws here,
// whereas `WavesCount` answers 0.
const BalanceWave& EnemyGenerator::Wave() const {
    if (!_balanceForLevel)
        throw std::logic_error("The level has no waves before it has started");
    return _balanceForLevel->Wave(_currentWave);
}

int EnemyGenerator::WavesCount() const {
    return _balanceForLevel ? static_cast<int>(_balanceForLevel->Waves.size()) : 0;
}

bool EnemyGenerator::IsAutoStart() const {
    return Data().LevelsDataManager().MapProgress(MapId::Map1).Level > 0;
}

void EnemyGenerator::OnWake() {
    *LastWoken = this;
    // `ChooseLayout` only switches objects on, so an object left active here would show on the
    // days of other layouts too.
    for (const game::SpawnPositions& layout : SpawnPositions)
        for (const Ref<SceneObject>& object : layout.EnableObjects)
            object->SetActive(false);
}

void EnemyGenerator::OnEnable() {
    Listen(Bus<EventEnemyDeath>(), &EnemyGenerator::CheckEnemiesLeft);
    Listen(Bus<EventStartControl>(), &EnemyGenerator::OnStartControl);
    CheatsTool::CheatManager::Instance().Register(this, GetCheatActions());
}

void EnemyGenerator::OnDisable() {
    // This abandons a wave in progress, and `OnEnable` does not start the routines again.
    StopAllRoutines();
    RemoveBossListeners();
    CheatsTool::CheatManager::Instance().Unregister(this);
}

Routine EnemyGenerator::StartLevel() {
    co_await DataReady();
    Plugins().Analytics().LogStartGame();
    _isGenerationStopped = false;
    // The layout comes before the heroes because it may replace `_heroPoint`, and the heroes come
    // before any spawning because `GetPoint` measures from `_hero`.
    ChooseLayout();
    CheckEmptyEnemy();
    _balanceForLevel = &Data().LevelsDataManager().BalanceForLevel();
    Data().InitInLevelManagers();
    CreateHero();
    PoolPickUpsAndUnits();
    co_await NextFrame();

    Broadcast(EventStartLevel{.Level = Scenes::ActiveIndex()});
    Plugins().Analytics().LogStartLevel();
    if (Data().GunDataManager().IsGunTest())
        StartRoutine(CreateTestEnemies());
    else if (IsAutoStart() && !_generationDisabled)
        StartRoutine(SpartCorutine());
}

void EnemyGenerator::OnStartControl() {
    // Takes the case that `StartLevel` leaves waiting. The disabled flag and the gun test are
    // checked again, since this event arrives in those levels as well.
    if (!_generationDisabled && !Data().GunDataManager().IsGunTest() && !IsAutoStart())
        StartRoutine(SpartCorutine());
}

void EnemyGenerator::ChooseLayout() {
    if (SpawnPositions.empty()) {
        _spawnPoints = Object().GetComponentsInChildren<SpawnPoint>();
    } else {
        const int day = Data().LevelsDataManager().MapProgress().Level;
        // The layouts repeat: with three of them, day 4 takes index 1. A scene without layouts
        // keeps its bound `_heroPoint` and uses the spawn points among its children.
        const game::SpawnPositions& layout = SpawnPositions[day % SpawnPositions.size()];
        _spawnPoints = layout.SpawnPoints;
        _heroPoint = layout.HeroPoint;
        for (const Ref<SceneObject>& object : layout.EnableObjects)
            object->SetActive(true);
    }
    // These positions are a snapshot, in the order of `_spawnPoints`; `PointsOffScreen` asks the
    // points themselves instead.
    for (const Ref<SpawnPoint>& point : _spawnPoints)
        _pointPositions.push_back(point->Position());
}

void EnemyGenerator::CreateHero() {
    Vector3 position = _heroPoint->Position();
    for (const HeroId id : Data().HeroDataManager().ActiveHeroes()) {
        const Ref<PlayerController> hero = Visuals().Hero(id).Instantiate(position, _heroPoint->Rotation());
        hero->Initialize(id);
        // The first active hero leads and is the one that spawning and the camera follow. Each
        // later one stands `HeroSpacing` further back, so three heroes stand 0, 2 and 4 behind the
        // hero point.
        if (!_hero)
            _hero = hero;
        position -= _heroPoint->Forward() * HeroSpacing;
    }
    PlayerController::SetInstance(_hero);
    FallowPlayer::Instance()->Set(_hero->Object());
}

void EnemyGenerator::PoolPickUpsAndUnits() const {
    LevelsDataManager& levels = Data().LevelsDataManager();
    OrderedMap<PickUpId, int> drops;
    for (const EnemyTypeId kind : levels.EnemyTypes()) {
        if (kind == EnemyTypeId::NotSet)
            continue;
        const Template<Enemy>& original = Visuals().Enemy(kind);
        // One that does not build has logged why; the level goes on without it rather than stop here.
        if (!original || !Asset<Prototype>(original.Path()).Get())
            continue;
        // The cap limits only what is made ahead: a kind listed 30 times gets a pool of 10.
        Pool::CreatePool(original, std::min(levels.CountOfEnemy(kind), MaxEnemiesBuffer));
        for (const PickUpId id : original->PickUps())
            ++drops[id];
    }
    for (const auto& [id, count] : drops)
        if (const Template<PickUp>& original = Visuals().PickUp(id))
            Pool::CreatePool(original, std::min(count, MaxPickUpBuffer));
    // Its shader is met nowhere else in a level, and would hold up the frame of the first glory kill.
    if (const Template<CircleProgress3d>& ring = Visuals().GroundProgressTemplate)
        Pool::CreatePool(ring, 1);
}

Routine EnemyGenerator::CreateTestEnemies() {
    // Index 0 is skipped, so group 0 goes to the second nearest point. All four groups need five
    // points; with three points only the first two groups appear.
    const std::vector<Vector3> points = NearestFirst(_pointPositions, _hero->Position());
    // The nearest point stays empty, so that the hero has room.
    for (size_t i = 1; i < points.size() && i <= std::size(DummyGroups); ++i) {
        const auto [kind, count, spread] = DummyGroups[i - 1];
        for (int made = 0; made < count; ++made) {
            const Vector3 offset{Random::Range(-spread, spread), 0, Random::Range(-spread, spread)};
            // `TakeEnemy` neither announces nor counts an enemy, so the count is kept here, and
            // only for dummies that were really made. Their deaths bring it down through
            // `CheckEnemiesLeft`.
            if (TakeEnemy(kind, points[i] + offset))
                ++_enemiesLive;
        }
    }
    co_await Until([this] { return _enemiesLive == 0; });
    co_await Seconds(TestEndDelay);
    Broadcast(EventLevelEnded{});
}

CheatsTool::CheatManager::Actions EnemyGenerator::GetCheatActions() {
    // Generation stops before the killing, so that the spawning loop does not refill the field.
    const auto finishWave = [this] {
        StopGeneration();
        KillAllEnemies();
    };
    const auto killHero = [] {
        const Ref<HealthBar> health = PlayerController::Instance()->HealthController()->HealthBar();
        health->MakeDamage(health->Hp());
    };
    const auto levelUp = [] { RunData().AddXp(RunData().XpToNextLevel()); };
    return {{"FinishWave", {this, finishWave}}, {"Kill Hero", {this, killHero}}, {"Level Up", {this, levelUp}}};
}

} // namespace game
