#pragma once

#include "game/level/enemies/enemy_kind.h"

// The enemies that hurt the hero from a distance.
namespace game {

class ZombieStone;

/// Throws its own head, and dies of it.
class HeadThrower final : public EnemyKind {
public:
    void Bind(Fields& fields) override;

private:
    void Initialize() override;
    void OnHeadLanded(Vector3 point) const { HitHeroAt(point, _damageRange); }

    float _damageRange = 2;
    float _attackDistance = 7;
    float _throwColldown = 2;
    float _flyTime = 1;
};

/// Keeps its distance and fires a beam, which spares no enemy on its line either.
class LaserZombie final : public VictimKind {
public:
    void Bind(Fields& fields) override;

private:
    void Initialize() override;

    float _rotationSpeed = 360;
    float _castDistance = 5;
    float _damageDelay = 0.3f;
    float _coolDown = 6;
    Ref<SceneObject> _firePoint;
};

/// Throws stones on its way to the hero.
class OneHanded final : public VictimKind {
public:
    void Bind(Fields& fields) override;

private:
    void Initialize() override;
    void OnStoneLanded(Vector3 point) const;

    Ref<SceneObject> _firePoint;
    Template<ZombieStone> _stone;
    float _stoneDamegeRange = 2;
    float _stoneAttackDistance = 7;
    float _stoneAttackColldown = 5;
    float _rotationSpeed = 360;
};

/// Walks up to the hero and stands. Its `MegaphoneDamager` does the harm.
class MegaphoneZombie final : public VictimKind {
public:
    void Bind(Fields& fields) override;

private:
    void Initialize() override;

    float _stopRange = 2;
};

/// Blares at intervals for as long as its enemy lives, and hurts a hero within range by the same on every map.
class MegaphoneDamager final : public Component {
public:
    void Bind(Fields& fields) override;

private:
    void OnEnable() override;
    void OnDisable() override { Silence(); }
    void Blare();
    void Silence();

    int _damage = 10;
    float _range = 2;
    float _interval = 1; ///< Seconds of game time.
    Ref<SceneObject> _effectPoint;
    EffectTypeId _effectTypeId{};
    Ref<HealthBar> _healthBar;
};

} // namespace game
