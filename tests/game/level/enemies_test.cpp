/*
 * Runs the enemies through whole lives: they attack, take hits, die, drop pick-ups and come back
 * from the pool. The fixture gives the hero no weapon and a huge amount of health, so a fight
 * lasts as long as a test needs and HeroLoss tells what was dealt since the last HealHero. One
 * suite is repeated for each kind, and the others look at single attacks, heads, ragdolls and
 * helpers. Since dead enemies are used again, many checks ask whether something of the former life
 * has stayed behind.
 */
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/scene/world.h"
#include "game/behaviour/states/urgent_states.h"
#include "game/hero/effects/effects_manager.h"
#include "game/hero/enemy_parts/enemy_head.h"
#include "game/hero/pickups/pick_up.h"
#include "game/level/enemies/effect_shower.h"
#include "game/level/enemies/enemy_helpers.h"
#include "game/level/enemies/enemy_life_counter.h"
#include "support/game/level_test.h"

namespace game {
namespace {

using enum EnemyTypeId;

// GoogleTest asks for this list before it builds a fixture, so it must not depend on a level.
// NotSet is a value of the enum but no enemy to spawn.
std::vector<EnemyTypeId> AllKinds() {
    std::vector<EnemyTypeId> kinds = EnumValues<EnemyTypeId>();
    std::erase(kinds, NotSet);
    return kinds;
}

class Enemies : public LevelTest {
protected:
    Enemies() {
        StartLevel();
        Disarm();
        HealHero();
        Pool::Clear(); // So that the next enemy of a kind is the last one, come back.
    }

    // SetHealth moves the maximum as well, so this also sets HeroLoss back to 0.
    void HealHero() { HeroHealth().SetHealth(1'000'000); }
    int HeroLoss() const { return HeroHealth().MaxHp() - HeroHealth().Hp(); }
    // Stops at the first harm, and at once if the hero is already hurt, so HealHero has to come
    // first where a new hit is meant.
    bool IsHeroHurtWithin(float seconds) {
        return RunUntil([this] { return HeroLoss() > 0; }, seconds);
    }
    static bool IsPooled(Ref<Enemy> enemy) { return !enemy->Object().IsActive(); }

