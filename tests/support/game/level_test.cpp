/*
 * Builds a level out of YAML in two stages. The constructor starts the data and spawns the
 * effects, cameras and stick; `StartLevel` then spawns the ground with its generator and spawn
 * points and runs past the opening freeze. `Carry`, `AddFollower` and `AddWall` belong between the
 * two, while `Disarm` and `HeroHealth` need the hero that `StartLevel` brings.
 */
#include "support/game/level_test.h"

#include "game/data/visual_data_manager.h"
#include "game/hero/control/melee_hit.h"
#include "game/hero/guns/shooter.h"
#include "game/hero/health/health_controller.h"

namespace game {
namespace {

constexpr float PastOpeningFreeze = 2.1f;

constexpr std::string_view Field = R"(
children:
  Effects: {extends: templates/effects/effects_manager}
  Texts: {extends: templates/effects/damage_shower}
  Cameras: {extends: templates/camera_rig}
  Interface:
    Canvas: {}
    children:
      Stick: {extends: ui/widgets/joystick}
)";

// `Walls` among the obstacles is the layer that `AddWall` puts its box on, so the two names must
// agree for a wall to block walking.
constexpr std::string_view Ground = R"(
NavigationSurface: {_size: [60, 60], _obstacles: [Walls, Ricochet]}
EnemyGenerator: {_heroPoint: ., _generationDisabled: true}
children:
  Point:
    extends: templates/spawn_point
    copies: [{position: [20, 0, 0]}, {position: [-20, 0, 0]}, {position: [20, 0, 20]}, {position: [-20, 0, 20]}, {position: [20, 0, -20]}]
)";

} // namespace

std::vector<std::string> BrokenEnemiesOf(const BalanceForLevel& day) {
    // The `Contains` test comes before the build, so a broken template shared by several waves is
    // listed once and not tried again. `NotSet` has no template and is passed over through the
    // empty path.
    std::vector<std::string> broken;
    for (const BalanceWave& wave : day.Waves)
        for (const EnemyTypeId kind : wave.EnemyTypes())
            if (const std::string path(kind == EnemyTypeId::NotSet ? "" : Visuals().Enemy(kind).Path());
                !path.empty() && !Contains(broken, path) && !BuildFailure(path).empty())
                broken.push_back(path);
    return broken;
}

LevelTest::LevelTest() {
    // No tasks are due: a draw would load the map's days, which a test may yet want to write.
    StartData(R"({"DailyAchievementsChestSave":
                  {"LastDayCheckTime": "21000101000000", "LastWeekCheckTime": "21000101000000"}})");
    Spawn(Field);
}

void LevelTest::Carry(const std::vector<GunId>& guns) {
    for (const GunId gun : guns)
        Data().GunDataManager().AddGun(gun, 1);
    HeroSave& hero = *Data().HeroDataManager().HeroSave();
    hero.GunIds = guns;
    // The first gun becomes the hero's current one, so `guns` must not be empty.
    hero.GunId = guns.front();
}

void LevelTest::AddFollower() {
    SaveData& record = Data().SaveData();
    // The count of active heroes serves as the next id: with one active, the new hero gets 1. That
    // holds while the active ids run from 0 without gaps.
    const auto id = static_cast<HeroId>(record.ActiveHeros.size());
    record.Heroes[id] =
        std::make_shared<HeroSave>(HeroSave{.Id = id, .GunId = GunId::Pistol, .GunIds = {GunId::Pistol}});
    record.ActiveHeros.push_back(id);
}

void LevelTest::AddWall(Vector3 center, Vector2 size) {
    // A centre at height 2 and a height of 4 make the box stand from 0 to 4. `size.y` is the depth
    // along z, and the doubled braces are literal ones to `fmt`.
    Spawn(fmt::format("layer: Walls\nposition: [{}, 2, {}]\nBoxCollider: {{_size: [{}, 4, {}]}}", center.x, center.z,
                      size.x, size.y));
}

void LevelTest::StartLevel() {
    Spawn(Ground);
    Run(PastOpeningFreeze);
}

HealthBar& LevelTest::HeroHealth() const {
    return *Hero().HealthController()->HealthBar();
}

void LevelTest::Disarm() {
    Hero().Shooter()->SetEnabled(false);
    Hero().GetComponent<MeleeHit>()->SetEnabled(false);
}

void LevelTest::Steer(Vector2 stick) {
    ASSERT_TRUE(_thumb.Steer(stick));
    Step(2);
}

void LevelTest::ReleaseStick() {
    _thumb.Lift();
    Step(2);
}

Ref<Enemy> LevelTest::SpawnEnemy(EnemyTypeId kind, Vector3 position) {
    // The negated position points from the enemy back to the origin: one placed at (0, 0, 5) gets
    // (0, 0, -5).
    return Pool::Get(Visuals().Enemy(kind), position, -position);
}

} // namespace game
