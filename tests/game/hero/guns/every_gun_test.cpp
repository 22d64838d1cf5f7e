#include "game/behaviour/casts/damage_casts.h"
#include "game/behaviour/providers.h"
#include "game/data/visual_data_manager.h"
#include "game/hero/guns/beam_guns.h"
#include "game/hero/guns/firearms.h"
#include "game/hero/guns/grenades.h"
#include "game/hero/looks/gun_point.h"
#include "support/game/gun_test.h"

namespace game {
namespace {

class EveryGun : public GunTest, public testing::WithParamInterface<GunId> {
protected:
    // Numbers that stop the gun from firing, and enemy templates that do not build, are reported once by the checks of
    // their own, rather than by each test here.
    void SetUp() override {
        for (const std::string& broken : BrokenEnemiesOf(Data().LevelsDataManager().BalanceForLevel()))
            LeaveToTheLoadingCheck(broken);
        if (const std::vector<std::string> faults = NumbersThatStopItFiring(GetParam()); !faults.empty())
            GTEST_SKIP() << faults.front();
        StartWithBare(GetParam());
    }

    /// What the gun's settings fire with: a gun of any family is checked by what its family does.
    static const Shootable& Script() { return *Visuals().Gun(GetParam())->FireScript; }
    /// A shotgun's Damage is that of each pellet.
    static int PelletsAShot() { return dynamic_cast<const ShortGun*>(&Script()) ? ShortGun::StartBulletsCount : 1; }
    /// A blast and a disintegration strike without the hero's on-hit skills; a flash bang carries them.
    static bool StrikesWithoutOnHitSkills() {
        const Shootable& script = Script();
        return typeid(script) == typeid(Grenade) || typeid(script) == typeid(Disintegrator);
    }
};

std::vector<GunId> AllGuns() {
    std::vector<GunId> guns = EnumValues<GunId>();
    std::erase(guns, GunId::None);
    return guns;
}

INSTANTIATE_TEST_SUITE_P(, EveryGun, testing::ValuesIn(AllGuns()), [](const auto& gun) { return EnumName(gun.param); });

TEST_P(EveryGun, TurnsToItsTargetEmptiesAtItsRateDealsItsDamageAndReloads) {
    const auto& shots = Hear<EventPlayerFireBullet>();
    const auto& reloads = Hear<EventPlayerReload>();
    const Vector3 spot{-2, 0, -1.5f};
    const Ref<Enemy> dummy = Dummy(spot);
    const auto holdDummyUntil = [&](const std::function<bool()>& condition) {
        return RunUntil([&] {
            dummy->Object().SetPosition(spot);
            return condition();
        });
    };

    ASSERT_TRUE(holdDummyUntil([&] { return !shots.empty(); }));
    EXPECT_EQ(Gun().Target(), dummy);
    const float firstShot = Time::Now();
    ASSERT_TRUE(holdDummyUntil([&] { return !reloads.empty(); }));
    const float lastShot = Time::Now();
    const int magazine = Gun().MaxAmmo();
    EXPECT_EQ(std::ssize(shots), magazine);
    // A magazine of one round has no pause between two shots to measure.
    if (magazine > 1) {
        const float interval = (lastShot - firstShot) / static_cast<float>(magazine - 1);
        const float beat = Shooter::UpdateTime + Engine::SimulatedFrame;
        EXPECT_GE(interval, Gun().FireRate() - Engine::SimulatedFrame);
        EXPECT_LE(interval, Gun().FireRate() + beat);
    }

    Gun().SetEnabled(false);
    ASSERT_TRUE(holdDummyUntil([&] { return reloads.back().Ended; }));
    EXPECT_NEAR(Time::Now() - lastShot, Gun().ReloadingTime(GetParam()), 0.05f);
    EXPECT_EQ(Gun().AmmoLeft(), magazine);
    EXPECT_EQ(DamageTo(dummy), magazine * PelletsAShot() * Param(GunParameterId::Damage));
    FireOnce();
}

TEST_P(EveryGun, CarriesTheOnHitSkillsUnlessItBlastsOrDisintegrates) {
    constexpr int SkillDamage = 5000;
    const CopyableCast onHit = SetDamage(Constant(SkillDamage));
    Data().InLevelManager().AddSkillDamageCommand(typeid(SetDamage), onHit, Hero().HeroId());
    const Ref<Enemy> dummy = Dummy({0, 0, 2.5f});
    FireOnce();
    Run(2);
    EXPECT_GT(DamageTo(dummy), 0);
    EXPECT_EQ(DamageTo(dummy) < SkillDamage, StrikesWithoutOnHitSkills());
}

TEST_P(EveryGun, IgnoresAnEnemyBehindAWall) {
    AddWall({0, 0, 1.6f}, {8, 0.3f});
    const Ref<Enemy> hidden = Dummy({0, 0, 2.6f});
    Run(1.5f);
    EXPECT_FALSE(Gun().Target());
    EXPECT_EQ(Gun().AmmoLeft(), Gun().MaxAmmo());
    EXPECT_EQ(DamageTo(hidden), 0);
}

TEST_P(EveryGun, NeverHurtsTheNextLifeOfItsTarget) {
    const Vector3 spot{0, 0, std::min(Gun().Range() - 0.5f, 6.0f)};
    const Ref<Enemy> dummy = Dummy(spot);
    FireOnce();
    dummy->ReturnToPool();
    ASSERT_EQ(Dummy({20, 0, 20}), dummy);
    Run(2);
    EXPECT_EQ(DamageTo(dummy), 0);
}

TEST_P(EveryGun, KeepsTheRulesOfContent) {
    const VisualGunSettings& visual = *Visuals().Gun(GetParam());
    const std::string path = ContentFiles::Yaml("settings/catalogue/guns").At("_guns").At(EnumName(GetParam())).Text();
    EXPECT_EQ(visual.Id, GetParam()) << WhereIsWritten(path, {"Id"});
    EXPECT_NE(visual.FireHash, "Fire") << WhereIsWritten(path, {"FireHash"})
                                       << ": the shooter holds Fire while it has a target";
    // A slot that the model lacks logs an error.
    for (const GunGradeSlotId slot : Data().GunDataManager().GunSettings(GetParam())->GunSlots)
        Gun()
            .GunPoint()
            ->GetGun(GetParam())
            ->GunItemsViewer()
            ->SetSlot(slot, Visuals().GunGradeMesh(GunGradeId::Aim), true);
}

} // namespace
} // namespace game