    // Looks at what a death can leave changed: health, collider, head, marks, shadow and the
    // screen's material.
    void ExpectSound(Ref<Enemy> enemy) {
        EXPECT_EQ(enemy->HealthBar()->HpPercent(), 1);
        EXPECT_TRUE(enemy->Collider()->IsRunning());
        EXPECT_TRUE(enemy->Head()->IsInPlace() && enemy->Head()->IsRunning());
        EXPECT_TRUE(enemy->Object().Find("Mark")->IsActive() && enemy->Object().Find("Shadow/Blob")->IsActive());
        const Ref<Renderer> screen = enemy->Object().Find("//Screen")->GetComponent<Renderer>();
        // The shared material must be the original again and not one that an effect put in its
        // place.
        EXPECT_EQ(screen->SharedMaterial().Path(), "materials/screen");
        // Ten frames give a fall or a flying head left from the former life time to show itself.
        Step(10);
        EXPECT_NEAR(enemy->Position().y, 0, 0.01f);
        EXPECT_GT(enemy->Head()->Position().y, 0.7f);
    }
};

class EveryEnemy : public Enemies, public testing::WithParamInterface<EnemyTypeId> {};

TEST_P(EveryEnemy, HurtsDiesDropsAndComesBackSound) {
    const EnemyTypeId kind = GetParam();
    const bool isHarmless = Contains(std::vector{Carrier, GunTestSmall, GunTestBig}, kind);
    const auto& deaths = Hear<EventEnemyDeath>();
    const auto& collected = Hear<EventPickUp>();
    Ref<Enemy> first;
    // The first life ends with a blow that tears off the head, so the second begins with the most
    // to restore.
    for (const DamageType blow : {DamageType::Brutal, DamageType::Default}) {
        HealHero();
        const Ref<Enemy> enemy = SpawnEnemy(kind, {0, 0, 8});
        first = first ? first : enemy;
        // The fixture emptied the pool, so the second spawn must return the very object of the
        // first. Otherwise the checks for leftovers would look at a new enemy.
        ASSERT_EQ(enemy, first);
        ExpectSound(enemy);

        // A harmless kind is watched for 3 seconds and must do nothing. The others get up to 20
        // seconds to reach the hero and hurt him.
        EXPECT_EQ(IsHeroHurtWithin(isHarmless ? 3 : 20), !isHarmless);
        Kill(enemy, blow);
        ASSERT_TRUE(RunUntil([&] { return IsPooled(enemy); }, 10));
    }
    Run(2);
    EXPECT_EQ(deaths.size(), 2u);
    EXPECT_EQ(first->PickUps().empty(),
              Contains(std::vector{NoRewardSimple, NoRewardFast, GunTestSmall, GunTestBig}, kind));
    // Some drops lie on the ground and others were already collected by the hero, so both are
    // counted. Two lives must give the enemy's list exactly twice.
    EXPECT_EQ(PickUp::PickUps().size() + collected.size(), 2 * first->PickUps().size());
}

INSTANTIATE_TEST_SUITE_P(, EveryEnemy, testing::ValuesIn(AllKinds()),
                         [](const auto& info) { return std::string(EnumName(info.param)); });

// Healing both sides each second keeps the fight going for 25 seconds, through many attacks. An
// enemy that hangs in one of them would fail to hurt the hero in the 12 seconds after that.
TEST_F(Enemies, NoneGetsStuckInAnAttack) {
    for (const EnemyTypeId kind : {Fat, Rugby, OneHanded, LaserZombie, Jumper, Shield, BossSpider, BossTvHand, Venom,
                                   BossBonusWave, JumperBoss, RugbyBoss, ShieldBoss}) {
        const Ref<Enemy> enemy = SpawnEnemy(kind, {0, 0, 8});
        for (int second = 0; second < 25; ++second) {
            Run(1);
            HealHero();
            enemy->HealthBar()->AddHealth(enemy->HealthBar()->MaxHp(), true); // Toxic pools hurt their makers too.
        }
        EXPECT_TRUE(IsHeroHurtWithin(12)) << EnumName(kind);
        enemy->ReturnToPool();
        // Gives what the enemy left behind time to end, so that it is not taken for the work of
        // the next kind.
        Run(8);
    }
}

using Chasing = LevelTest;

TEST_F(Chasing, NoWallHoldsUpOneThatCirclesToTheFlank) {
    // Placed before StartLevel, which is why this test does not use the Enemies fixture. The block
    // spans -4 to 4 across and 9.5 to 12.5 in depth, right between the enemy at 14 and the hero.
    Spawn("{layer: Walls, position: [0, 1, 11], BoxCollider: {_size: [8, 2, 3]}}");
    StartLevel();
    Disarm();
    const Ref<Enemy> enemy = SpawnEnemy(Slow, {0, 0, 14});
    EXPECT_TRUE(RunUntil([&] { return Distance(enemy->Position(), Hero().Position()) < 2; }, 60));
}

TEST_F(Enemies, TheHeavyAndTheBossesShrugOffWhatTheyShould) {
    struct Case {
        EnemyTypeId Kind;
        bool IsSlowed, Flinches, Falls, IsBowledOver;
    };
    for (const auto& [kind, isSlowed, flinches, falls, isBowledOver] :
         {Case{Simple, true, true, true, true}, Case{Fat, true, false, false, true},
          Case{Rugby, false, false, true, true}, Case{Shield, true, false, true, true},
          Case{BossSpider, false, false, false, false}, Case{Venom, false, false, false, false},
          Case{BossBonusWave, false, false, false, false}, Case{BossTvHand, true, false, false, false}}) {
        SCOPED_TRACE(EnumName(kind));
        const Ref<Enemy> enemy = SpawnEnemy(kind, {15, 0, 0});
        Step(2);
        // A refused state leaves another one current, so comparing afterwards tells whether the
        // enemy accepted it.
        const auto takes = [&](const LineState& state) {
            enemy->SetUrgentState(state);
            return enemy->StateMachine.CurrentState() == state;
        };
        enemy->SetSpeedMultiplier(0.5f);
        EXPECT_EQ(enemy->SpeedMultiplier() < 1, isSlowed);
        EXPECT_EQ(takes(HitState(enemy->Animator(), 1)), flinches);
        EXPECT_EQ(takes(FallDown(enemy, Vector::Zero, 1, 0.5f, 1)), falls);
        // This fall also takes those that resist the ordinary one. Fat shows the difference: it
        // refuses FallDown but not this, while the bosses in the table refuse both.
        EXPECT_EQ(takes(FallNoImmunity(enemy, Vector::Zero, 1, 0.5f, 1)), isBowledOver);
    }
}

TEST_F(Enemies, AChargeReachesTheHero) {
    for (const EnemyTypeId kind : {Rugby, RugbyBoss}) {
        HealHero();
        const Ref<Enemy> enemy = SpawnEnemy(kind, {0, 0, 8});
        // The scream comes at the end of the charge, so the hero must have been hit by then.
        ASSERT_TRUE(RunUntil([&] { return enemy->Animator()->GetBool(Enemy::ScreamHash); }));
        EXPECT_GT(HeroLoss(), 0) << EnumName(kind);
        enemy->ReturnToPool();
    }
}

TEST_F(Enemies, TheRugbyBossLeavesAfterImagesBehindItsCharge) {
    const Ref<Enemy> boss = SpawnEnemy(RugbyBoss, {0, 0, 14});
    // Images on show are roots of the world and not children of the boss, so they are found by
    // name and measured from where the boss is now.
    const auto farthestAfterImage = [&] {
        float farthest = 0;
        for (const SceneObject* root : World::Roots())
            if (root->Name() == "MotionTrailDummyMesh" && root->IsActive())
                farthest = std::max(farthest, Distance(root->Position(), boss->Position()));
        return farthest;
    };
    Run(0.5f);
    EXPECT_LT(farthestAfterImage(), 0.5f) << "walking, they stay within the body";
    EXPECT_TRUE(RunUntil([&] { return farthestAfterImage() > 1; }, 12));
}

TEST_F(Enemies, ABeamHurtsTheEnemiesOnItsLine) {
    const Ref<Enemy> inLine = SpawnEnemy(GunTestBig, {0, 0, 2.5f});
    const Ref<Enemy> aside = SpawnEnemy(GunTestBig, {4, 0, 2.5f});
    SpawnEnemy(LaserZombie, {0, 0, 5});
    ASSERT_TRUE(IsHeroHurtWithin(20));
    Step(3);
    // An enemy between the zombie and the hero loses 10 for every 1 that the hero loses. The one
    // standing 4 aside loses nothing.
    EXPECT_EQ(inLine->HealthBar()->MaxHp() - inLine->HealthBar()->Hp(), 10 * HeroLoss());
    EXPECT_EQ(aside->HealthBar()->HpPercent(), 1);
}

TEST_F(Enemies, TheOrbBossDropsMoreBallsAsItWeakens) {
    // Takes the share of health left, so 1 deals no damage and 0.01 takes off 99 percent. The boss
    // dies a second after its cast begins, which limits the count to one volley, and the hero is
    // healed before the balls land.
    const auto harmOfAVolley = [this](float health) {
        const Ref<Enemy> boss = SpawnEnemy(BossBonusWave, {0, 0, 9});
        boss->HealthBar()->MakeDamage(RoundToInt((1 - health) * static_cast<float>(boss->HealthBar()->MaxHp())));
        EXPECT_TRUE(RunUntil([&] { return boss->Animator()->GetBool(Enemy::CastHash); }));
        Run(1);
        Kill(boss); // What is in the air still comes down.
        HealHero();
        Run(12);
        return HeroLoss();
    };
    const int atFullHealth = harmOfAVolley(1);
    EXPECT_GT(atFullHealth, 0);
    EXPECT_GT(harmOfAVolley(0.01f), 2 * atFullHealth);
}

TEST_F(Enemies, TheOrbBosssPoolsHurtEveryEnemyInThemItsMakerToo) {
    const Ref<Enemy> boss = SpawnEnemy(BossBonusWave, {0, 0, 8});
    // Stands next to the hero, so pools meant for him reach it too.
    const Ref<Enemy> bystander = SpawnEnemy(GunTestBig, {0, 0, 1});
    int heroLoss = 0;
    for (int second = 0; second < 20; ++second) {
        Run(1);
        // The loss is added up before the heal, which would set it back to 0.
        heroLoss += HeroLoss();
        HealHero();
    }
    EXPECT_GT(heroLoss, 0);
    EXPECT_LT(bystander->HealthBar()->HpPercent(), 1);
    EXPECT_LT(boss->HealthBar()->HpPercent(), 1);
}

TEST_F(Enemies, AMegaphoneFallsSilentAtItsDeath) {
    const Ref<Enemy> enemy = SpawnEnemy(Megaphone, {0, 0, 2});
    ASSERT_TRUE(IsHeroHurtWithin(20));
    Kill(enemy);
    // Read right after the kill. Any later harm in the next 3 seconds would come from an attack
    // that outlived its owner.
    const int loss = HeroLoss();
    Run(3);
    EXPECT_EQ(HeroLoss(), loss);
}

TEST_F(Enemies, ABrutalKillSendsTheHeadAwayFromTheHeroToExplode) {
    const Ref<Enemy> enemy = SpawnEnemy(Simple, {0, 0, 4});
    const Ref<Enemy> behind = SpawnEnemy(GunTestBig, {0, 0, 8.5f});
    Kill(enemy, DamageType::Brutal);
    Run(1.1f);
    const Vector3 landing = enemy->Head()->Position();
    EXPECT_FALSE(enemy->Head()->IsInPlace() || enemy->Head()->IsRunning());
    // The hero is at the origin and the enemy at 4, so away from him means further along the same
    // line, with the head ending exactly on the ground.
    EXPECT_TRUE(landing.z > 6.5f && landing.z < 10 && std::abs(landing.x) < 0.1f && landing.y == 0);
    // The bystander at 8.5 is near enough to the landing to be caught by the explosion, which
    // deals 50.
    EXPECT_EQ(behind->HealthBar()->MaxHp() - behind->HealthBar()->Hp(), 50);
}

TEST_F(Enemies, OneThatIsReusedWhileItsHeadFliesGetsItBack) {
    const Ref<Enemy> enemy = SpawnEnemy(Slow, {0, 0, 8});
    Kill(enemy, DamageType::Saw);
    Run(0.2f);
    enemy->ReturnToPool();
    ASSERT_EQ(SpawnEnemy(Slow, {0, 0, 8}), enemy);
    // The former flight would be over within this second. If it were still running, it would carry
    // off the head of the new life.
    Run(1);
    ExpectSound(enemy);
}

TEST_F(Enemies, ARagdollFliesBackwards) {
    const Ref<Enemy> enemy = SpawnEnemy(GunTestSmall, {0, 0, 4});
    Run(0.2f);
    Kill(enemy);
    Run(1.5f);
    const Vector3 chest = enemy->Object().Find("//Chest")->Position();
    // The chest started at 4, so it was thrown away from the hero, and its low height shows that
    // the body lies down.
    EXPECT_GT(chest.z, 4.5f);
    EXPECT_LT(chest.y, 0.7f);
}

TEST_F(Enemies, ShadowsFollowTheQualitySetting) {
    const Ref<SceneObject> blob = SpawnEnemy(Simple, {0, 0, 8})->Object().Find("Shadow/Blob");
    Data().PlayerDataManager().SetQualityId(QualityId::High);
    // The blob stands in for a shadow at low quality and must go at high. Enemies already in the
    // level have to follow the setting at once, without a frame in between.
    EXPECT_FALSE(blob->IsActive());
    Data().PlayerDataManager().SetQualityId(QualityId::Low);
    EXPECT_TRUE(blob->IsActive());
}

TEST_F(Enemies, APusherClearsItsCircle) {
    const Ref<Enemy> enemy = SpawnEnemy(Simple, {10, 0, 0.5f});
    Spawn("{position: [10, 0, 0], EnemiesPusher: {_pushDistance: 0, _pushRange: 3}}");
    Run(0.3f);
    // The enemy starts half a unit from the centre of a circle of 3 and must be driven outwards
    // within 0.3 seconds.
    EXPECT_GT(enemy->Position().z, 2);
}

TEST_F(Enemies, AFriendWalksBehindTheHero) {
    SceneObject& unit = Spawn(R"({extends: models/enemies/simple, position: [8, 0, 0], NavigationAgent: {},
        Animator: {_controller: animators/enemies/simple}, GameUnit: {_agent: ., _animator: .}})");
    Run(5);
    // The friend's place is 1.5 behind the hero's back, so it depends on his facing as well as his
    // position.
    EXPECT_LT(Distance(unit.Position(), Hero().Position() - Hero().Object().Forward() * 1.5f), 0.5f);
}

TEST_F(Enemies, ALifeCounterTellsOfEveryHitThenOnceOfItsDeath) {
    SceneObject& object = Spawn("{EnemyLifeCounter: {_maxPh: 10}}");
    EnemyLifeCounter& counter = *object.GetComponent<EnemyLifeCounter>();
    std::string told;
    counter.EventHit.Add(Forever(), [&] { told += "hit "; });
    counter.EventDeath.Add(Forever(), [&] { told += "death "; });
    for (const int damage : {4, 7, 3})
        counter.SetDamage(damage);
    // From 10, the 4 leaves 6 and the 7 kills, which tells of the hit first and then of the death.
    // The 3 finds the counter dead and is not reported.
    EXPECT_EQ(told, "hit hit death ");
    // Switching the object off and on restores the full 10, so the 9 below is an ordinary hit that
    // leaves 1.
    object.SetActive(false);
    object.SetActive(true);
    counter.SetDamage(9);
    EXPECT_EQ(told, "hit hit death hit ");
}

TEST_F(Enemies, AnEffectShowerKeepsOneRunningEffectOfEachKind) {
    using enum EffectTypeId;
    EffectShower shower;
    const Ref<Enemy> enemy = SpawnEnemy(Simple, {4, 0, 4});
    const auto add = [&](EffectTypeId kind) {
        return shower.AddEffect(kind, enemy->Position(), enemy->Object(), std::nullopt, 1);
    };
    const auto isLive = [](const Ref<ParticleSystemPoolObject>& effect) { return effect->Object().IsActive(); };
    const Ref<ParticleSystemPoolObject> flames = add(FlameOnZombie_loop);
    const Ref<ParticleSystemPoolObject> stun = add(ElectricStunLoop);
    EXPECT_EQ(add(FlameOnZombie_loop), flames);
    EXPECT_NE(stun, flames);

    // Stopping lets the flames burn out on their own, while removing takes the stun away at once.
    // In both cases the shower gives up its hold, so the next request for flames must start a new
    // effect.
    shower.StopEffect(FlameOnZombie_loop);
    shower.RemoveEffect(ElectricStunLoop);
    EXPECT_TRUE(isLive(flames));
    EXPECT_FALSE(isLive(stun));
    const Ref<ParticleSystemPoolObject> next = add(FlameOnZombie_loop);
    EXPECT_NE(next, flames);
    Run(3);
    EXPECT_FALSE(isLive(flames));
    EXPECT_TRUE(isLive(next));

    // One that has ended by itself is no longer the owner's.
    add(BloodShoot);
    // The effect runs out by itself in this time. The shower must notice and start a new one
    // instead of returning the one that has ended.
    Run(3);
    EXPECT_TRUE(isLive(add(BloodShoot)));

    // Nor is it when it had no parent, and its next holder has none either.
    shower.RemoveEffect(BloodShoot);
    const Ref<ParticleSystemPoolObject> loose = shower.AddEffect(BloodShoot, {}, nullptr, std::nullopt, 1);
    Run(3);
    Ref<ParticleSystemPoolObject> others;
    // The manager hands out its copies in turn, so it may take a full round and one more call
    // until the same copy appears again.
    for (int i = 0; i <= EffectsManager::POOL_SIZE && others != loose; ++i)
        others = EffectsManager::Instance()->Create(BloodShoot, {});
    ASSERT_EQ(others, loose) << "the manager hands out again the copy that has come back";
    // The shower last held this copy, but it now belongs to somebody else. Removing the kind must
    // leave it running.
    shower.RemoveEffect(BloodShoot);
    EXPECT_TRUE(isLive(others));
    EXPECT_NE(shower.AddEffect(BloodShoot, {}, nullptr, std::nullopt, 1), others);
}

using EnemyParts = EngineTest;

TEST_F(EnemyParts, AShaderLoopStartsAfreshAtEachEnable) {
    SceneObject& object = Spawn(R"({MeshRenderer: {_mesh: shapes#Quad},
        RendererShaderParameterChanger: {_to: 1, _loop: true}})");
    Run(0.5f);
    object.SetActive(false);
    object.SetActive(true);
    Run(1.25f);
    // The loop is 1 second long and began again with the second enable, so 1.25 seconds later it
    // stands at 0.25. Had the first half second counted, it would be at 0.75.
    EXPECT_NEAR(object.GetComponent<Renderer>()->OwnMaterial().GetFloat("_Offset"), 0.25f, 0.03f);
}

} // namespace
} // namespace game
