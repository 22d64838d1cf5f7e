#pragma once

#include "drive/fingers.h"
#include "game/data/data_manager.h"
#include "game/foundation/events/events.h"
#include "game/hero/health/health_bar.h"
#include "game/hero/player_controller.h"
#include "game/level/enemies/enemy.h"
#include "support/game_test.h"

namespace game {

/// The templates among the enemies of the day's waves that do not build. A level pools them all as it starts, and goes
/// on without those; a check of something else leaves them to the loading check.
std::vector<std::string> BrokenEnemiesOf(const BalanceForLevel& day);

/// A bare level: the real services, camera, stick, generator and heroes on 60 m of open ground, with no waves and no
/// interface. The data is a new player's and is there at once, so change the record and add walls, then `StartLevel`.
class LevelTest : public GameTest {
protected:
    LevelTest();

    /// The guns that the first hero will carry. They are given to the player.
    void Carry(const std::vector<GunId>& guns);
    /// Adds the second hero, then the third, behind the first.
    void AddFollower();
    /// 4 m high. It stands in the way of walking only if it is there before the level starts.
    void AddWall(Vector3 center, Vector2 size);

    /// Makes the heroes, the first at the origin and facing +z, and waits out their opening freeze.
    void StartLevel();

    PlayerController& Hero() const { return *PlayerController::Instance(); }
    HealthBar& HeroHealth() const;
    /// Keeps the hero from shooting or kicking anything.
    void Disarm();
    /// Holds the stick so, with up along +z, until `ReleaseStick`.
    void Steer(Vector2 stick);
    void ReleaseStick();

    /// From the pool, facing the origin. `GunTestSmall` and `GunTestBig` stand still.
    Ref<Enemy> SpawnEnemy(EnemyTypeId kind, Vector3 position);
    static void Kill(Ref<Enemy> enemy, DamageType blow = DamageType::Default) {
        enemy->HealthBar()->MakeDamage(enemy->HealthBar()->Hp(), blow);
    }

    /// The records of that type which are broadcast from now on.
    template <class T>
    const std::vector<T>& Hear() {
        const auto heard = std::make_shared<std::vector<T>>();
        _heard.push_back(heard);
        Bus<T>().Add(&_listener, [list = heard.get()](const T& event) { list->push_back(event); });
        return *heard;
    }

private:
    drive::Thumb _thumb;
    std::vector<std::shared_ptr<void>> _heard;
    Trackable _listener;
};

} // namespace game
