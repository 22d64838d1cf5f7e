#pragma once

#include "game/behaviour/enemy_parameters.h"
#include "game/behaviour/line_state_machine.h"
#include "game/foundation/pool.h"
#include "game/level/enemies/caster.h"

namespace engine {
class MeshRenderer;
}

namespace game {

class AnimationEvents;
class BodyCollider;
class VisibilityChecker;

/// The base of every enemy and boss. A pooled copy builds its states once, in `Initialize`, and keeps them through all
/// its lives. In each frame it runs first its casts and then its state machine.
class Enemy : public game::Pooled, public IZombie, public EnemyParameters {
public:
    static constexpr float AttackHitDistance = 2; ///< How far beyond its range the melee hit still lands.
    static constexpr float RotationSpeed = 360;   ///< Degrees a second, during the melee attack.

    /// The enabled enemies, oldest first. The dead stay until they go back to the pool, so walk a copy where one may.
    static std::vector<Ref<Enemy>>& Enemys();
    /// The oldest `maxCount` living ones within `range` of the point.
    static std::vector<Ref<Enemy>> LivingWithin(Vector3 point, float range,
                                                int maxCount = std::numeric_limits<int>::max());
    /// Of two that are as near, the older. Empty if none lives within `range`.
    static Ref<Enemy> NearestLiving(Vector3 point, float range = std::numeric_limits<float>::max());
    /// The enemy whose hit box that is, if any.
    static Ref<Enemy> Of(const engine::Collider& collider);

    void Bind(Fields& fields) override;

    bool IsDead() const;
    /// How often this pooled copy has been handed out.
    int SpawnIndex() const { return _spawnIndex; }

    bool IsVisible() const final;
    game::EnemyTypeId EnemyTypeId() const final { return _enemyTypeId; }
    const std::vector<PickUpId>& PickUps() const final { return _pickUps; }
    Ref<NavigationAgent> Agent() const final { return _agent; }
    Ref<engine::Animator> Animator() const final { return _animator; }
    Ref<engine::Collider> Collider() const final;
    Ref<game::HealthBar> HealthBar() const final { return _healthBar; }
    game::Caster& Caster() final { return _caster; }
    Ref<SceneObject> Transform() const final { return Object(); }
    Ref<EnemyHead> Head() const final { return _head; }
    Ref<SceneObject> Model() const final { return _model; }
    Ref<SceneObject> EffectsContainer() const final { return _effectsContainer; }
    float Speed() const final { return _zombieSpeed * SpeedMultiplier(); }
    Ref<game::Pooled> Pooled() final { return this; }
    /// A kind that cannot be slowed overrides both.
    float SpeedMultiplier() const override { return _speedMultiplier; }
    void SetSpeedMultiplier(float multiplier) override;
    int DeathIndex() const final { return _deathIndex; }
    bool IsVictim() const final { return _isVictim; }
    void SetVictim(bool isVictim) final { _isVictim = isVictim; }
    void SetUrgentState(LineState state) final;
    void AddImmunity(std::type_index state) final { _immunities.push_back(state); }
    void RemoveImmunity(std::type_index state) final { RemoveFirst(_immunities, state); }
    bool IsFallState() const final;
    Vector3 NextPosition(float time) const final { return Position() + Object().Forward() * Speed() * time; }

    LineStateMachine StateMachine;

protected:
    /// Fills `StateMachine`, lowest priority first.
    virtual void Initialize() = 0;
    /// Turns to the hero and strikes at the clip's "OnEvent".
    virtual LineState MeleeAttackState();
    virtual LineState DeathState();
    /// The melee hit, which lands if the hero is still close.
    LineCommand AttackCommand();
    /// The flashes of the head, or without one an empty step.
    LineCommand HeadAttackEffect() const;

    game::EnemyTypeId _enemyTypeId{};
    float _speed = 1.3f;          ///< Metres a second.
    float _randomSpeed = 0.8f;    ///< Each copy draws its own speed, within this much of `_speed`.
    float _attackCoolDown = 0.1f; ///< Seconds.
    float _attackRange = 1.5f;
    int _attackDamage = 10;
    int _hp = 50;
    std::vector<PickUpId> _pickUps;
    Ref<AnimationEvents> _animationEvents;
    Ref<EnemyHead> _head; ///< May be empty.
    Ref<game::HealthBar> _healthBar;
    Ref<engine::Animator> _animator;
    Ref<BodyCollider> _collider;
    Ref<NavigationAgent> _agent;

private:
    void OnWake() override;
    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override;
    void OnDestroy() override { _isDestroyed = true; }
    void OnDeath();

    Ref<MeshRenderer> _meshRenderer; ///< Gets one of the kind's meshes at every spawn.
    Ref<VisibilityChecker> _visibilityChecker;
    Ref<SceneObject> _model;

    Ref<SceneObject> _effectsContainer;
    float _zombieSpeed = 0;
    float _speedMultiplier = 1;
    std::vector<std::type_index> _immunities;
    game::Caster _caster{this};
    bool _isVictim = false;
    int _deathIndex = 0;
    int _spawnIndex = 0;
    bool _isDestroyed = false; ///< Its children may be gone, and with them its effects.
};

} // namespace game
