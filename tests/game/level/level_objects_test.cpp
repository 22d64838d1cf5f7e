/*
 * Puts one level object at a time at a fixed site and checks what it does to the hero, to enemies
 * and to the gold. Tests teleport the hero with StepIn and StepOut, let simulated time pass so
 * that the object notices, and then read the results through Lost, Coins and HasControl. Many run
 * an object twice, by way of the pool or by switching it off and on, because state left over from
 * the first use is a main thing they look for. The waits are chosen to fall just before or after a
 * change, so they depend on the timings in the templates.
 */
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "game/hero/control/player_movement.h"
#include "game/hero/effects/effects_manager.h"
#include "game/hero/pickups/pick_up.h"
#include "game/level/boxes/loot_box.h"
#include "game/level/set_pieces/switches.h"
#include "game/level/turrets/turret.h"
#include "support/game/level_test.h"

namespace game {
namespace {

class LevelObjects : public LevelTest {
protected:
    /// In view, and out of the hero's reach.
    const Vector3 Site{0, 0, 6};

    void SetUp() override {
        StartLevel();
        // The hero must not shoot, or the damage read by Lost could be its own instead of the
        // object's.
        Disarm();
    }

    /// As a scene places it.
    SceneObject& Place(std::string_view name, std::string_view changes = "") {
        // The changes come last in the same YAML mapping, so they can override parts of the
        // template for a single test.
        return Spawn(fmt::format("extends: templates/{}\nposition: [0, 0, {}]\n{}", name, Site.z, changes));
    }
    // Puts the hero at z 4.8, which is 1.2 short of the site; StepOut leaves it 6 away. Neither
    // lets time pass, so a Run has to follow before an object can react.
    void StepIn() { Hero().Object().SetPosition(Site + Vector3(0, 0, -1.2f)); }
    void StepOut() { Hero().Object().SetPosition(Vector::Zero); }
    bool HasControl() const { return Hero().Movement()->IsEnabled(); }

