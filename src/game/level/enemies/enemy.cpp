/*
 * Runs the life of a pooled enemy and keeps the shared list of those that are enabled. `OnWake`
 * prepares the copy and lets the kind fill its state machine through `Initialize`; `OnEnable` then
 * resets health, speed and states and joins the list, and `OnDisable` leaves it and ends what
 * still runs. Death comes from the health bar's event and does not take the enemy off the list, so
 * the searches test `IsDead` themselves. The attack and death states built here are virtual
 * defaults that a kind may replace.
 */
#include "game/level/enemies/enemy.h"

#include "engine/animation/animator.h"
#include "engine/navigation/navigation_agent.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "game/behaviour/behaviour.h"
#include "game/data/visual_data_manager.h"
#include "game/foundation/components/animation_events.h"
#include "game/hero/effects/particle_system_pool_object.h"
#include "game/hero/enemy_parts/body_collider.h"
#include "game/hero/enemy_parts/enemy_head.h"
#include "game/hero/enemy_parts/visibility_checker.h"
#include "game/hero/health/health_bar.h"

namespace game {
namespace {

constexpr float WalkingSpeed = 0.01f; // An animator at a higher speed than this is walking.
constexpr float EffectsOutliveDeathBy = 1;

Global<std::vector<Ref<Enemy>>> enemys;

/// The last child first.
std::vector<Ref<ParticleSystemPoolObject>> EffectsIn(const SceneObject& container) {
    // Gathered before it is used, so that an effect which leaves the container meanwhile cannot
    // upset the walk over the children.
    std::vector<Ref<ParticleSystemPoolObject>> effects;
    for (auto child = container.Children().rbegin(); child != container.Children().rend(); ++child)
        if (const auto effect = (*child)->GetComponent<ParticleSystemPoolObject>())
            effects.push_back(effect);
    return effects;
}

} // namespace

std::vector<Ref<Enemy>>& Enemy::Enemys() {
    return *enemys;
}

std::vector<Ref<Enemy>> Enemy::LivingWithin(Vector3 point, float range, int maxCount) {
    std::vector<Ref<Enemy>> found;
    // Squared lengths spare a root. The default range of `NearestLiving` overflows to infinity
    // when squared, so it lets every finite distance through.
    for (const Ref<Enemy>& enemy : Enemys())
        if (std::ssize(found) < maxCount && SquaredDistance(enemy->Position(), point) <= range * range &&
            !enemy->IsDead())
            found.push_back(enemy);
    return found;
}

Ref<Enemy> Enemy::NearestLiving(Vector3 point, float range) {
    const std::vector<Ref<Enemy>> living = LivingWithin(point, range);
    const auto nearest = std::ranges::min_element(
        living, {}, [&](const Ref<Enemy>& enemy) { return SquaredDistance(enemy->Position(), point); });
    return nearest == living.end() ? nullptr : *nearest;
}

Ref<Enemy> Enemy::Of(const engine::Collider& collider) {
    const Ref<BodyCollider> body = collider.GetComponent<BodyCollider>();
    return body ? body->Enemy() : nullptr;
}

void Enemy::Bind(Fields& fields) {
    FIELDS(fields, _enemyTypeId, _speed, _randomSpeed, _attackCoolDown, _attackRange, _attackDamage, _hp, _pickUps);
    FIELDS(fields, _animationEvents, _head, _healthBar, _animator, _collider, _agent, _meshRenderer, _visibilityChecker,
           _model);
}

void Enemy::OnWake() {
    if (!_collider) {
        Log::Error("No Collider on {0}", Object().Name());
        return SetEnabled(false);
    }
    _collider->SetEnemy(this);
    _effectsContainer = _collider->Object();
    // Drawn once for the copy and kept through its lives. With the defaults it lies between 1.3 -
    // 0.8 = 0.5 and 1.3 + 0.8 = 2.1 metres a second.
    _zombieSpeed = _speed + Random::Range(-_randomSpeed, _randomSpeed);
    if (_head)
        _head->OnZombieAwake();
    Initialize();
}

void Enemy::OnEnable() {
    ++_spawnIndex;
    _animator->SetFloat(RandomHash, Random::Value());
    _healthBar->SetHealth(_hp);
    Listen(_healthBar->EventDeath, &Enemy::OnDeath);
    SetSpeedMultiplier(1);
    StateMachine.ClearUrgentStates();
    StateMachine.ClearCurrentState();
    Enemys().emplace_back(this);

    _model->SetLocalPosition(Vector::Zero);
    if (_head)
        _head->OnZombieEnable();
    if (Asset<Mesh> mesh = Visuals().EnemyMesh(_enemyTypeId); mesh && _meshRenderer)
        _meshRenderer->SetMesh(std::move(mesh));
}

void Enemy::OnFrame() {
    _caster.Execute();
    // A cast may have just sent this enemy back to its pool, and then its states must not tick.
    if (IsRunning())
        StateMachine.Tick();
}

void Enemy::OnDisable() {
    if (_isDestroyed)
        return;
    RemoveFirst(Enemys(), this);
    for (const Ref<ParticleSystemPoolObject>& effect : EffectsIn(*_effectsContainer))
        effect->ReturnToPool();
    // The state gets its `OnExit` here because `OnEnable` only clears the machine for the next
    // life.
    if (const LineState state = StateMachine.CurrentState())
        state->OnExit();
    _caster.Clear();
}

void Enemy::OnDeath() {
    // Drops the urgent states set before the death; `SetUrgentState` takes no new ones once
    // `IsDead` holds.
    StateMachine.ClearUrgentStates();
    ++_deathIndex;
    for (const Ref<ParticleSystemPoolObject>& effect : EffectsIn(*_effectsContainer))
        effect->Stop(EffectsOutliveDeathBy);
}

bool Enemy::IsDead() const {
    return _healthBar->IsDead();
}

bool Enemy::IsVisible() const {
    return _visibilityChecker->IsVisible();
}

bool Enemy::IsFallState() const {
    return _animator->GetBool(FallStateHash);
}

Ref<engine::Collider> Enemy::Collider() const {
    return _collider ? _collider->Collider() : nullptr;
}

void Enemy::SetSpeedMultiplier(float multiplier) {
    _speedMultiplier = multiplier;
    // Only an enemy that is already walking gets the new animator speed, so one that stands does
    // not start to walk on the spot. `Speed()` goes through the virtual `SpeedMultiplier()`, so a
    // kind that overrides it has its own answer used here.
    if (_animator && _animator->GetFloat(SpeedConst) > WalkingSpeed)
        _animator->SetFloat(SpeedConst, Speed());
    if (_agent)
        _agent->SetSpeed(Speed());
}

void Enemy::SetUrgentState(LineState state) {
    if (!IsDead() && !Contains(_immunities, ClassOf(*state)))
        StateMachine.SetUrgentState(std::move(state));
}

// The hit waits for the clip's event and tests the distance only then, so the hero can still step
// out of reach. With the defaults the attack starts within 1.5 metres and lands within 1.5 + 2 =
// 3.5. The cooldown is a lambda, so it reads the field at each call.
LineState Enemy::MeleeAttackState() {
    // clang-format off
    ExecuteInLine strike(
        HeadAttackEffect(),
        PlaySoundCommand(SoundType::EnemyCastAttack),
        WaitEventCallback(_animationEvents),
        AttackCommand(),
        WaitEndCurrentAnimation(_animator));
    // clang-format on
    return DistanceCastState(
        WaitFirst(std::move(strike), RotateToPlayer(Object(), RotationSpeed, true)), this, _attackRange,
        [this] { return _attackCoolDown; }, AttackHash);
}

LineState Enemy::DeathState() {
    return ZombieDeathState(this);
}

LineCommand Enemy::AttackCommand() {
    return ExecuteIfPlayerInRange(PositionOf(Object()), AttackPlayer(_attackDamage, _enemyTypeId),
                                  _attackRange + AttackHitDistance);
}

LineCommand Enemy::HeadAttackEffect() const {
    return _head ? LineCommand(_head->OnAttackEffect()) : EmptyCommand();
}

} // namespace game
