/*
 * Chooses where enemies and pick-ups appear, and which enemies come. `PlayWave` calls `SpawnStep`,
 * which takes the next entry of the wave's list and adds fillers while the field is too thin. Both
 * go through `CreateEnemy`, which picks a point, takes the enemy from the pool, announces it and
 * counts it in `_enemiesLive`. A boss takes the same path, but its health bar is also listened to,
 * and its death ends the wave's spawning.
 */
#include "game/data/data_manager.h"
#include "game/data/visual_data_manager.h"
#include "game/foundation/foundation.h"
#include "game/hero/health/health_bar.h"
#include "game/hero/pickups/pick_up.h"
#include "game/hero/player_controller.h"
#include "game/level/enemies/enemy.h"
#include "game/level/enemy_generator.h"

namespace game {

namespace {

constexpr int PointsToChooseFrom = 4;
constexpr int LastGentleDay = 1;
constexpr float GentleWaveTime = 5; ///< Seconds.

// Days 0 and 1 of the first map give slow fillers throughout. Later, the first five seconds of a
// wave get the easier kind: with the third map open, second 3 gives `Simple` and second 8 gives
// `Long`.
EnemyTypeId FillerKind() {
    LevelsDataManager& levels = Data().LevelsDataManager();
    if (levels.MapProgress(MapId::Map1).Level <= LastGentleDay)
        return EnemyTypeId::Slow;
    const bool isEarly = RunData().TimeFromStartWave() < GentleWaveTime;
    if (levels.IsMapOpened(MapId::Map3))
        return isEarly ? EnemyTypeId::Simple : EnemyTypeId::Long;
    return isEarly ? EnemyTypeId::Slow : EnemyTypeId::Simple;
}

bool IsLiving(const Ref<Enemy>& enemy) {
    return enemy && !enemy->IsDead();
}

} // namespace

std::vector<Vector3> EnemyGenerator::NearestFirst(std::vector<Vector3> points, Vector3 target) {
    // Squared distances sort the same way as real ones, and a stable sort keeps equally distant
    // points in their given order.
    std::ranges::stable_sort(points, {}, [target](Vector3 point) { return SquaredDistance(point, target); });
    return points;
}

std::vector<Vector3> EnemyGenerator::PointsOffScreen() const {
    std::vector<Vector3> points;
    for (const Ref<SpawnPoint>& point : _spawnPoints)
        if (point && !point->IsVisible())
            points.push_back(point->Position());
    return points;
}

Vector3 EnemyGenerator::GetPoint(bool isFar) const {
    std::vector<Vector3> hidden = NearestFirst(PointsOffScreen(), _hero->NextPosition(NextPositionTime));
    if (isFar)
        std::ranges::reverse(hidden);
    // With ten hidden points the choice is among the first four of the sorted list, so spawns vary
    // but stay near the wanted end.
    if (!hidden.empty())
        return hidden[Random::Range(0, std::min(static_cast<int>(hidden.size()) - 1, PointsToChooseFrom))];

    // With every point in view, the hero's present position decides and `isFar` has no effect. A
    // level without points yields the origin.
    const std::vector<Vector3> all = NearestFirst(_pointPositions, _hero->Position());
    return all.empty() ? Vector::Zero : ArrayExtensions::Nearest(all, Random::Range(0, PointsToChooseFrom));
}

std::vector<Vector3> EnemyGenerator::GetPoints(int count) const {
    std::vector<Vector3> left = PointsOffScreen();
    if (left.empty())
        left = _pointPositions;
    std::vector<Vector3> chosen;
    while (std::ssize(chosen) < count && !left.empty()) {
        const auto point = left.begin() + Random::Range(0, static_cast<int>(left.size()));
        chosen.push_back(*point);
        // Erasing the drawn point keeps it from being drawn twice. Asking for five when three are
        // left returns three.
        left.erase(point);
    }
    return chosen;
}

Ref<Enemy> EnemyGenerator::TakeEnemy(EnemyTypeId kind, Vector3 position) {
    const Template<Enemy>& original = Visuals().Enemy(kind);
    return original ? Pool::Get(original, position, Vector::Forward) : nullptr;
}

Ref<Enemy> EnemyGenerator::CreateEnemy(EnemyTypeId kind, bool isFar) {
    const Ref<Enemy> enemy = TakeEnemy(kind, GetPoint(isFar));
    // A missing kind is neither announced nor counted, so the wave does not wait for an enemy that
    // was never made.
    if (!enemy)
        return nullptr;
    Broadcast(EventEnemyCreate{.EnemyTypeId = kind, .Enemy = enemy});
    ++_enemiesLive;
    return enemy;
}

Ref<PickUp> EnemyGenerator::CreatePickUp(PickUpId id, bool isFar) {
    return CreatePickUp(id, GetPoint(isFar));
}

Ref<PickUp> EnemyGenerator::CreatePickUp(PickUpId id, Vector3 position) {
    const Template<PickUp>& original = Visuals().PickUp(id);
    return original ? Pool::Get(original, position) : nullptr;
}

int EnemyGenerator::EnemiesCount() const {
    return static_cast<int>(std::ranges::count_if(Enemy::Enemys(), IsLiving));
}

void EnemyGenerator::KillAllEnemies() {
    // Walks a copy, because deaths may change the registry during the loop.
    for (const Ref<Enemy>& enemy : std::vector(Enemy::Enemys()))
        if (IsLiving(enemy))
            enemy->HealthBar()->MakeDamage(enemy->HealthBar()->Hp());
}

Routine EnemyGenerator::SpawnStep() {
    const int alive = EnemiesCount();
    const int room = Wave().MaxEnemyOnScreen - alive;
    const int need = Wave().MinEnemyOnScreen - alive;
    if (room <= 0)
        co_return;
    co_await CreateNextEnemy();
    // One place is held back for the listed enemy. With 2 alive, a minimum of 5 and a maximum of
    // 10, `room` is 8 and `need` is 3, so three fillers follow it. At the maximum the step returns
    // earlier and the list does not advance.
    for (int fillers = std::min(room - 1, need); fillers > 0; --fillers)
        co_await CreateOneMoreEnemy();
}

Routine EnemyGenerator::CreateNextEnemy() {
    if (_isGenerationStopped)
        co_return;
    if (const EnemyTypeId kind = GetEnemyTypeId(); kind != EnemyTypeId::NotSet)
        CreateEnemy(kind);
    // Moves on even after a pause or a kind that could not be made; otherwise the wave would stay
    // on that entry.
    ++_currentEnemy;
    co_await NextFrame();
}

EnemyTypeId EnemyGenerator::GetEnemyTypeId() const {
    return Wave().EnemyTypeId(_currentEnemy);
}

Routine EnemyGenerator::CreateOneMoreEnemy() {
    if (_isGenerationStopped)
        co_return;
    CreateEnemy(FillerKind());
    co_await NextFrame();
}

void EnemyGenerator::CreateBoss(EnemyTypeId kind) {
    const Ref<Enemy> boss = CreateEnemy(kind);
    if (!boss)
        return;
    _bossHealth = boss->HealthBar();
    _bossHealth->EventDamage.Add(this, &EnemyGenerator::OnBossDamage);
    _bossHealth->EventDeath.Add(this, &EnemyGenerator::OnBossDeath);
}

void EnemyGenerator::OnBossDamage(int damage) {
    Broadcast(EventBossDamage{
        .Damage = damage, .Hp = _bossHealth->Hp(), .PrevHp = _bossHealth->PrevHp(), .MaxHp = _bossHealth->MaxHp()});
}

void EnemyGenerator::OnBossDeath() {
    StopGeneration();
    KillAllEnemies();
    RemoveBossListeners();
}

void EnemyGenerator::RemoveBossListeners() {
    // Called both on the boss's death and when the generator is disabled, so it must cope with a
    // level that never had a boss.
    if (!_bossHealth)
        return;
    _bossHealth->EventDamage.RemoveAll(this);
    _bossHealth->EventDeath.RemoveAll(this);
}

} // namespace game
