/*
 * Checks how health is lost, restored and reported, first on bars spawned from a template and then
 * on the hero in a running level. The bar tests strike and heal a bar directly and compare what
 * its damage and death events told. The hero tests send hits through SetDamage and watch broadcast
 * events, the time scale and the revive callback. A list from Hear keeps filling as the game runs,
 * so it is taken before the deed it has to record.
 */
#include "engine/animation/animator.h"
#include "engine/scene/world.h"
#include "game/foundation/time_manager.h"
#include "game/hero/control/player_movement.h"
#include "game/hero/guns/shooter.h"
#include "game/hero/health/indicators.h"
#include "game/level/enemy_generator.h"
#include "support/game/level_test.h"

namespace game {
namespace {

class HitPoints : public LevelTest {
protected:
    HealthBar& MakeBar() {
        HealthBar& bar =
            *Spawn("HealthBar: {_healthTemplate: templates/indicators/health_bar}").GetComponent<HealthBar>();
        bar.SetHealth(100);
        bar.EventDeath.Add(&bar, [this](int amount) { Deaths.push_back(amount); });
        return bar;
    }

    // Gathers the deaths of every bar made by MakeBar, so a stray death of an earlier bar in the
    // same test shows up too.
    std::vector<int> Deaths;
};

TEST_F(HitPoints, HealsAreCappedAndEndWithDeath) {
    HealthBar& bar = MakeBar();
    std::vector<int> changes;
    bar.EventDamage.Add(&bar, [&](int amount) { changes.push_back(amount); });
    bar.AddHealth(5);
    bar.MakeDamage(3);
    bar.AddHealth(10);
    bar.SetMaxHealth(120);
    bar.SetMaxHealth(80);
    EXPECT_EQ(bar.Hp(), 120);
    bar.MakeDamage(120);
    bar.MakeDamage(1);
    bar.AddHealth(1);
    // The heal at full health reports nothing. At 97 the heal of 10 reports -10, although the cap
    // of 100 leaves room for 3. Raising the maximum to 120 brings 20 health with it, while
    // lowering it to 80 takes none away and stays silent. The blow of 120 kills, and the dead bar
    // answers neither the hit nor the heal that follow.
    EXPECT_THAT(changes, testing::ElementsAre(3, -10, -20, 120));
    EXPECT_THAT(Deaths, testing::ElementsAre(120));
}

TEST_F(HitPoints, AListenerMayHealAHitBackButNeverDoubleADeath) {
    HealthBar& healed = MakeBar();
    // The heal runs inside the damage event, so death has to be judged after the listeners return:
    // 500 off and 500 back leaves 100.
    healed.EventDamage.Add(&healed, [&](int amount) { healed.AddHealth(amount, true); });
    healed.MakeDamage(500);
    EXPECT_EQ(healed.Hp(), 100);

    HealthBar& struck = MakeBar();
    struck.EventDamage.Add(&struck, [&](int amount) {
        // The nested hit raises the same event, so without this condition the listener would go on
        // calling itself.
        if (amount == 1)
            struck.MakeDamage(200);
    });
    struck.EventDeath.Add(&struck, [&] { struck.MakeDamage(300); });
    struck.MakeDamage(1);
    // The nested 200 kills in the middle of the hit of 1. Neither the return to that outer hit nor
    // the 300 dealt from the death event may report a second death, and the healed bar must have
    // added none.
    EXPECT_THAT(Deaths, testing::ElementsAre(200));
}

TEST_F(HitPoints, ABarThatWentBackToThePoolIsNotTakenFromItsNextOwner) {
    HealthBar& first = MakeBar();
    HealthBar& second = MakeBar();
    first.MakeDamage(1);
    Run(0.9f);
    EXPECT_FALSE(World::Find<HealthShower>());
    second.MakeDamage(1);
    // The second bar may now hold the shower that the first one used before. The first has to get
    // one of its own instead of reaching for the old one.
    first.MakeDamage(1);
    EXPECT_TRUE(first.Object().GetComponentInChildren<HealthShower>());
    EXPECT_TRUE(second.Object().GetComponentInChildren<HealthShower>());
}

class HeroHealthTest : public LevelTest {
protected:
    void Kill() {
        // A hit of exactly the remaining health is enough to kill.
        Hero().SetDamage(HeroHealth().Hp());
        Step(3);
    }
    static int BonusWave() { return EnemyGenerator::Instance()->WavesCount() - 1; }
};

TEST_F(HeroHealthTest, AChargeTakesAWholeHitAndComesBackFifteenSecondsAfterTheLast) {
    StartLevel();
    const auto& charges = Hear<EventPlayersShieldChange>();
    Broadcast(EventInGameSkillChanged{.SkillId = SkillId::Shield, .Count = 2});
    Hero().SetDamage(1000);
    Run(10);
    Hero().SetDamage(1000);
    EXPECT_EQ(HeroHealth().Hp(), HeroHealth().MaxHp());
    EXPECT_FALSE(Hero().Object().Find("Bubble")->IsActive());
    Run(10);
    // The hits at 0 and 10 seconds used up both charges, so this one at 20 gets through. It also
    // restarts the wait: no charge is back at 34.5 seconds, the first is there at 35.5 and the
    // second at 50.5.
    Hero().SetDamage(7);
    EXPECT_EQ(HeroHealth().Hp(), HeroHealth().MaxHp() - 7);

    Run(14.5f);
    EXPECT_EQ(charges.back().Shield, 0);
    Run(1);
    EXPECT_EQ(charges.back().Shield, 1);
    EXPECT_TRUE(Hero().Object().Find("Bubble")->IsActive());
    Run(15);
    EXPECT_EQ(charges.back().Shield, 2);
}

TEST_F(HeroHealthTest, AReviveRestoresTheHeroAndClearsASpace) {
    StartLevel();
    Disarm();
    const auto& offers = Hear<EventShowDeathPopup>();
    const Ref<Enemy> near = SpawnEnemy(EnemyTypeId::Simple, {0, 0, 2.5f});
    const Ref<Enemy> far = SpawnEnemy(EnemyTypeId::Simple, {0, 0, -6});
    Kill();
    ASSERT_EQ(offers.size(), 1u);
    EXPECT_EQ(Time::Scale(), 0);

    offers[0].OnDeathCallback(true);
    Run(1);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(HeroHealth().Hp(), HeroHealth().MaxHp());
    // The enemy in front stood at 2.5 and is thrown past 6, while the one 6 behind the hero must
    // not even be falling.
    EXPECT_GT(near->Position().z, 6);
    EXPECT_FALSE(far->IsFallState());
    Kill();
    ASSERT_EQ(offers.size(), 2u);
    EXPECT_EQ(offers[0].ReviveCount, 0);
    EXPECT_EQ(offers[1].ReviveCount, 1);
}

TEST_F(HeroHealthTest, TheOfferComesOnceWhateverElseChangesTimeInThatFrame) {
    StartLevel();
    for (const float scale : {0.0f, 0.5f}) {
        // Each pass needs a list without the offer of the pass before, or the size would be 2 the
        // second time.
        const auto& offers = Hear<EventShowDeathPopup>();
        // Kill would run three frames, but the change of time has to fall into the same frame as
        // the death.
        Hero().SetDamage(HeroHealth().Hp());
        TimeManager::SetTimeScale(TimeHold::SlowMotion, scale, 0.3f, Ease::Linear);
        Run(1);
        // Letting go of the slow motion must not start time again, because the death holds it at 0
        // independently.
        TimeManager::StartTime(TimeHold::SlowMotion, 0);
        ASSERT_EQ(offers.size(), 1u);
        EXPECT_EQ(Time::Scale(), 0);
        offers[0].OnDeathCallback(true);
        Run(1);
    }
}

TEST_F(HeroHealthTest, TheFinalDeathStopsEveryHeroForGood) {
    AddFollower();
    StartLevel();
    const auto& offers = Hear<EventShowDeathPopup>();
    Kill();
    offers.at(0).OnDeathCallback(false);
    for (const auto& [id, hero] : PlayerController::Players()) {
        // Giving control back after the refused revive must switch on neither movement nor
        // shooting.
        hero->SetControl(true);
        EXPECT_FALSE(hero->Movement()->IsEnabled() || hero->Shooter()->IsEnabled());
    }
    // The death stopped time, so it is started by hand to let the bodies fall. A head below 0.7
    // means that the hero lies down.
    Time::SetScale(1);
    Run(2);
    for (const auto& [id, hero] : PlayerController::Players())
        EXPECT_LT(hero->Object().FindDescendant("Head")->Position().y, 0.7f);
}

TEST_F(HeroHealthTest, DeathOnABonusWaveWinsTheDay) {
    StartLevel();
    EnemyGenerator::Instance()->SetCurrentWave(BonusWave());
    const auto& offers = Hear<EventShowDeathPopup>();
    const auto& endings = Hear<EventLevelEnded>();
    Kill();
    Run(2.8f);
    EXPECT_FALSE(Hero().Object().IsActive());
    EXPECT_TRUE(endings.empty());
    // The hero is gone before the level ends: the ending comes between 2.8 and 3.1 seconds after
    // the death, with no offer and no stop of time.
    Run(0.3f);
    EXPECT_EQ(endings.size(), 1u);
    EXPECT_TRUE(offers.empty());
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(HeroHealthTest, OpenedMapsRaiseEnemyDamageButOnTheRunsOwnBonusWave) {
    StartLevel();
    EXPECT_EQ(Hero().DamageToGetByMap(5), 5);
    Data().SaveData().Maps[MapId::Map2] = std::make_shared<MapProgressSave>();
    // The wave in the saved progress must not count. With the run itself on another wave the rise
    // still applies, and 5 and 15 becoming 7 and 19 fits a quarter more, rounded up from 6.25 and
    // 18.75.
    Data().InLevelProgress().Wave = BonusWave();
    EXPECT_EQ(Hero().DamageToGetByMap(5), 7);
    EXPECT_EQ(Hero().DamageToGetByMap(15), 19);
    RunData().SetWave(BonusWave());
    EXPECT_EQ(Hero().DamageToGetByMap(15), 15);
}

} // namespace
} // namespace game
