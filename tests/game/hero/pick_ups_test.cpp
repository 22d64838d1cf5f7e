/*
 * Checks which pick-ups reach the hero, what they credit and how a pooled copy behaves when used
 * again. The fixture starts a level, drops are laid out to the right of the origin where the hero
 * stands, and the run's gold, experience and health are compared afterwards.
 */
#include "game/hero/pickups/pick_up.h"
#include "game/level/enemy_generator.h"
#include "support/game/level_test.h"

namespace game {
namespace {

class PickUps : public LevelTest {
protected:
    PickUps() { StartLevel(); }

    static Ref<PickUp> Drop(PickUpId id, float distance) {
        return EnemyGenerator::Instance()->CreatePickUp(id, Vector::Right * distance);
    }
    static float Magnet() { return PlayerController::RunLength(PlayerParameterId::Magnet); }
};

TEST_F(PickUps, EveryKindIsCollectedAndGivesItsWorth) {
    using enum PickUpId;
    const auto& collected = Hear<EventPickUp>();
    // A health pick-up is left lying at full health, so the hero has to be hurt first.
    Hero().SetDamage(50);
    const auto worth = [this] {
        // The level is added to the experience so that a gain still shows if a new level brings
        // the count back to its old value.
        return std::array{RunData().Gold(), RunData().Xp() + RunData().Level(), HeroHealth().Hp()};
    };
    // The position of a group is the index of the value in worth that it has to change. The key
    // stands at 3, past the last value, so it must change none.
    const std::vector<PickUpId> givers[] = {
        {Coin10, Coin100, Coin300, Coin10Fast, Coin100Fast, Box, Ammo, Weapon, Trap},
        {Exp1, Exp3, Exp5, Exp10},
        {Health},
        {Key}};
    for (size_t gives = 0; gives < std::size(givers); ++gives)
        for (const PickUpId id : givers[gives]) {
            const auto before = worth();
            const Ref<PickUp> drop = Drop(id, 1.5f);
            ASSERT_TRUE(RunUntil([&] { return !drop->IsRunning(); }, 2));
            EXPECT_EQ(collected.back().TypeId, id);
            for (size_t i = 0; i < before.size(); ++i)
                EXPECT_EQ(worth()[i] != before[i], i == gives) << fmt::format("{}", id);
        }
}

TEST_F(PickUps, TheMagnetTakesWhatIsInReachAndOfUse) {
    for (int i = 0; i < 10; ++i)
        Drop(PickUpId::Coin10, Magnet() - 0.1f);
    const Ref<PickUp> beyond = Drop(PickUpId::Coin10, Magnet() + 0.1f);
    const Ref<PickUp> needless = Drop(PickUpId::Health, 1.5f);
    Drop(PickUpId::Coin100Fast, 15);
    Run(1.2f);
    // Ten coins just inside the reach give 100, and the fast coin brings its 100 from 15 away. The
    // coin just outside and the health that a sound hero has no use for stay on the ground.
    EXPECT_EQ(RunData().Gold(), 200);
    EXPECT_THAT(PickUp::PickUps(), testing::ElementsAre(beyond, needless));
}

TEST_F(PickUps, TwoFlightsCreditOnceAndAReusedCopyStartsAfresh) {
    const Ref<PickUp> coin = Drop(PickUpId::Coin10, 8);
    Run(1);
    coin->PickUpFast(0.3f);
    // A second flight starts while the first is under way, and a third is asked for after the coin
    // was collected. The gold must still be 10.
    coin->OnPickUpByPlayer();
    Run(1);
    coin->PickUpFast(0.3f);
    Run(1);
    EXPECT_EQ(RunData().Gold(), 10);

    const Ref<PickUp> key = Drop(PickUpId::Key, 8);
    key->OnPickUpByPlayer();
    key->ReturnToPool();
    // The pool hands out the same key in the middle of its flight. The old flight must not drag it
    // away from its new place or list it twice.
    ASSERT_EQ(Drop(PickUpId::Key, 8), key);
    Run(1);
    EXPECT_EQ(key->Position(), Vector3(8, 0, 0));
    EXPECT_THAT(PickUp::PickUps(), testing::ElementsAre(key));
}

} // namespace
} // namespace game
