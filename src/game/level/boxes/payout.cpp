/*
 * Draws one list at random and throws its pick-ups one after another, each on a short arc that
 * ends with a coin sound.
 */
#include "game/level/boxes/payout.h"

#include "game/behaviour/commands/unit_commands.h"
#include "game/foundation/extensions.h"
#include "game/foundation/sound/sound_manager.h"
#include "game/hero/pickups/pick_up.h"
#include "game/level/enemy_generator.h"

namespace game {
namespace {

constexpr float Spread = 1; ///< Metres to each side.
constexpr float ArcHeight = 1;
constexpr float FlightTime = 0.3f;

void Create(PickUpId id, Vector3 target, Vector3 start) {
    const Ref<PickUp> pickUp = EnemyGenerator::Instance()->CreatePickUp(id, start);
    if (!pickUp)
        return;
    TossPickUp(pickUp->Object(), target, target.y + ArcHeight, FlightTime);
    Tweens::Delayed(FlightTime, {pickUp, [] { SoundManager::PlaySound(SoundType::Coin); }}).SetId(pickUp->Object());
}

} // namespace

std::vector<PickUpId> DrawPayout(const std::vector<ListOfPickUps>& lists) {
    return lists.empty() ? std::vector<PickUpId>() : ArrayExtensions::Random(lists).PickUps;
}

// Takes the list by value, as the routine lives on after the call and its caller may drop or
// refill its own.
Routine ThrowPayout(std::vector<PickUpId> pickUps, Ref<SceneObject> box, float height, float distance) {
    const Vector3 position = box->Position();
    for (const PickUpId id : pickUps) {
        const Vector3 scatter{Random::Range(-Spread, Spread), 0, Random::Range(-Spread, Spread)};
        // With the box at the origin facing +z and a distance of 1.5, x lands in -1 to 1 and z in
        // 0.5 to 2.5.
        Create(id, position + box->Forward() * distance + scatter, position + Vector::Up * height);
        co_await NextFrame();
    }
}

} // namespace game