    Ref<Enemy> AddDummy(Vector3 offset, int health = 10000) {
        const Ref<Enemy> dummy = SpawnEnemy(EnemyTypeId::GunTestSmall, Site + offset);
        dummy->HealthBar()->SetHealth(health);
        return dummy;
    }
    // Measured against the maximum, so a dummy whose health has just been set reads 0.
    static int Lost(Ref<Enemy> enemy) { return enemy->HealthBar()->MaxHp() - enemy->HealthBar()->Hp(); }
    /// Collected or not.
    static int Coins() {
        const auto isCoin = [](const Ref<PickUp>& pickUp) { return pickUp->TypeId == PickUpId::Coin10; };
        // A collected coin adds 10 gold, so one coin on the ground and 20 gold make 3. Gold from
        // any other source would be counted as coins too.
        return static_cast<int>(std::ranges::count_if(World::FindAll<PickUp>(), isCoin)) + RunData().Gold() / 10;
    }
};

TEST_F(LevelObjects, AZoneDrainsOrKeepsItsProgressAndStopsWhenDisabled) {
    struct Case {
        bool IsResetable;
        bool IsSwitchedOff;
        float TimeLeft;
    };
    // One of the zone's 2 s is done before the hero leaves for 3 s. A resetable zone drains and
    // needs 2 s again, the other keeps its second and needs 1. Being switched off costs the
    // progress even where it would have been kept, so the third case needs 2.
    for (const Case test : {Case{true, false, 2}, Case{false, false, 1}, Case{false, true, 2}}) {
        const Ref<ActionZone> zone = Pool::Get(Template<ActionZone>("templates/objects/zone"), Site);
        zone->Init(2, test.IsResetable, 1.5f);
        StepIn();
        Run(1);
        zone->SetEnabled(!test.IsSwitchedOff);
        StepOut();
        Run(3);
        ASSERT_TRUE(zone->Object().IsActive());

        zone->SetEnabled(true);
        StepIn();
        // The clock is read after stepping in, so it measures just the time that was still
        // missing.
        const float start = Time::Now();
        ASSERT_TRUE(RunUntil([&] { return !zone->Object().IsActive(); }, 3));
        EXPECT_NEAR(Time::Now() - start, test.TimeLeft, 0.25f);
    }
}

TEST_F(LevelObjects, EachSiteBuildsWhatHurtsEnemiesAndThenGoes) {
    // The turret comes twice so that its second round follows one that has already been built and
    // has gone.
    for (const char* kind : {"turret", "turret", "laser_turret", "rocket_turret", "mine"}) {
        SCOPED_TRACE(kind);
        const SceneObject& site = Place(fmt::format("objects/{}_zone", kind));
        StepIn();
        ASSERT_TRUE(RunUntil([&] { return !site.IsActive(); }, 5));
        StepOut();
        // Added after the building is done, with health enough to be hurt for the whole life of a
        // turret.
        const Ref<Enemy> dummy = AddDummy({1.9f, 0, 0}, 100000);
        EXPECT_TRUE(RunUntil([&] { return Lost(dummy) > 0; }, 4));
        // Blasts would push it out of range.
        const auto isSpent = [&] {
            dummy->Object().SetPosition(Site + Vector3(3, 0, 0));
            return !World::Find<Turret>();
        };
        // The condition also acts: whenever it is checked it puts the dummy back 3 m beside the
        // site, and it holds once no turret is left in the world.
        EXPECT_TRUE(RunUntil(isSpent, 45));
        // Without this the next kind would share the field with a dummy that is already hurt.
        dummy->ReturnToPool();
    }
}

TEST_F(LevelObjects, APlacedLootBoxPaysOnceGoesAndWorksAgainFromThePool) {
    SceneObject& placed =
        Place("objects/loot_box", "LootBoxInitializer: {_randomPickUps: [{PickUps: [Coin10, Coin10]}]}");
    StepIn();
    Run(3);
    EXPECT_EQ(Coins(), 2);
    EXPECT_FALSE(placed.IsActive());

    const Ref<LootBox> reused = Pool::Get(Template<LootBox>("templates/objects/loot_box"), Site);
    // The same object coming back proves that the box returned to the pool, and makes the checks
    // below about reuse.
    EXPECT_EQ(&reused->Object(), &placed);
    reused->Init({PickUpId::Coin10});
    Run(0.5f);
    // Opening must leave no changed scale behind: soon after the second Init the body is at its
    // full height again.
    EXPECT_NEAR(placed.Find("Model/Body")->LocalScale().y, 1, 0.01f);
    Run(2.5f);
    // Two coins from the first use and one from the second, as Coins goes on counting what was
    // collected.
    EXPECT_EQ(Coins(), 3);
    EXPECT_FALSE(placed.IsActive());
}

TEST_F(LevelObjects, ACashMachinePaysUntilItIsFinishedAndIsFreshWhenEnabledAgain) {
    SceneObject& atm = Place("objects/atm", "ATM: {_maxHitsCount: 2, _randomPickUps: [{PickUps: [Coin10]}]}");
    StepIn();
    // The hero is in the middle of a punch here and cannot be steered.
    Run(1.3f);
    EXPECT_FALSE(HasControl());
    Run(4);
    EXPECT_TRUE(HasControl());
    EXPECT_EQ(Coins(), 1);
    // The second hit reaches _maxHitsCount, so the machine pays once more and then smokes.
    Run(12);
    EXPECT_EQ(Coins(), 2);
    EXPECT_TRUE(atm.Find("Smoke")->IsActive());

    atm.SetActive(false);
    atm.SetActive(true);
    // The third coin shows that switching the machine off and on has set its hits back to 0.
    Run(3);
    EXPECT_EQ(Coins(), 3);
}

TEST_F(LevelObjects, APunchGivesControlBackHoweverItEndsButNotAfterTheRunIsLost) {
    SceneObject& atm = Place("objects/atm", "ATM: {_randomPickUps: []}");
    const auto startPunch = [&] {
        // Switching off and on restarts the machine, so every case begins with a new punch while
        // the hero stays where it is.
        atm.SetActive(false);
        atm.SetActive(true);
        ASSERT_TRUE(RunUntil([&] { return !HasControl(); }, 2));
    };
    StepIn();
    startPunch();
    EXPECT_TRUE(RunUntil([&] { return HasControl(); }, 1.2f));
    EXPECT_EQ(Coins(), 0);

    startPunch();
    // Switched off in mid-punch, the machine must give control back at once, without a further
    // step.
    atm.SetActive(false);
    EXPECT_TRUE(HasControl());

    startPunch();
    Broadcast(EventPlayerDeath{});
    // A punch normally gives control back within 1.2 s, so after 2 s it would have done so if the
    // death did not prevent it.
    Run(2);
    EXPECT_FALSE(HasControl());
}

TEST_F(LevelObjects, TheAdvertisementBoxPaysOnlyForAWatchedVideoAndRecharges) {
    Place("objects/ads_loot_box", "AdsLootBox: {_coodown: 4, _randomPickUps: [{PickUps: [Coin10]}]}");
    // Leaving for a second makes the next StepIn a new visit. The advertisement stops the game, so
    // a time scale of 0 is the sign that it has opened.
    const auto standUntilPaused = [&] {
        StepOut();
        Run(1);
        StepIn();
        ASSERT_TRUE(RunUntil([] { return Time::Scale() == 0; }, 2));
    };
    standUntilPaused();
    // Closing the advertisement early must set time going again and pay nothing.
    Drive("wait 1\ntap Advertisement/Safe/Close\nwait 3");
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(Coins(), 0);

    for (int videos = 1; videos <= 2; ++videos) {
        standUntilPaused();
        const Ref<Enemy> bystander = SpawnEnemy(EnemyTypeId::Simple, Hero().Position() + Vector3(2.5f, 0, 0));
        // The enemy 2.5 m beside the hero is knocked down when the box opens, which marks the
        // moment the video has paid.
        EXPECT_TRUE(RunUntil([&] { return bystander->IsFallState(); }, 5));
        bystander->ReturnToPool();
        Run(2);
        EXPECT_EQ(Coins(), videos);
        EXPECT_FLOAT_EQ(Hero().RateBonus(), 2);
        StepOut();
        // Long enough for the doubled rate to run out and for the cooldown of 4 to pass before the
        // next round.
        Run(10);
        EXPECT_FLOAT_EQ(Hero().RateBonus(), 1);
    }
}

TEST_F(LevelObjects, TheBonusBoxOpensOnlyForATakenOfferAndComesBack) {
    const auto& offers = Hear<EventShowAdsMenu>();
    const SceneObject& box = Place("objects/bonus_loot_box", "AdsBonusLootBox: {_cooldown: 5, _pickUps: [Coin10]}");
    const auto stand = [&] {
        StepOut();
        Run(0.6f);
        StepIn();
        Run(1.5f);
    };
    stand();
    offers.at(0).Callback(false);
    // A refusal starts no cooldown: the very next visit brings a second offer.
    stand();
    EXPECT_EQ(Coins(), 0);
    offers.at(1).Callback(true);
    Run(2);
    EXPECT_EQ(Coins(), 1);
    EXPECT_FALSE(box.Find("Content")->IsActive());

    stand();
    // Since the offer was taken 2 + 0.6 + 1.5 = 4.1 s have passed, less than the cooldown of 5, so
    // no third offer may exist. Three more seconds take it past 5.
    EXPECT_EQ(offers.size(), 2u);
    Run(3);
    stand();
    offers.at(2).Callback(true);
    Run(2);
    EXPECT_EQ(Coins(), 2);
}

TEST_F(LevelObjects, AMineIgnoresTheHeroAndIsUnarmedWhenReused) {
    SceneObject& mine = Place("objects/mine");
    StepIn();
    for (int use = 0; use < 2; ++use) {
        // The hero stands beside the mine all this time without setting off the warning. In the
        // second round this also shows that the reused mine has forgotten the first blast.
        Run(2);
        EXPECT_FALSE(mine.Find("Warning")->IsActive());
        const Ref<Enemy> near = AddDummy({1.9f, 0, 0});
        const Ref<Enemy> far = AddDummy({-4.5f, 0, 0});
        Run(2);
        // The dummy at 1.9 m takes the full 150, while the one at 4.5 m is out of reach.
        EXPECT_EQ(Lost(near), 150);
        EXPECT_EQ(Lost(far), 0);
        EXPECT_EQ(HeroHealth().Hp(), HeroHealth().MaxHp());
        near->ReturnToPool();
        far->ReturnToPool();
        // Takes the spent mine out of the pool again for the next round; a different object here
        // would mean that it had never gone back.
        EXPECT_EQ(&Pool::Get(Template<Pooled>("templates/objects/mine"), Site)->Object(), &mine);
    }
}

TEST_F(LevelObjects, AFireBombWaitsToBeSeenAndBurnsBeyondItsBlast) {
    // The hero goes far off and the camera gets 3 s to follow, so that the site is out of view
    // when the bomb appears.
    Hero().Object().SetPosition({25, 0, 0});
    Run(3);
    const SceneObject& bomb = Place("objects/fire_bomb");
    const Ref<Enemy> near = AddDummy({1, 0, 0});
    const Ref<Enemy> far = AddDummy({-4.5f, 0, 0});
    Run(2);
    // Two enemies close by are not enough to set it off while it is unseen.
    EXPECT_TRUE(bomb.IsActive());

    StepOut();
    Run(9);
    EXPECT_FALSE(bomb.IsActive());
    // At 4.5 m the fire alone does the harm, about 100. The near dummy burns just as long and
    // takes 40 more from the blast, so 100 there means 140 here.
    EXPECT_NEAR(Lost(far), 100, 10);
    EXPECT_EQ(Lost(near) - Lost(far), 40);
}

TEST_F(LevelObjects, AToxicPoolSparesTheHeroAgainstOneEnemyAndDriesUpWithTheWave) {
    const Ref<Enemy> giant = AddDummy({1, 0, 1}, 1'000'000);
    StepIn();
    const auto pool = EffectsManager::Instance()->Create(EffectTypeId::ToxicPool, Site);
    Run(1);
    // That is a thousandth of the giant's 1,000,000 health within the first second.
    EXPECT_EQ(Lost(giant), 1000);
    EXPECT_EQ(HeroHealth().Hp(), HeroHealth().MaxHp());

    // The second enemy stands 10 m off, so it matters by its number and not by its place: with two
    // alive the pool hurts the hero as well.
    AddDummy({10, 0, 0});
    Run(1);
    // For a maximum of 100 this comes to 1 + 3 = 4.
    EXPECT_EQ(HeroHealth().MaxHp() - HeroHealth().Hp(),
              1 + RoundToInt(0.03f * static_cast<float>(HeroHealth().MaxHp())));
    Broadcast(EventAllEnemiesDie{});
    EXPECT_FALSE(pool->Object().IsActive());
}

TEST_F(LevelObjects, TheBusWarnsRunsOverWhatIsInItsLaneAndComesAgain) {
    const SceneObject& bus = Place("set_pieces/bus");
    const auto lit = [&] { return std::ranges::count_if(bus.Find("Lights")->Children(), &SceneObject::IsActive); };
    const Ref<Enemy> inLane = AddDummy({3, 0, 0.5f});
    const Ref<Enemy> beside = AddDummy({3, 0, 3});
    // The warning grows in stages: dark at 29.9 s, 6 lights at 31.5 s and 11 at 33.1 s, with the
    // bus itself still to come.
    Run(29.9f);
    EXPECT_EQ(lit(), 0);
    Run(1.6f);
    EXPECT_EQ(lit(), 6);
    Run(1.6f);
    EXPECT_EQ(lit(), 11);
    EXPECT_FALSE(inLane->IsDead());
    EXPECT_TRUE(RunUntil([&] { return inLane->IsDead(); }, 4));
    Run(3);
    EXPECT_EQ(lit(), 0);
    // The dummy at z offset 3 is outside the lane, and the one at 0.5 was inside it.
    EXPECT_EQ(Lost(beside), 0);

    StepIn();
    // The bus comes round again after another full wait, and this time the hero is in the lane. It
    // has to survive the wait and warning and die when the bus arrives.
    Run(33);
    EXPECT_FALSE(Hero().IsDead());
    EXPECT_TRUE(RunUntil([&] { return Hero().IsDead(); }, 10));
}

TEST_F(LevelObjects, TheBusWarningArrowsBlinkWhileTheirLightsAreOn) {
    const SceneObject& bus = Place("set_pieces/bus");
    // The moment at which the first 6 lights are on, as in the test above.
    Run(31.5f);
    std::vector<std::pair<Ref<SceneObject>, bool>> lit;
    for (SceneObject* light : bus.Find("Lights")->Children())
        if (light->IsActive())
            lit.emplace_back(light->Find("Arrow"), light->Find("Arrow")->IsActive());
    ASSERT_EQ(lit.size(), 6);
    // The wait has to span an odd number of blinks, since after an even number the arrows would
    // look unchanged.
    Run(0.3f);
    for (const auto& [arrow, wasShown] : lit)
        EXPECT_NE(arrow->IsActive(), wasShown);
}

TEST_F(LevelObjects, SurvivorsWearDifferentTopsAndSignsFaceTheCameraHoweverTheyStand) {
    std::set<std::string_view> tops;
    // If the three tops are equally likely, 24 survivors miss one of them in about 1 run of 5,600.
    for (int i = 0; i < 24; ++i)
        tops.insert(Place("set_pieces/survivor").Find("Model//Shirt")->GetComponent<MeshRenderer>()->GetMesh().Path());
    EXPECT_EQ(tops.size(), 3);

    for (const float turn : {0.0f, 90.0f, 180.0f}) {
        const SceneObject& atm = Place("objects/atm", fmt::format("rotation: {}", turn));
        Run(0.1f);
        // The camera's forward direction, flattened to the ground and reversed, points from the
        // sign back to the camera. Both vectors have length 1, so a distance of 0.01 is a little
        // over half a degree.
        const Vector3 toCamera = -Normalized(WithY(Camera::Main()->Object().Forward(), 0));
        EXPECT_LT(Distance(atm.Find("Ready/Sign")->Forward(), toCamera), 0.01f) << turn;
    }
}

TEST_F(LevelObjects, ASurvivorStaysPutUntilTheHeroComesAndThenFollows) {
    const SceneObject& survivor = Place("set_pieces/survivor");
    const Ref<HealthBar> health = survivor.GetComponent<HealthBar>();
    Run(5);
    EXPECT_LT(Distance(survivor.Position(), Site), 0.1f);
    // A waiting survivor loses health, and the hero's arrival fills it up again.
    EXPECT_LT(health->Hp(), health->MaxHp());

    StepIn();
    Run(1);
    EXPECT_EQ(health->Hp(), health->MaxHp());
    // About 16 m from the site, so the survivor has to cover some 13 m in 7 s to come within 3.
    Hero().Object().SetPosition({12, 0, -5});
    Run(7);
    EXPECT_LT(Distance(survivor.Position(), Hero().Position()), 3);
}

TEST_F(LevelObjects, TheDetonatorWorksOnceAndOnlyForTheHero) {
    Place("set_pieces/detonator");
    const Ref<Enemy> dummy = AddDummy({0, 0, 0.5f});
    // The dummy stands almost on the detonator and must not set it off.
    Run(1);
    EXPECT_EQ(Lost(dummy), 0);
    for (int step = 0; step < 3; ++step) {
        // Closer than StepIn goes: 0.6 from the middle instead of 1.2.
        Hero().Object().SetPosition(Site + Vector3(0, 0, -0.6f));
        Run(1.5f);
        StepOut();
        Run(0.5f);
        // The first step costs 400, and the same total after the second and third shows that they
        // did nothing.
        EXPECT_EQ(Lost(dummy), 400);
    }
}

TEST_F(LevelObjects, AnAirDropLandsAsALootBox) {
    const SceneObject& drop = Place("set_pieces/air_drop");
    Run(17);
    EXPECT_TRUE(drop.Find("Falling")->IsActive());
    // While the drop is falling there must be no loot box yet. It lands between 17 s and 20.2 s.
    EXPECT_FALSE(World::Find<LootBox>());
    Run(3.2f);
    EXPECT_FALSE(drop.Find("Falling")->IsActive());
    StepIn();
    EXPECT_TRUE(RunUntil([] { return Coins() > 0; }, 3));
}

TEST_F(LevelObjects, AGateShutsBeforeItsSceneLoads) {
    const Ref<Gate> gate = Place("set_pieces/gate").GetComponent<Gate>();
    Step();
    gate->LoadScene(0);
    Run(0.7f);
    // The reference turns empty once the old scene and its gate are gone, which has to happen
    // between 0.7 s and 1.2 s after the call.
    EXPECT_TRUE(gate);
    EXPECT_TRUE(RunUntil([&] { return !gate; }, 0.5f));
    EXPECT_EQ(Scenes::ActiveIndex(), 0);
}

} // namespace
} // namespace game
