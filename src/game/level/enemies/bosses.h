#pragma once

#include "game/level/enemies/enemy_kind.h"

namespace game {

class OnAttackComponent;
class SpiderWeb;
class ZombieStone;

/// Nothing staggers a boss, and the weaker it gets, the harder it fights.
class Boss : public EnemyKind {
protected:
    /// From the lowest state up; its death is put on top.
    void SetUp(const std::vector<LineState>& states);
    /// A value that goes from the first to the second as the boss loses its health.
    Delegates::GetFloat ByHealth(float atFullHealth, float nearDeath) const;
};

/// Spits webs, dashes at the hero and stabs at what is straight ahead.
class SpiderBoss final : public SlowImmune<Boss> {
public:
    void Bind(Fields& fields) override;

private:
    void Initialize() override;
    void SpinWeb(Vector3 point) const;

    float _castDistance = 5;
    float _castMinCoolDown = 1;
    float _castMaxCoolDown = 5;
    Ref<SceneObject> _firePoint;
    Template<ZombieStone> _stone;
    Template<SpiderWeb> _web;
    float _secondAttackDistance = 2.5f;
    float _secondAttackDamageDistance = 4.5f;
    float _secondAttackDamageAngle = 10;
    float _secondAttackMinCD = 1;
    float _secondAttackMaxCD = 1;
    float _fastRunDistance = 5;
    float _fastRunSpeed = 8;
    float _fastRunMinCD = 1;
    float _fastRunMaxCD = 5;
};

/// Lashes out straight ahead, and leaps on the hero.
class Venom final : public SlowImmune<Boss> {
public:
    void Bind(Fields& fields) override;

private:
    void Initialize() override;

    float _secondAttackRotationSpeed = 90;
    float _secondAttackDistance = 3;
    float _secondAttackDamageRange = 5;
    float _secondAttackDamageAngle = 10;
    float _minCD = 1;
    float _maxCD = 5;
    Ref<SceneObject> _firePoint;
    float _jumpAttackDistance = 6;
    float _jumpAttackDamageRange = 2;
    int _damageToEnemies = 100;
    float _jumpDuration = 1;
    LineCommand _castCommand; ///< Reserved; nothing sets or reads it.
};

/// Shoots an orb into the sky, from where it rains on the hero in balls that poison and slow.
class OrbBoss final : public SlowImmune<Boss> {
public:
    void Bind(Fields& fields) override;

private:
    void Initialize() override;
    void FireVolley();
    void CreateFireBall();
    void OnBallLanded(Vector3 point) const;

    int _poisonDamage = 20;
    int _minBallsCount = 4;
    int _maxBallsCount = 12;
    float _poisonDuration = 4;
    float _slow = 0.3f; ///< The share of its speed that the hero keeps.
    float _castDistance = 5;
    float _castMinCoolDown = 1;
    float _castMaxCoolDown = 5;
    Ref<SceneObject> _firePoint;
    float _dropTime = 0.5f;
    LineCommand _castCommand; ///< Reserved; nothing sets or reads it.
};

/// Lurches after the hero, and has a beam for far and one for near.
class ScreenHandBoss final : public Boss {
public:
    void Bind(Fields& fields) override;

private:
    void Initialize() override;
    /// `lead` is what comes between the shot and its harm.
    LineState Laser(AnimatorId flag, float range, Ref<SceneObject> effectParent, LineCommand lead);

    float _rotationSpeed = 180;
    float _castDistance = 5;
    float _distAttackDistance = 7;
    float _damageDelay = 0.3f;
    float _minCoolDown = 6;
    float _maxCoolDown = 20;
    float _minSpeed = 2;
    float _maxSpeed = 6;
    Ref<SceneObject> _firePoint;
    std::vector<Ref<OnAttackComponent>> _onAttackComponents;
    LineCommand _castCommand; ///< Reserved; nothing sets or reads it.
};

} // namespace game
