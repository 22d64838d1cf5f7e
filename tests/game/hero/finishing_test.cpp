/*
 * Checks the finishing move a hero performs on an enemy at a set distance, and the arrow that
 * points to victims. While the move runs, the hero's movement is disabled, so HasControl() tells
 * whether one is under way. Enemies are placed by hand, and time is run for the hero to react.
 */
#include "game/hero/control/melee_hit.h"
#include "game/hero/control/player_movement.h"
#include "game/hero/guns/shooter.h"
#include "support/game/level_test.h"

namespace game {
namespace {

class Finishing : public LevelTest {
protected:
    Finishing() { StartLevel(); }

    /// Too tough to be shot meanwhile.
    Ref<Enemy> Target(float distance) {
        const Ref<Enemy> enemy = SpawnEnemy(EnemyTypeId::GunTestSmall, {0, 0, distance});
        enemy->HealthBar()->SetHealth(100'000);
        Run(0.2f);
        return enemy;
    }
    bool HasControl() const { return Hero().Movement()->IsEnabled(); }
};

TEST_F(Finishing, OnlyATargetAtTwoMetresIsFinished) {
    const Ref<Enemy> enemy = Target(2.05f);
    EXPECT_TRUE(HasControl());
    enemy->Object().SetPosition({0, 0, 1.95f});
    Run(0.2f);
    // Being nearer than two metres is not enough: 1.95 and 2.05 both lie outside the narrow band
    // that starts the move.
    EXPECT_TRUE(HasControl());

    const Ref<Enemy> behind = SpawnEnemy(EnemyTypeId::Simple, {0, 0, 4.2f});
    enemy->Object().SetPosition({0, 0, 2});
    Run(0.3f);
    EXPECT_FALSE(HasControl());
    EXPECT_EQ(Time::Scale(), 0.5f);
    Run(1.4f);
    // The move kills regardless of the 100,000 health, and knocks down the enemy behind.
    EXPECT_TRUE(enemy->IsDead());
    EXPECT_TRUE(behind->IsFallState());
    EXPECT_TRUE(HasControl());
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(Finishing, ADeadHeroStartsNone) {
    const Ref<Enemy> enemy = Target(3);
    Hero().SetDamage(HeroHealth().Hp());
    enemy->Object().SetPosition({0, 0, 2});
    Run(0.5f);
    // Control here means that no move began, not that the dead hero can walk.
    EXPECT_TRUE(HasControl());
}

TEST_F(Finishing, AHeroThatDiesInOneStaysDown) {
    Target(2);
    ASSERT_FALSE(HasControl());
    Broadcast(EventPlayerDeath{});
    // Longer than the 1.7 s within which the first test's move ends, so an ending that hands
    // control back would show.
    Run(2);
    EXPECT_FALSE(HasControl() || Hero().Shooter()->IsEnabled());
}

TEST_F(Finishing, TheArrowPointsAtTheNearestVictim) {
    Disarm();
    const SceneObject& arrow = *Hero().Object().Find("VictimArrow");
    const Ref<Enemy> far = SpawnEnemy(EnemyTypeId::GunTestSmall, {-8, 0, 0});
    const Ref<Enemy> near = SpawnEnemy(EnemyTypeId::GunTestSmall, {5, 0, 0});
    for (const Ref<Enemy>& enemy : {far, near}) {
        enemy->SetVictim(true);
        Broadcast(EventVictimState{.Enemy = enemy, .IsStart = true});
    }
    EXPECT_TRUE(arrow.IsActive());
    EXPECT_GT(arrow.Forward().x, 0.99f);
    near->SetVictim(false);
    // No event tells of this change: the arrow looks at the victim flags anew as it steps.
    Step();
    EXPECT_LT(arrow.Forward().x, -0.99f);
    Broadcast(EventVictimState{.Enemy = far, .IsStart = false});
    EXPECT_FALSE(arrow.IsActive());
}

} // namespace
} // namespace game
