/*
 * Builds the states and steps from which the kinds of enemy put their attacks together. A kind
 * calls these from its `Initialize`, nests the steps into one command and hands that to `Attack`,
 * which wraps it in a state with a range, a cooldown and an animator flag. The steps are built
 * once and run again at every attack, so places that change are passed as delegates and not as
 * fixed points.
 */
#include "game/level/enemies/enemy_kind.h"

#include "game/behaviour/behaviour.h"
#include "game/level/enemy_generator.h"

namespace game {

namespace {

constexpr float BeamHeight = 0.5f;
constexpr float BeamLength = 10;
constexpr int BeamMaxHits = 99;
constexpr int BeamDamageFactor = 10; ///< On enemies, against what it does to the hero.
constexpr float SmashShake = 0.3f;

} // namespace

LineState EnemyKind::Stay(float rotationSpeed) {
    return StayState(this, rotationSpeed);
}

LineState EnemyKind::Chase(float minDistance, float ambushDistance) {
    return GoToPlayerState(this, GoToPlayerState::Unlimited, minDistance, ambushDistance);
}

LineState EnemyKind::Patrol() {
    // The points are fetched when the state is built. Without a generator it walks between the
    // world's origin and the place where it stood at that moment.
    const Ref<EnemyGenerator> generator = EnemyGenerator::Instance();
    return PatrolState(this, generator ? generator->SpawnPoints() : std::vector{Vector::Zero, Position()});
}

LineState EnemyKind::Attack(AnimatorId flag, float range, Delegates::GetFloat coolDown, LineCommand steps) {
    return DistanceCastState(std::move(steps), this, range, std::move(coolDown), flag);
}

LineCommand EnemyKind::HitFrame() const {
    return WaitEventCallback(_animationEvents);
}

LineCommand EnemyKind::EndEvent() const {
    return WaitEndCallback(_animationEvents);
}

LineCommand EnemyKind::AnimationEnd() const {
    return WaitEndCurrentAnimation(_animator);
}

LineCommand EnemyKind::Turning(LineCommand steps, float rotationSpeed) const {
    return WaitFirst(std::move(steps), RotateToPlayer(Object(), rotationSpeed, true));
}

LineCommand EnemyKind::HitHero() const {
    return AttackPlayer(_attackDamage, _enemyTypeId);
}

LineCommand EnemyKind::HitHeroNear(Delegates::GetVector point, float range) const {
    return ExecuteIfPlayerInRange(std::move(point), HitHero(), range);
}

LineCommand EnemyKind::HitHeroAhead(float range, float angle) const {
    return ExecuteIfPlayerInRange(PositionOf(Object()), ExecuteIfRotatedToPlayer(Object(), HitHero(), angle), range);
}

// Two separate casts, as the hero and the enemies take different damage. With the default
// `_attackDamage` of 10 the hero loses 10 and an enemy 10 * 10 = 100.
LineCommand EnemyKind::Beam() const {
    return ExecuteAll(ExecuteIfRaycastPlayer(Object(), HitHero()),
                      CastInRaycast(Object(), Vector::Up * BeamHeight,
                                    SetDamage(Constant(_attackDamage * BeamDamageFactor)), BeamMaxHits, BeamLength));
}

LineCommand EnemyKind::Smash(std::vector<LineCommand> windUp, const Delegates::GetVector& point, float range,
                             int damageToEnemies) {
    std::vector<LineCommand> steps = std::move(windUp);
    // The wind-up has to come first, since the steps run in line: the hit on the hero, the
    // explosion and the effect follow its last step, and the state then waits for the clip to end.
    steps.push_back(HitHeroNear(point, range));
    steps.push_back(Explosion(point, Constant(range), Constant(damageToEnemies), 1, this, SmashShake, true));
    steps.push_back(CreateEffect(EffectTypeId::BossHitTheGround, point));
    steps.push_back(AnimationEnd());
    return ExecuteInLine(std::move(steps));
}

void EnemyKind::HitHeroAt(Vector3 point, float range) const {
    HitHeroNear(Constant(point), range)->Execute();
}

void VictimKind::Bind(Fields& fields) {
    EnemyKind::Bind(fields);
    FIELDS(fields, _canBeVictim, _victimOnDeath);
}

// Call this last in `Initialize`. States are added lowest priority first, so death then outranks
// the kind's own states, and the victim state outranks death. Without a head there is no victim
// state, whatever `_canBeVictim` says.
void VictimKind::AddDeathAndVictim() {
    StateMachine.AddState(DeathState());
    if (_canBeVictim && _head)
        StateMachine.AddState(VictimState(this, _victimOnDeath));
}

} // namespace game
