/*
 * Checks how stick input moves the hero and what follows from it: facing, followers, standing
 * time, camera and minimap points. A test steers, lets the game run for a set time and compares
 * positions with the speed taken from the hero's parameters. The stick stays as it was set until
 * it is steered again or released, so the order of steering and running decides the path.
 */
#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/world.h"
#include "game/hero/camera/explosion_camera_shake.h"
#include "game/hero/camera/fallow_player.h"
#include "game/hero/control/player_movement.h"
#include "support/game/level_test.h"

namespace game {
namespace {

class HeroMovement : public LevelTest {
protected:
    static float FullSpeed() { return PlayerController::RunLength(PlayerParameterId::Speed); }
    // The way covered in one second equals the mean speed, so it can be compared directly with
    // FullSpeed. The stick must be set beforehand.
    Vector3 WayInOneSecond() {
        const Vector3 start = Hero().Position();
        Run(1);
        return Hero().Position() - start;
    }
};

TEST_F(HeroMovement, PastTheDeadZoneTheStickMeansFullSpeed) {
    StartLevel();
    const struct {
        Vector2 Stick;
        float Factor;
        // A fraction of the full speed. A stick of 0.05 gives 0.05 of it, a stick of 0.2 already
        // gives the whole, and a full stick under a factor of 0.5 gives half.
        Vector3 Way;
    } cases[] = {{{0, 0.05f}, 1, {0, 0, 0.05f}}, {{0.2f, 0}, 1, {1, 0, 0}}, {{0, -1}, 0.5f, {0, 0, -0.5f}}};
    for (const auto& [stick, factor, way] : cases) {
        Hero().SetNormalizedSpeed(factor);
        Steer(stick);
        EXPECT_LT(Distance(WayInOneSecond(), way * FullSpeed()), 0.1f) << stick.x << " " << stick.y;
        EXPECT_LT(Angle(Hero().Object().Forward(), way), 1);
        EXPECT_LT(Distance(Hero().NextPosition(2), Hero().Position() + way * FullSpeed() * 2.0f), 0.1f);
    }
    Time::SetScale(0);
    Step(2);
    // The stick is still held, but with time stopped the forecast must not run ahead of the hero.
    EXPECT_EQ(Hero().NextPosition(2), Hero().Position());
}

TEST_F(HeroMovement, SlidesAlongAWall) {
    AddWall({0, 0, 2}, {40, 1});
    StartLevel();
    Steer({1, 1});
    Run(3);
    EXPECT_LT(Hero().Position().z, 1.5f);
    // The wall's near face is at 1.5. A diagonal stick leaves about 0.71 of the speed along the
    // wall, so 3 seconds give some 2.1 times the full speed, and 1.9 leaves room for friction at
    // the start.
    EXPECT_GT(Hero().Position().x, 1.9f * FullSpeed());
}

TEST_F(HeroMovement, BacksAwayFacingItsTarget) {
    StartLevel();
    SpawnEnemy(EnemyTypeId::GunTestBig, {0, 0, 3})->HealthBar()->SetHealth(100'000);
    Steer({0, -1});
    Run(0.6f);
    EXPECT_LT(Hero().Position().z, -2);
    EXPECT_LT(Angle(Hero().Object().Forward(), Vector::Forward), 2);
    // The animator is given the movement relative to the facing: walking away from a target in
    // front reads as negative.
    EXPECT_LT(Hero().Animator()->GetFloat(AnimatorId("InputVertical")), -0.5f);
}

TEST_F(HeroMovement, FollowersKeepTheirPlaces) {
    AddFollower();
    AddFollower();
    StartLevel();
    Steer({1, 0});
    Run(3);
    ReleaseStick();
    // Those behind need time to close up after the leader stops. They form a chain, so the third
    // is measured from the second and not from the leader.
    Run(3);
    const auto at = [](HeroId id) { return PlayerController::Players().At(id)->Position(); };
    EXPECT_GT(at(HeroId::Hero1).x, 10);
    EXPECT_NEAR(Distance(at(HeroId::Hero1), at(HeroId::Hero2)), 1.5f, 0.05f);
    EXPECT_NEAR(Distance(at(HeroId::Hero2), at(HeroId::Hero3)), 1.5f, 0.05f);
}

TEST_F(HeroMovement, StandingIsCountedInSeconds) {
    StartLevel();
    Steer({1, 0});
    Run(0.2f);
    // Listening starts when the hero is already walking, so changes from the start of the level
    // are not counted.
    const auto& changes = Hear<EventStayStateChanged>();
    const auto& seconds = Hear<EventStaySecond>();
    ReleaseStick();
    Run(3.5f);
    Steer({1, 0});
    Run(2);
    ASSERT_EQ(changes.size(), 2u);
    EXPECT_TRUE(changes[0].IsStaying && !changes[1].IsStaying);
    // Standing for 3.5 seconds passes the marks at 1, 2 and 3. The half second left over and the
    // walk afterwards add nothing.
    EXPECT_EQ(seconds.size(), 3u);
}

TEST_F(HeroMovement, TheCameraFollowsDrawsBackAndSettlesAfterAShake) {
    StartLevel();
    const float restingHeight = Camera::Main()->Position().y;
    Steer({1, 0});
    Run(4);
    EXPECT_GT(Camera::Main()->Position().y, restingHeight + 1);
    // Dividing by the screen size turns pixels into fractions, so the hero has to stay near the
    // middle at any resolution.
    EXPECT_LT(Distance(Vector2(Camera::Main()->WorldToScreen(Hero().Position())) / Screen::Size(), Vector2(0.5f)),
              0.15f);

    const SceneObject& shaken = World::Find<ExplosionCameraShake>()->Object();
    Broadcast(EventExplosion{.Magnitude = 1, .Duration = 5});
    Run(0.22f);
    EXPECT_NE(shaken.LocalPosition(), Vector::Zero);
    // The short shake must replace the long one. If the first went on for its 5 seconds, the
    // camera would still be off its place 0.4 seconds later.
    Broadcast(EventExplosion{.Magnitude = 1, .Duration = 0.3f});
    Run(0.4f);
    EXPECT_EQ(shaken.LocalPosition(), Vector::Zero);
}

TEST_F(HeroMovement, AFarMinimapPointIsPinnedToTheRim) {
    StartLevel();
    SceneObject& far = Spawn("position: [30, 0, 0]\nchildren: {Mark: {extends: templates/minimap_point, "
                             "ClampedMinimapPoint: {_maxDistance: 20}}}");
    Step(2);
    // The hero stands at the origin, so a point 30 away is drawn at 20 with the arrow. At 10 it is
    // within the limit and shows the dot at its true place.
    EXPECT_NEAR(far.Find("Mark")->Position().x, 20, 0.01f);
    EXPECT_TRUE(far.Find("Mark/Arrow")->IsActive() && !far.Find("Mark/Dot")->IsActive());
    far.SetPosition({10, 0, 0});
    Step();
    EXPECT_NEAR(far.Find("Mark")->Position().x, 10, 0.01f);
    EXPECT_TRUE(!far.Find("Mark/Arrow")->IsActive() && far.Find("Mark/Dot")->IsActive());
}

} // namespace
} // namespace game
