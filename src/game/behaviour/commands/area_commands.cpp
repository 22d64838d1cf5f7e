/*
 * Finds the enemies in a circle, sector or beam and gives each one a cast of its own through its
 * caster. Centres and ranges that come as delegates are read when the command executes, so they
 * follow a moving source. Where a blow needs a delay, the wait is wrapped into the cast given to
 * the enemy, and the command itself does not wait. Stored casts are copied for each enemy, so that
 * no two enemies run the same object.
 */
#include "game/behaviour/commands/area_commands.h"

#include "engine/physics/physics.h"
#include "game/behaviour/casts/cast_combinators.h"
#include "game/behaviour/casts/damage_casts.h"
#include "game/behaviour/casts/status_casts.h"
#include "game/behaviour/commands/effect_commands.h"
#include "game/data/visual_data_manager.h"
#include "game/foundation/events/combat_events.h"
#include "game/foundation/extensions.h"
#include "game/hero/player_controller.h"
#include "game/level/enemies/enemy.h"

namespace game {
namespace {

constexpr float BlastDamageDelay = 0.4f;
constexpr float LeastShake = 0.1f;
constexpr float StunDamageDelay = 0.3f;
constexpr float CloseRange = 2; // A sector widens to this half circle.
constexpr float CloseAngle = 90;
constexpr float BlowHeight = 1.5f;
constexpr int MaxBowledOver = 10;

// Sweeps a box one unit wide and returns the enemies it meets. The limit goes to the sweep and so
// applies to hits; those that belong to no enemy are dropped afterwards. Whether an enemy is alive
// is not checked here.
std::vector<Ref<Enemy>> EnemiesInBeam(Vector3 from, Vector3 direction, float length, int maxCount) {
    constexpr float HalfWidth = 0.5f;
    std::vector<Ref<Enemy>> enemies;
    for (const CastHit& hit :
         Physics::CastBox(from, Vector3(HalfWidth), direction, length, Visuals().EnemyLayerMask, maxCount))
        if (const Ref<Enemy> enemy = Enemy::Of(*hit.Collider))
            enemies.push_back(enemy);
    return enemies;
}

} // namespace

bool Explosion::Execute() {
    const float radius = _radius();
    const Vector3 center = _position();
    std::vector<Ref<Enemy>> targets = Enemy::LivingWithin(center, radius);
    std::ranges::reverse(targets);
    for (const Ref<Enemy>& enemy : targets) {
        // With no spared enemy the pointer is null and matches none.
        if (enemy.Get() == _enemy.Get())
            continue;
        // The closer to the centre, the harder the push. With radius 5 and force 2, an enemy at
        // distance 2 gets (5 - 2 + 1) * 2 = 8. The added 1 still leaves a push of 2 at the very
        // edge.
        const float push = (radius - Distance(enemy->Position(), center) + 1) * _force;
        enemy->SetUrgentState(MakeFall(_isPushAll, enemy, center, push, Flytime));
        // The fall starts now and the damage follows 0.4 seconds later, inside the Flytime of 0.5.
        enemy->Caster().Cast(CastWithDelay(SetDamage(_damage, DamageType::Explosion), BlastDamageDelay));
    }
    if (_shake > LeastShake)
        Broadcast(EventExplosion{.Magnitude = _shake, .Duration = 1});
    return true;
}

// Callable only on a temporary, so it can be chained to the constructor; the command is moved out
// and not copied.
CastInRange CastInRange::SetCount(int count) && {
    _count = count;
    return std::move(*this);
}

bool CastInRange::Execute() {
    const Vector3 center = _position();
    std::vector<Ref<Enemy>> enemies = Enemy::LivingWithin(center, _range);
    // Sorting must come before the cut below, or the limit would not keep the nearest. Enemies at
    // equal distance keep the order in which they were found.
    std::ranges::stable_sort(enemies, {},
                             [&](const Ref<Enemy>& enemy) { return SquaredDistance(enemy->Position(), center); });
    // The clamp turns a negative count into 0 and stops resize from adding null entries when fewer
    // enemies are found than allowed.
    enemies.resize(Clamp(_count, 0, static_cast<int>(enemies.size())));
    for (const Ref<Enemy>& enemy : enemies)
        for (const CopyableCast& command : _commands)
            enemy->Caster().Cast(command->Copy());
    return true;
}

bool CastInRaycast::Execute() {
    for (const Ref<Enemy>& enemy :
         EnemiesInBeam(_transform->Position() + _indent, _transform->Forward(), _maxDistance, _maxCount))
        if (enemy->Transform() != _transform)
            enemy->Caster().Cast(_command->Copy());
    return true;
}

bool CastAroundPlayer::Execute() {
    for (const Ref<Enemy>& enemy : Enemy::LivingWithin(PlayerController::Instance()->Position(), _range(), _maxCount))
        enemy->Caster().Cast(_command->Copy());
    return true;
}

bool CastInSectorAroundPlayer::Execute() {
    using namespace TransformExtensions;
    SceneObject& hero = PlayerController::Instance()->Object();
    // With an angle of 30, an enemy 60 degrees off the facing is reached at distance 1.5 but not
    // at 3. The close half circle cannot reach beyond _range().
    for (const Ref<Enemy>& enemy : Enemy::LivingWithin(hero.Position(), _range())) {
        const Vector3 position = enemy->Position();
        if (InSector(hero, position, _angle) ||
            (InRange(hero, position, CloseRange) && InSector(hero, position, CloseAngle)))
            enemy->Caster().Cast(_command->Copy());
    }
    return true;
}

StunInRange::StunInRange(const Delegates::GetVector& position, float range, float duration, Delegates::GetInt damage,
                         int count, StunState::StunType stunType, DamageType damageType)
    : _cast(CreateEffect(stunType == StunState::StunType::Electric ? EffectTypeId::ElectricExplosion
                                                                   : EffectTypeId::FlashBangExplosion,
                         position),
            PlaySoundCommand(SoundType::ExplosionSmall),
            CastInRange(position, range,
                        {SetStunState(duration, stunType),
                         CastWithDelay(SetDamage(std::move(damage), damageType), StunDamageDelay)})
                .SetCount(count)) {}

void PushEnemiesBehind(const IZombie& struck, Vector3 from, Vector3 hitPoint, float range, float flyTime) {
    const Vector3 blow = struck.Transform()->Position() - hitPoint;
    for (const Ref<Enemy>& enemy : EnemiesInBeam(from + Vector::Up * BlowHeight, blow, range, MaxBowledOver)) {
        // Half the distance from the hit point counts as used up. With range 4 and flyTime 0.5, an
        // enemy at distance 4 spends 2: it falls after 0.25 seconds, is thrown 2 and flies for
        // 0.25, so delay and flight add up to flyTime.
        const float spent = Distance(enemy->Position(), hitPoint) / 2;
        if (enemy.Get() == &struck || enemy->IsDead() || spent > range)
            continue;
        const float delay = spent / range * flyTime;
        // The fall's origin is set one blow behind the enemy, so it is thrown along the blow and
        // not straight away from the hit point.
        enemy->Caster().Cast(CastWithDelay(
            SetUrgentState(FallNoImmunity(enemy, enemy->Position() - blow, range - spent, flyTime - delay)), delay));
    }
}

} // namespace game
