/*
 * Picks the way to walk for one turn of the bot. The surroundings are first gathered into a
 * `Field` of threats, hazards and one lure, and then standing still and a ring of directions are
 * scored against that same snapshot. A score weighs progress towards the lure against danger along
 * the step, with room to flee and steadiness added on top. Nothing is remembered here between
 * turns; the caller passes the last heading back in.
 */
#include "drive/bot/footwork.h"

#include "drive/bot/route.h"
#include "drive/bot/sight.h"
#include "drive/commands.h"
#include "engine/navigation/navigation_agent.h"
#include "game/hero/effects/particle_system_pool_object.h"
#include "game/hero/guns/shooter.h"
#include "game/hero/pickups/pick_up.h"
#include "game/hero/player_controller.h"
#include "game/level/enemies/enemy.h"

namespace drive {

using namespace game;

namespace {

constexpr int Directions = 16;
constexpr float LookAhead = 0.5f; ///< Seconds.

// Metres.
constexpr float Horizon = 12; ///< Enemies further off are no threat.
// Room is measured no further than this, which caps its part in a score at 6 * 0.12 * 6 = 4.32.
constexpr float EnoughRoom = 6;
constexpr float Comfort = 4.5f;      ///< From an enemy, at which it starts to matter.
constexpr float LeastComfort = 3;    ///< The same with a gun of short range,
constexpr float MeleeComfort = 1.6f; ///< and with a weapon that must be close.
constexpr float UsualRadius = 0.45f; ///< A broader enemy reaches further.
constexpr float BulkReach = 3;       ///< For each metre of radius beyond that.
constexpr float HazardRadius = 3;
constexpr float StandingRadius = 1; ///< This near to a lure, it has arrived.

constexpr float ChargeSpeed = 5; ///< Metres a second. Whoever is faster runs in a straight line.

// What each consideration is worth.
constexpr float DangerWeight = 10;
constexpr float HazardWeight = 2; ///< In enemies that are upon the hero.
constexpr float RoomWeight = 0.12f;
constexpr float MaxPressure = 6;
constexpr float LureWeight = 1;
constexpr float SteadinessWeight = 0.15f;

// How much nearer than it is a lure seems.
constexpr float ErrandAppeal = 4;
constexpr float VictimAppeal = 2;
constexpr float PickUpAppeal = 1;
// Below 1, so an enemy seems further off than it is: at 7 metres it costs as much as a plain
// pickup at 10.
constexpr float QuarryAppeal = 0.7f;
constexpr float VideoAppeal = 8;

constexpr std::string_view Errands[] = {"LootBox", "CreateTurretZone", "PickUpKey", "PickUpBox"};
/// What hurts or slows.
constexpr std::string_view Hazards[] = {"FireTrap", "SpiderWeb"};
/// What asks for a video. The bonus box shows nothing while it is away.
constexpr std::string_view VideoBoxes[] = {"AdsLootBox", "AdsBonusLootBox"};

bool IsOffering(Component& box) {
    // Only the bonus box has its content looked up. The other kind, or a box without content,
    // counts as offering.
    const Ref<SceneObject> content =
        Classes::NameOf(typeid(box)) == "AdsBonusLootBox" ? ObjectInField(box, "_content") : nullptr;
    return !content || content->IsActiveInHierarchy();
}

// `Comfort` is the distance at which this enemy starts to count, with its bulk already added.
struct Threat {
    Vector3 Position;
    float Speed = 0;
    float Comfort = 0;
};

struct Field {
    Vector3 Position;
    std::vector<Threat> Threats;
    std::vector<Vector3> Hazards;
    std::optional<Vector3> Lure; ///< The next point on the way to where it would like to be.
};

// The lowest distance divided by appeal wins, so a loot box 8 metres away (8 / 4 = 2) beats a
// coin-like pickup at 3 metres (3 / 1 = 3). What comes back is the next point on the route there,
// not the thing itself, so that the hero goes round walls.
std::optional<Vector3> FindLure(const PlayerController& hero, const Sight& sight, bool seeksVideo) {
    std::optional<Vector3> best;
    float bestCost = std::numeric_limits<float>::max();
    const auto consider = [&](const Component& thing, float appeal) {
        if (const float cost = Distance(thing.Position(), hero.Position()) / appeal; cost < bestCost) {
            best = thing.Position();
            bestCost = cost;
        }
    };
    for (const std::string_view errand : Errands)
        for (const Ref<Component>& thing : sight.All(errand))
            consider(*thing, ErrandAppeal);
    for (const std::string_view box : VideoBoxes)
        for (const Ref<Component>& thing : sight.All(box))
            if (seeksVideo && IsOffering(*thing))
                consider(*thing, VideoAppeal);
    for (const Ref<PickUp>& pickUp : PickUp::PickUps())
        if (pickUp && pickUp->IsCanPickUp())
            consider(*pickUp, pickUp->TypeId == PickUpId::Health ? ErrandAppeal : PickUpAppeal);
    for (const Ref<Enemy>& enemy : Enemy::Enemys())
        if (enemy->IsVictim())
            consider(*enemy, VictimAppeal);

    const Ref<Enemy> quarry = Enemy::NearestLiving(hero.Position());
    // An enemy draws the hero only while there is no target or it is out of range. Once it can be
    // shot at, there is no reason to close in.
    if (quarry &&
        (!hero.Shooter()->Target() || Distance(quarry->Position(), hero.Position()) > hero.Shooter()->Range()))
        consider(*quarry, QuarryAppeal);
    return best ? Waypoint(*hero.GetComponent<NavigationAgent>(), *best) : std::nullopt;
}

Field Survey(const PlayerController& hero, const Sight& sight, bool seeksVideo) {
    Field field;
    field.Position = hero.Position();
    field.Lure = FindLure(hero, sight, seeksVideo);

    const Shooter& shooter = *hero.Shooter();
    const bool isCloseFighter = shooter.IsMelee() && !shooter.IsReloading();
    // A range of 5 gives 3.5 metres, a range of 10 is held to 4.5 and a range of 2 raised to 3. A
    // melee fighter that is reloading falls under this rule too, and so backs off meanwhile.
    const float comfort = isCloseFighter ? MeleeComfort : Clamp(shooter.Range() * 0.7f, LeastComfort, Comfort);
    for (const Ref<Enemy>& enemy : Enemy::LivingWithin(field.Position, Horizon)) {
        const NavigationAgent& agent = *enemy->Agent();
        // A radius of 0.95 adds (0.95 - 0.45) * 3 = 1.5 metres. A close fighter ignores bulk, or
        // it would shy away from what it has to reach.
        const float bulk = isCloseFighter ? 0 : std::max(agent.Radius() - UsualRadius, 0.0f) * BulkReach;
        field.Threats.push_back({enemy->Position(), enemy->Speed(), comfort + bulk});
        // Marks where a charge will pass in half a second and in a whole one: at 8 metres a
        // second, 4 and 8 metres ahead of the enemy. This makes stepping aside score better than
        // running on in its path.
        if (agent.Speed() > ChargeSpeed)
            for (const float seconds : {LookAhead, 2 * LookAhead})
                field.Hazards.push_back(enemy->Position() + enemy->Object().Forward() * agent.Speed() * seconds);
    }

    for (const std::string_view hazard : Hazards)
        for (const Ref<Component>& thing : sight.All(hazard))
            field.Hazards.push_back(thing->Position());
    // Unless a video is wanted, the boxes are kept away from like traps, so that the hero does not
    // fill a zone by chance.
    for (const std::string_view box : VideoBoxes)
        for (const Ref<Component>& thing : sight.All(box))
            if (!seeksVideo)
                field.Hazards.push_back(thing->Position());
    for (const Ref<Component>& effect : sight.All("ParticleSystemPoolObject"))
        if (static_cast<const ParticleSystemPoolObject&>(*effect).TypeId() == EffectTypeId::DangerZone)
            field.Hazards.push_back(effect->Position());
    return field;
}

/// Of being at the point in that many seconds.
float Danger(const Field& field, Vector3 point, float seconds) {
    float danger = 0;
    for (const Threat& threat : field.Threats) {
        // Assumes the enemy heads straight for the point the whole time. From 4 metres at speed 2,
        // half a second leaves a gap of 3; with a comfort of 4.5 the closeness is 1/3 and the
        // danger 0.11. The gap can go below 0, which raises closeness above 1.
        const float gap = Distance(threat.Position, point) - threat.Speed * seconds;
        const float closeness = std::max(1 - gap / threat.Comfort, 0.0f);
        // Squared, so one enemy very near weighs more than several at the edge of comfort.
        danger += closeness * closeness;
    }
    for (const Vector3& hazard : field.Hazards)
        danger += HazardWeight * std::max(1 - Distance(hazard, point) / HazardRadius, 0.0f);
    return danger;
}

float Worth(const Field& field, Vector3 step) {
    // The midpoint is judged too, so a step that crosses a hazard and ends beyond it still pays
    // for it. A zero step puts both points on the hero and gives the value of standing still.
    const Vector3 halfway = field.Position + step / 2.0f;
    const Vector3 end = field.Position + step;
    // Reads `Lure` unchecked, so it may be called only when there is one, as the condition below
    // ensures. Within `StandingRadius` the distance stays at 1, and coming closer earns nothing
    // more.
    const auto remoteness = [&](Vector3 point) { return std::max(Distance(point, *field.Lure), StandingRadius); };
    // The nearer of the two points counts, so overshooting the lure does not cancel the gain.
    const float gain = field.Lure ? remoteness(field.Position) - std::min(remoteness(halfway), remoteness(end)) : 0;
    return gain * LureWeight - (Danger(field, halfway, LookAhead / 2) + Danger(field, end, LookAhead)) * DangerWeight;
}

} // namespace

Vector3 ChooseHeading(const PlayerController& hero, const Sight& sight, Vector3 heading, bool seeksVideo) {
    const NavigationAgent& agent = *hero.GetComponent<NavigationAgent>();
    const Field field = Survey(hero, sight, seeksVideo);
    const float reach = PlayerController::RunLength(PlayerParameterId::Speed) * LookAhead;
    // Room to run on matters only while something is chasing.
    const float pressure = std::min(Danger(field, field.Position, LookAhead) * DangerWeight, MaxPressure);

    Vector3 best = Vector::Zero;
    // Standing gets the full steadiness bonus, so a direction must be clearly better before the
    // hero sets off, which curbs dithering.
    float bestWorth = Worth(field, Vector::Zero) + SteadinessWeight;
    for (int i = 0; i < Directions; ++i) {
        const Vector3 direction = Euler(0, 360.0f * static_cast<float>(i) / Directions, 0) * Vector::Forward;
        const float room = Room(agent, direction, EnoughRoom);
        // The step is cut short at a wall, so the hero is not credited with ground it cannot
        // cover. Turning right back costs 0.15 of steadiness, keeping on earns as much, and after
        // a stop the heading is zero and favours no side.
        const float worth = Worth(field, direction * std::min(reach, room)) + room * RoomWeight * pressure +
                            Dot(direction, heading) * SteadinessWeight;
        if (room > 0 && worth > bestWorth) {
            best = direction;
            bestWorth = worth;
        }
    }
    // Still zero if no open direction beat standing, which tells the caller to stay put.
    return best;
}

} // namespace drive
