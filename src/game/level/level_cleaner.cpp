/*
 * Shuts a level down in one pass. It marks the run as not to be resumed, resets time, returns
 * pooled objects, clears effects, pools and tweens, and lastly switches off the hero and the
 * generator.
 */
#include "game/level/level_cleaner.h"

#include "game/data/data_manager.h"
#include "game/foundation/time_manager.h"
#include "game/hero/effects/effects_manager.h"
#include "game/hero/pickups/pick_up.h"
#include "game/hero/player_controller.h"
#include "game/hero/projectiles/bullet.h"
#include "game/level/enemies/enemy.h"
#include "game/level/enemy_generator.h"

namespace game {

REGISTER_CLASS(LevelCleaner);

namespace {

/// Walks a copy, since each one leaves the registry as it goes back.
template <class T>
void ReturnAll(std::vector<Ref<T>>& registry) {
    for (const Ref<T>& pooled : std::vector(registry))
        if (pooled)
            pooled->ReturnToPool();
    // Removes whatever is left, including the empty entries that the loop skipped.
    registry.clear();
}

} // namespace

void LevelCleaner::Clean() {
    _isCleaned = true;
    UpdateLevelSave();
    TimeManager::Reset();

    ReturnAll(PickUp::PickUps());
    ReturnAll(Enemy::Enemys());
    ReturnAll(Bullet::PickUps());
    if (const auto effects = EffectsManager::Instance())
        effects->Clear();
    // Comes after the returns above, which still hand objects back to the pool.
    if (Pool::Instance())
        Pool::Clear();
    Tweens::KillAll();

    if (const auto hero = PlayerController::Instance())
        hero->Object().SetActive(false);
    // Disabling the generator stops its routines, so no wave goes on spawning.
    if (const auto generator = EnemyGenerator::Instance())
        generator->Object().SetActive(false);
}

void LevelCleaner::UpdateLevelSave() {
    Data().InLevelProgress().InProgress = false;
    Data().InLevelProgress().Save();
}

} // namespace game
