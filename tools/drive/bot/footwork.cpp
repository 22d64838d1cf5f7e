#include "drive/bot/footwork.h"

#include "engine/navigation/navigation_agent.h"
#include "game/hero/guns/shooter.h"
#include "game/hero/pickups/pick_up.h"
#include "game/hero/player_controller.h"
#include "game/level/enemies/enemy.h"

namespace drive {

using namespace game;

namespace {

constexpr int Directions = 16;
constexpr float LookAhead = 0.5f; ///< Seconds.
constexpr float Stride = 0.75f;   ///< Metres between the points at which the ground is tested.
constexpr int StridesOfRoom = 8;
constexpr float Comfort = 4.5f;      ///< Metres from an enemy at which it starts to matter.
constexpr float MeleeComfort = 1.6f; ///< The same with a weapon that must be close.

// What each consideration is worth.
constexpr float DangerWeight = 10;
constexpr float RoomWeight = 0.12f;
constexpr float LureWeight = 1;
constexpr float SteadinessWeight = 0.15f;

struct Field {
    Vector3 Position;
    float Comfort = 0;
    std::vector<Ref<Enemy>> Enemies;
    std::optional<Vector3> Lure; ///< Where it would like to be.
};

/// The nearest pick-up or fallen victim; failing that, an enemy that is out of range.
std::optional<Vector3> FindLure(const PlayerController& hero) {
    const Vector3 position = hero.Position();
    std::optional<Vector3> nearest;
    const auto consider = [&](Vector3 point) {
        if (!nearest || SquaredDistance(point, position) < SquaredDistance(*nearest, position))
            nearest = point;
    };
    for (const Ref<PickUp>& pickUp : PickUp::PickUps())
        if (pickUp && pickUp->IsCanPickUp())
            consider(pickUp->Position());
    for (const Ref<Enemy>& enemy : Enemy::Enemys())
        if (enemy->IsVictim())
            consider(enemy->Position());

    const Ref<Enemy> enemy = Enemy::NearestLiving(position);
    if (enemy && (!hero.Shooter()->Target() || Distance(enemy->Position(), position) > hero.Shooter()->Range()))
        consider(enemy->Position());
    return nearest;
}

/// Metres that can be walked in that direction, as far as it matters.
float Room(const NavigationAgent& agent, Vector3 from, Vector3 direction) {
    int strides = 0;
    while (strides < StridesOfRoom && agent.CanReach(from + direction * (Stride * static_cast<float>(strides + 1))))
        ++strides;
    return Stride * static_cast<float>(strides);
}

float Danger(const Field& field, Vector3 point, float seconds) {
    float danger = 0;
    for (const Ref<Enemy>& enemy : field.Enemies) {
        const float gap = Distance(enemy->Position(), point) - enemy->Speed() * seconds;
        const float closeness = std::max(1 - gap / field.Comfort, 0.0f);
        danger += closeness * closeness;
    }
    return danger;
}

float Worth(const Field& field, Vector3 step, float room) {
    const Vector3 end = field.Position + step;
    const float danger = Danger(field, field.Position + step / 2.0f, LookAhead / 2) + Danger(field, end, LookAhead);
    const float gain = field.Lure ? Distance(field.Position, *field.Lure) - Distance(end, *field.Lure) : 0;
    // Room to run on matters only while something is chasing.
    const float pressure = std::min(Danger(field, field.Position, LookAhead) * DangerWeight, 6.0f);
    return gain * LureWeight - danger * DangerWeight + room * RoomWeight * pressure;
}

} // namespace

Vector3 ChooseHeading(const PlayerController& hero, Vector3 heading) {
    const Ref<NavigationAgent> agent = hero.GetComponent<NavigationAgent>();
    const bool isCloseFighter = hero.Shooter()->IsMelee() && !hero.Shooter()->IsReloading();
    const float comfort = isCloseFighter ? MeleeComfort : Clamp(hero.Shooter()->Range() * 0.7f, 3, Comfort);
    const Field field{hero.Position(), comfort, Enemy::LivingWithin(hero.Position(), 3 * Comfort), FindLure(hero)};
    const float reach = PlayerController::RunLength(PlayerParameterId::Speed) * LookAhead;

    Vector3 best = Vector::Zero;
    float bestWorth = Worth(field, Vector::Zero, 0) + SteadinessWeight;
    for (int i = 0; i < Directions; ++i) {
        const Vector3 direction = Euler(0, 360.0f * static_cast<float>(i) / Directions, 0) * Vector::Forward;
        const float room = Room(*agent, field.Position, direction);
        const float worth =
            Worth(field, direction * std::min(reach, room), room) + Dot(direction, heading) * SteadinessWeight;
        if (room > 0 && worth > bestWorth) {
            best = direction;
            bestWorth = worth;
        }
    }
    return best;
}

} // namespace drive
