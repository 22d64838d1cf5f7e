/*
 * Checks what the player sees of a hero: rig, gun model, animations, worn items, after-images and
 * laser sight. Most checks find a named part below the hero's object and compare its mesh path or
 * position with the gun, the visual data or a fixed path. The level tests choose guns and
 * followers before StartLevel, while the menu hero is spawned without a level and set up by hand.
 */
#include "engine/animation/animator.h"
#include "engine/animation/rig.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/ribbons.h"
#include "game/data/visual_data_manager.h"
#include "game/foundation/components/animation_events.h"
#include "game/foundation/events/combat_events.h"
#include "game/hero/guns/shooter.h"
#include "game/hero/looks/animator_hooks.h"
#include "game/hero/looks/gun_point.h"
#include "game/hero/looks/rig_controller.h"
#include "support/game/level_test.h"

namespace game {
namespace {

class HeroLooks : public LevelTest {
protected:
    // The part must exist and carry a MeshRenderer, since neither lookup is checked before it is
    // used.
    static std::string MeshOf(const SceneObject& root, std::string_view name) {
        return std::string(root.FindDescendant(name)->GetComponent<MeshRenderer>()->GetMesh().Path());
    }
};

TEST_F(HeroLooks, TheRigWaitsForEveryRequestAndThenHoldsTheGun) {
    Carry({GunId::AK});
    StartLevel();
    RigController& controller = *Hero().RigController();
    controller.DisableRig();
    controller.DisableRig();
    controller.EnableRig();
    // Two requests to disable stand against one to enable, so the weight must stay near 0. The rig
    // comes back when the last request is withdrawn.
    Run(1);
    EXPECT_LT(Hero().GetComponent<Rig>()->Weight(), 0.01f);

    controller.EnableRig();
    const Ref<Enemy> enemy = SpawnEnemy(EnemyTypeId::GunTestBig, {3, 0, 3});
    // Enough health to outlive the shooting, so that the gun still has a target when its aim is
    // measured.
    enemy->HealthBar()->SetHealth(100'000);
    Run(1);
    GunPoint& gun = *Hero().Shooter()->GunPoint();
    EXPECT_LT(Distance(Hero().Object().FindDescendant("LeftHand")->Position(), gun.LeftHandPoint()->Position()), 0.12f);
    // Both directions are flattened first, so this compares the heading and ignores how far the
    // gun points up or down.
    EXPECT_LT(Angle(WithY(gun.FirePoint()->Forward(), 0), WithY(enemy->Position() - gun.FirePoint()->Position(), 0)),
              5);
}

TEST_F(HeroLooks, AChangeOfGunTouchesOnlyItsOwnHero) {
    Carry({GunId::Pistol, GunId::Bat});
    AddFollower();
    StartLevel();
    Hero().Shooter()->ChangeGun(GunId::Bat);
    Run(0.6f);
    // Both heroes carry both guns, but the first alone was told to change. The follower must keep
    // the pistol's animations and model.
    for (const auto& [id, gun] : {std::pair{HeroId::Hero1, GunId::Bat}, {HeroId::Hero2, GunId::Pistol}}) {
        PlayerController& hero = *PlayerController::Players().At(id);
        EXPECT_EQ(hero.Animator()->Controller(), Visuals().Gun(gun)->AnimatorOverrideController);
        const auto shown = hero.Object().GetComponentsInChildren<GunGO>();
        // A second entry would mean that the model of the gun before was left in the hand.
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(MeshOf(shown[0]->Object(), "Main"), Visuals().GunMesh(gun, true).Path());
    }
}

TEST_F(HeroLooks, AGunWithoutAModelShowsNoneAndSaysSoOnce) {
    StartLevel();
    for (int i = 0; i < 2; ++i)
        Broadcast(EventGunChanged{.GunId = GunId::None, .HeroId = HeroId::Hero1});
    EXPECT_TRUE(Hero().Object().GetComponentsInChildren<GunGO>().empty());
    const std::string warning = "which has no model, so it shows no gun";
    EXPECT_NE(Logged().find(warning), std::string::npos);
    // Equal first and last positions mean one warning for two broadcasts. The check before it is
    // needed because both searches would also agree if nothing had been logged.
    EXPECT_EQ(Logged().find(warning), Logged().rfind(warning));

    Broadcast(EventGunChanged{.GunId = GunId::Pistol, .HeroId = HeroId::Hero1});
    EXPECT_EQ(Hero().Object().GetComponentsInChildren<GunGO>().size(), 1u);
}

TEST_F(HeroLooks, ACastReachesItsEventWhileTheHeroShoots) {
    StartLevel();
    // A sturdy target in front keeps the hero shooting during the cast, which must neither swallow
    // the event nor repeat it.
    SpawnEnemy(EnemyTypeId::GunTestBig, {0, 0, 4})->HealthBar()->SetHealth(100'000);
    int events = 0;
    Hero().AnimationEvents()->EventCallBack.Add(&Hero(), [&] { ++events; });
    Hero().Cast();
    Run(2);
    EXPECT_EQ(events, 1);
}

TEST_F(HeroLooks, TheMenusHeroWearsTheRecordAndFidgetsWithoutALevel) {
    SceneObject& hero = Spawn("extends: templates/heroes/menu_hero");
    hero.GetComponent<AnimatorChecker>()->Initialize(HeroId::Hero1);
    hero.GetComponent<GunPoint>()->Init(HeroId::Hero1);
    hero.GetComponent<RigController>()->UpdateGunSettings();
    EXPECT_EQ(MeshOf(hero, "Hat"), "models/heroes/hero1#Hat");

    // The save names the worn item first, then the manager is given one. The hat is checked with
    // no frame in between, so the look has to change within that call.
    Data().HeroDataManager().HeroSave()->HeroItemIds = {HeroItemId::HeadHelmet};
    Data().ItemsDataManager().AddHeroItem(HeroItemId::HeadHelmet, 1);
    EXPECT_EQ(MeshOf(hero, "Hat"), "models/items/head_helmet#Hat");

    Data().GunDataManager().Gun()->GradeIds = {GunGradeId::SSilencer};
    Data().GradesDataManager().AddGunGrade(GunGradeId::SSilencer, 1);
    EXPECT_THAT(MeshOf(hero, "Barrel"), testing::StartsWith("models/attachments/s_silencer#Main"));

    const auto isFidgeting = [&] { return hero.GetComponent<Animator>()->CurrentState().Name == AnimatorId("Fidget"); };
    // The fidget has to start by itself within 11 seconds and end within 3 more. After that the
    // rig must return to full weight.
    ASSERT_TRUE(RunUntil(isFidgeting, 11));
    ASSERT_TRUE(RunUntil(std::not_fn(isFidgeting), 3));
    Run(1.5f);
    EXPECT_GT(hero.GetComponent<Rig>()->Weight(), 0.99f);
}

TEST_F(HeroLooks, AfterImagesComeFromAFixedStock) {
    const SceneObject& body = *Spawn(R"(
extends: models/heroes/hero1
children:
  Main: {MotionTrailGenerator: {_material: materials/additive, _rateOverTime: 10, _lifeTime: 1, _capacity: 3}}
)")
                                   .Find("Main");
    // The stock of three waits as children of the body and leaves it while shown. At 10 a second
    // all three are out after about 0.3 seconds, and with a life of 1 second none is back at 0.9.
    // Once the generator is off, the last returns at about 1.3, well before the check at 1.9.
    EXPECT_EQ(body.Children().size(), 3u);
    Run(0.9f);
    EXPECT_EQ(body.Children().size(), 0u);
    // The generator is the last component on the body, so this stops new images while those on
    // show run out.
    body.Components().back()->SetEnabled(false);
    Run(1);
    EXPECT_EQ(body.Children().size(), 3u);
}

TEST_F(HeroLooks, ALaserEndsAtTheFirstObstacle) {
    const SceneObject& sight =
        Spawn("position: [0, 1, 0]\nLineRenderer: {}\nLaser: {_lineRenderer: ., _startPoint: ., _layerMask: Walls}");
    Step();
    EXPECT_EQ(sight.GetComponent<LineRenderer>()->Points()[1].z, 15);
    AddWall({0, 0, 5}, {2, 2});
    Step();
    // The wall is centred at 5 and 2 deep, so its near face is at 4. Without an obstacle the line
    // ended at 15.
    EXPECT_NEAR(sight.GetComponent<LineRenderer>()->Points()[1].z, 4, 0.01f);
}

} // namespace
} // namespace game
