/*
 * Moves pooled bullets by tweens, to a point or along a chain of enemies, and reports arrivals
 * through callbacks. Each launch renews the trail first, then starts a tween whose completion
 * sends the bullet back to the pool or begins the next leg. Enabling and disabling keep the shared
 * list of live bullets, and disabling also kills the tween, so no arrival follows.
 */
#include "game/hero/projectiles/bullet.h"

#include "engine/physics/collider.h"
#include "engine/render/ribbons.h"
#include "game/data/data_manager.h"
#include "game/data/visual_data_manager.h"
#include "game/hero/projectiles/flight.h"
#include "game/level/enemies/enemy.h"

namespace game {
namespace {

constexpr float ExitDistance = 5; ///< Metres ahead, up and at most sideways, after the last enemy of a chain.

Global<std::vector<Ref<Bullet>>> liveBullets;

} // namespace

REGISTER_CLASS(Bullet);

std::vector<Ref<Bullet>>& Bullet::PickUps() {
    return *liveBullets;
}

void Bullet::Bind(Fields& fields) {
    FIELDS(fields, _trailRenderer, _isChangeColor);
}

void Bullet::Set(Vector3 end, float speed) {
    RefreshTrail();
    FaceAwayFrom(Object(), end);
    FlyTo(end, speed).OnComplete({this, [this] { ReturnToPool(); }});
}

void Bullet::Set(Vector3 end, float speed, float returnTime, Action<> callback) {
    RefreshTrail();
    FaceAwayFrom(Object(), end);
    const auto arrive = [this, returnTime, callback] {
        ReturnToPool(returnTime);
        callback();
    };
    FlyTo(end, speed).OnComplete({this, arrive});
}

void Bullet::Set(const std::vector<Ref<Enemy>>& enemies, float speed, Action<Ref<Enemy>> callback) {
    RefreshTrail();
    FlyOn(std::vector<EnemyLife>(enemies.begin(), enemies.end()), speed, std::move(callback));
}

void Bullet::OnWake() {
    if (!_trailRenderer)
        _trailRenderer = GetComponent<TrailRenderer>();
}

void Bullet::OnEnable() {
    PickUps().emplace_back(this);
}

void Bullet::OnDisable() {
    Tweens::Kill(Object());
    std::erase(PickUps(), this);
}

void Bullet::RefreshTrail() {
    if (!_trailRenderer)
        return;
    // The bullet may come from an earlier flight; without this the trail could streak from where
    // that one ended.
    _trailRenderer->Clear();
    if (_isChangeColor && DataManager::Instance())
        _trailRenderer->SetMaterial(Visuals().BulletDamageColor(RunData().SkillGradeCount(SkillId::Damage)));
}

Tween Bullet::FlyTo(Vector3 end, float speed) {
    // The time comes from the distance, so legs of unequal length keep one speed: 30 m at 60 m/s
    // takes 0.5 s. The speed must not be zero.
    return Tweens::Move(Object(), end, Distance(Position(), end) / speed);
}

// Flies one leg, then calls itself with the rest of the chain. If B goes during the flight to A in
// the chain A, B, C, the callback gets A and then C.
void Bullet::FlyOn(std::vector<EnemyLife> ahead, float speed, Action<Ref<Enemy>> callback) {
    std::erase_if(ahead, [](const EnemyLife& life) { return !life.Get(); });
    if (ahead.empty())
        return FlyAway(speed);

    const EnemyLife next = ahead.front();
    ahead.erase(ahead.begin());
    const auto arrive = [=, this] {
        // The enemy may have gone during the leg; the bullet then skips the callback but still
        // flies on.
        if (const Ref<Enemy> enemy = next.Get())
            callback(enemy);
        FlyOn(ahead, speed, callback);
    };
    // The enemy cannot be empty here, as the gone ones were just erased. The end is fixed at
    // launch and does not follow it.
    FlyTo(next.Get()->Collider()->Position(), speed).SetEase(Ease::Linear).OnComplete({this, arrive});
}

void Bullet::FlyAway(float speed) {
    const float aside = Random::Cosmetic().Range(-ExitDistance, ExitDistance);
    // Worked out before the turn below, which changes the axes it uses.
    const Vector3 end = Position() + (Object().Forward() + Vector::Up) * ExitDistance + Object().Right() * aside;
    // Aims at the end's spot at the bullet's own height, so it stays level while it climbs.
    FaceAwayFrom(Object(), WithY(end, Position().y));
    FlyTo(end, speed).SetEase(Ease::Linear).OnComplete({this, [this] { ReturnToPool(); }});
}

} // namespace game
