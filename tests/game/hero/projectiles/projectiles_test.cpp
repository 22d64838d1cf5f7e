/*
 * Checks the flight, arrival and return to the pool of tracers, rockets, stones, webs and physics
 * bullets. The hero is disarmed, so the damage comes from what a test launches itself. Objects are
 * taken from the pool by template and watched at moments just before and just after the expected
 * arrival. Some templates are written by the test, which keeps their speeds and sizes independent
 * of the game's content.
 */
#include "game/behaviour/commands/unit_commands.h"
#include "game/data/visual_data_manager.h"
#include "game/hero/projectiles/bullet.h"
#include "game/hero/projectiles/bullet_mover.h"
#include "game/hero/projectiles/rocket.h"
#include "game/hero/projectiles/zombie_stone.h"
#include "support/game/gun_test.h"

namespace game {
namespace {

class Projectiles : public GunTest {
protected:
    Projectiles() {
        StartLevel();
        Disarm();
    }

    template <class T = Pooled>
    static Ref<T> Take(const std::string& path, Vector3 position = Vector::Zero) {
        return Pool::Get<T>(Template<Pooled>(path), position);
    }
};

TEST_F(Projectiles, ATracerReportsItsArrivalUnlessItWasTakenBack) {
    int arrivals = 0;
    const Ref<Bullet> flown = Take<Bullet>("templates/projectiles/tracer");
    const Ref<Bullet> recalled = Take<Bullet>("templates/projectiles/tracer");
    // A way of 20 at a speed of 40 takes 0.5 seconds, so nothing has arrived at 0.45. The one
    // taken back then must not call its callback later. The other is still listed at 1.4 seconds,
    // after its arrival, and gone at 1.6.
    for (const Ref<Bullet>& tracer : {flown, recalled})
        tracer->Set({0, 0, 20}, 40, 1, {tracer, [&] { ++arrivals; }});
    Run(0.45f);
    EXPECT_EQ(arrivals, 0);
    recalled->ReturnToPool();
    Run(0.95f);
    EXPECT_EQ(arrivals, 1);
    EXPECT_THAT(Bullet::PickUps(), testing::ElementsAre(flown));
    Run(0.2f);
    EXPECT_THAT(Bullet::PickUps(), testing::IsEmpty());
}

TEST_F(Projectiles, EveryRocketLandsAndRunsItsCommandIfItHasOne) {
    const Vector3 end{6, 0, 8};
    for (const RocketTypeId kind : EnumValues<RocketTypeId>()) {
        SCOPED_TRACE(EnumName(kind));
        const auto take = [kind] { return Pool::Get(Visuals().Rocket(kind), Vector::Up); };
        const Ref<Enemy> dummy = Dummy(end);
        // Of the three launches this one alone carries a command. The dummy's death shows that it
        // ran on landing, and the other two must land just as well without one.
        take()->SetDamageCommand(MakeDead(dummy->HealthBar())).Set(end, 1);
        take()->Set(1, end, 2);
        take()->SetLinear(end, 1);
        Run(0.9f);
        EXPECT_FALSE(dummy->IsDead());
        Run(0.2f);
        EXPECT_TRUE(dummy->IsDead());
        // By 1.1 seconds the three rockets must rest exactly at the end point, whichever way they
        // were launched. They stay there a while before they leave the list.
        for (const Ref<Rocket>& rocket : Rocket::Instances())
            EXPECT_EQ(rocket->Position(), end);
        Run(1);
        EXPECT_THAT(Rocket::Instances(), testing::IsEmpty());
    }
}

TEST_F(Projectiles, AStoneFliesInAnArcAtItsSpeed) {
    WriteContent("stone.yaml", "ZombieStone: {_speed: 10, _upDist: 2}");
    const Ref<ZombieStone> stone = Take<ZombieStone>("stone");
    std::optional<Vector3> landing;
    // A way of 15 at a speed of 10 takes 1.5 seconds. Halfway, at 0.75, the stone is at 7.5 and at
    // the top of its arc, 2 up.
    stone->Set({15, 0, 0}, {stone, [&](Vector3 point) { landing = point; }});
    Run(0.75f);
    EXPECT_LT(Distance(stone->Position(), {7.5f, 2, 0}), 0.2f);
    Run(0.8f);
    EXPECT_EQ(landing, Vector3(15, 0, 0));
    EXPECT_FALSE(stone->Object().IsActive());
}

TEST_F(Projectiles, AWebSlowsTheHeroInsideItAndAgesThroughAPause) {
    WriteContent("web.yaml", "SpiderWeb: {}");
    const Ref<Pooled> web = Take("web");
    // The last place is inside the web again, so the return to full speed further down can come
    // from the end of the web alone.
    for (const auto& [x, speed] : {std::pair{0.0f, 0.3f}, {3.0f, 1.0f}, {1.0f, 0.3f}}) {
        Hero().Object().SetPosition({x, 0, 0});
        Run(0.2f);
        EXPECT_FLOAT_EQ(Hero().NormalizedSpeed(), speed);
    }
    Time::SetScale(0);
    // Play time adds up to just 1.2 seconds. The web is gone at the end because the 8 seconds of
    // the pause count for it as well.
    Run(8);
    Time::SetScale(1);
    Run(0.6f);
    EXPECT_FLOAT_EQ(Hero().NormalizedSpeed(), 1);
    EXPECT_FALSE(web->Object().IsActive());
}

TEST_F(Projectiles, APhysicsBulletHurtsTheFirstThatItMeetsOnceAndBouncesOffWalls) {
    // Pushed off at 10 m/s along +z.
    WriteContent("mover.yaml", R"(layer: Projectile
BulletMover: {_speed: 600, _damage: 30, _lifeTime: 2}
RigidBody: {_hasGravity: false}
BoxCollider: {_size: [0.1, 0.1, 0.3]})");
    // Moves the hero out of both lines of flight.
    Hero().Object().SetPosition({-6, 0, 0});
    const Ref<Enemy> dummy = Dummy({0, 0, 4});
    AddWall({3, 0, 4}, {2, 0.3f});
    const Ref<BulletMover> hitting = Take<BulletMover>("mover", {0, 1, 1.5f});
    const Ref<BulletMover> walled = Take<BulletMover>("mover", {3, 1, 1.5f});
    const auto isLive = [](const Ref<BulletMover>& mover) { return mover->Object().IsActive(); };

    Run(0.45f);
    // The bullet covers the way to the dummy in about 0.25 seconds. It stays active for a moment
    // after the hit, and that must not hurt the dummy a second time.
    EXPECT_EQ(DamageTo(dummy), 30);
    EXPECT_TRUE(isLive(hitting));
    Run(0.4f);
    EXPECT_FALSE(isLive(hitting));
    EXPECT_EQ(DamageTo(dummy), 30);
    Run(1.5f);
    // The wall has turned this one back instead of ending it. It is still live after 2.35 seconds
    // and gone by 2.65.
    EXPECT_TRUE(isLive(walled));
    Run(0.3f);
    EXPECT_FALSE(isLive(walled));
    EXPECT_EQ(DamageTo(dummy), 30);
}

} // namespace
} // namespace game
