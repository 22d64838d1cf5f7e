/*
 * Lists the states of the kinds that fight at close quarters, lowest priority first, so the order
 * in each `Initialize` decides which of two ready attacks is used. `SimpleEnemy` builds its list
 * through the virtual `MeleeAttackState` and `DeathState`, and two of the kinds change only those
 * and keep its order. The others write a list of their own and close it with `AddDeathAndVictim`.
 */
#include "game/level/enemies/melee_kinds.h"

#include "game/behaviour/behaviour.h"
#include "game/hero/enemy_parts/body_collider.h"
#include "game/hero/health/health_bar.h"

namespace game {

REGISTER_CLASS(SimpleEnemy);
REGISTER_CLASS(ShieldEnemy);
REGISTER_CLASS(ZombieExplosible);
REGISTER_CLASS(ZombieFat);
REGISTER_CLASS(Jumper);
REGISTER_CLASS(Rugby);

namespace {

constexpr float ScreamRange = 10;
constexpr float SelfDestructionDelay = 0.2f;
constexpr float PoundReach = 1.5f;

} // namespace

void SimpleEnemy::Initialize() {
    StateMachine.AddStates({Chase(), MeleeAttackState(), Patrol()});
    AddDeathAndVictim();
}

void ShieldEnemy::Bind(Fields& fields) {
    VictimKind::Bind(fields);
    FIELDS(fields, _screamCooldown);
}

void ShieldEnemy::Initialize() {
    const LineState scream = Attack(ScreamHash, ScreamRange, Constant(_screamCooldown),
                                    ExecuteInLine(HeadAttackEffect(), PlaySoundCommand(SoundType::EnemyCastAttack),
                                                  WaitEndCurrentAnimationFromStart(_animator)));
    // The scream stands above the melee attack, so when both are ready the scream goes first. It
    // holds no hit, and costs the hero nothing but the time.
    StateMachine.AddStates({Chase(0, 0), MeleeAttackState(), scream, Patrol()});
    AddDeathAndVictim();
}

void ZombieExplosible::Bind(Fields& fields) {
    SimpleEnemy::Bind(fields);
    FIELDS(fields, _explosionDamage, _explosionDamageToPlayer, _explosionRange, _delay);
}

LineState ZombieExplosible::MeleeAttackState() {
    // Damage of the full `MaxHp` kills it however much health is left. The explosion itself
    // belongs to `DeathState`, so being shot sets it off too. With the defaults it comes 0.2 + 0.5
    // = 0.7 seconds after the attack begins, at the earliest.
    const auto blowUp = [this] { _healthBar->MakeDamage(_healthBar->MaxHp(), DamageType::Explosion); };
    return Attack(AttackHash, _attackRange, Constant(_attackCoolDown),
                  ExecuteInLine(Wait(SelfDestructionDelay), CallAction({this, blowUp})));
}

LineState ZombieExplosible::DeathState() {
    return DeathExplosionState(this, _explosionDamage, _explosionDamageToPlayer, _explosionRange, _delay);
}

void ZombieFat::Bind(Fields& fields) {
    SimpleEnemy::Bind(fields);
    FIELDS(fields, _splashRange, _jumpDamageToEnemies);
}

void ZombieFat::Initialize() {
    // Once is enough for all its lives, since `OnEnable` does not clear the immunities.
    AddImmunities<HitState, StunState, FallDown>();
    SimpleEnemy::Initialize();
}

LineState ZombieFat::MeleeAttackState() {
    // The blow is centred ahead of the body. With a splash of 2 metres it reaches 1.5 + 2 = 3.5
    // metres forward and 0.5 behind.
    const auto ahead = [this] { return Position() + Object().Forward() * PoundReach; };
    return Attack(AttackHash, _attackRange, Constant(_attackCoolDown),
                  Smash({Turning(HitFrame())}, ahead, _splashRange, _jumpDamageToEnemies));
}

LineState ZombieFat::DeathState() {
    return ZombieDeathState(this, CreateEffect(EffectTypeId::ToxicPool, PositionOf(_collider->Object())));
}

void Jumper::Bind(Fields& fields) {
    VictimKind::Bind(fields);
    FIELDS(fields, _splashRange, _distance, _jumpCooldown, _rotationSpeed, _jumpDamageToEnemies, _jumpDuration);
}

void Jumper::Initialize() {
    // Both attacks turn until the hit frame, then run `flight`, then smash where the enemy stands
    // by that time. For the slam, `flight` is only the wait for the clip's event; for the jump it
    // is the leap itself.
    const auto smashAfter = [this](LineCommand flight) {
        return Smash({Turning(HitFrame(), _rotationSpeed), std::move(flight)}, PositionOf(Object()), _splashRange,
                     _jumpDamageToEnemies);
    };
    const LineState slam = Attack(CastHash, _attackRange, Constant(_attackCoolDown), smashAfter(EndEvent()));
    const LineState jump =
        Attack(AttackHash, _distance, Constant(_jumpCooldown), smashAfter(JumpToPlayerPosition(this, _jumpDuration)));
    // The jump outranks the slam, so a hero at arm's length is slammed only while the jump is
    // cooling down.
    StateMachine.AddStates({Chase(), slam, jump});
    AddDeathAndVictim();
}

void Rugby::Bind(Fields& fields) {
    VictimKind::Bind(fields);
    FIELDS(fields, _damageToZombies, _runSpeed, _runTime, _runCoolDown);
}

void Rugby::Initialize() {
    AddImmunities<HitState, StunState>();
    // A full run covers 5 * 4 = 20 metres with the defaults. `SlowImmune` holds the multiplier at
    // 1, so casts do not change the walking speed either.
    const LineState charge =
        RunLineAttackState(this, HeadAttackEffect(), HitHero(), _runCoolDown, _runTime, _runSpeed, _damageToZombies);
    StateMachine.AddStates({Stay(), Chase(0, 0), MeleeAttackState(), charge});
    AddDeathAndVictim();
}

} // namespace game
