#include "game/behaviour/casts/damage_casts.h"
#include "game/behaviour/providers.h"
#include "game/data/visual_data_manager.h"
#include "game/hero/looks/gun_point.h"
#include "support/game/gun_test.h"

namespace game {
namespace {

using enum GunId;

class EveryGun : public GunTest, public testing::WithParamInterface<GunId> {
protected:
    EveryGun() { StartWithBare(GetParam()); }

    static bool IsOneOf(std::initializer_list<GunId> guns) { return std::ranges::count(guns, GetParam()) > 0; }
};

std::vector<GunId> AllGuns() {
    std::vector<GunId> guns = EnumValues<GunId>();
    std::erase(guns, None);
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
    const float interval = (lastShot - firstShot) / static_cast<float>(magazine - 1);
    const float beat = Shooter::UpdateTime + Engine::SimulatedFrame;
    EXPECT_GE(interval, Gun().FireRate() - Engine::SimulatedFrame);
    EXPECT_LE(interval, Gun().FireRate() + beat);

    Gun().SetEnabled(false);
    ASSERT_TRUE(holdDummyUntil([&] { return reloads.back().Ended; }));
    EXPECT_NEAR(Time::Now() - lastShot, Gun().ReloadingTime(GetParam()), 0.05f);
    EXPECT_EQ(Gun().AmmoLeft(), magazine);
    const int pellets = IsOneOf({ShortGun, DoubleBarrel}) ? 5 : 1;
    EXPECT_EQ(DamageTo(dummy), magazine * pellets * Param(GunParameterId::Damage));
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
    EXPECT_EQ(DamageTo(dummy) < SkillDamage, IsOneOf({GunId::Grenade, GunId::Rocket, Disintegrator}));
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
    EXPECT_EQ(visual.Id, GetParam());
    EXPECT_NE(visual.FireHash, "Fire");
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
