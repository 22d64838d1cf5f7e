/*
 * Lets enemies strike at the hero, directly, behind a condition or with something thrown. The
 * conditional commands share one Execute and differ only in their test, which is made once, at the
 * moment of execution. The throws pick a predicted landing point once and use it for both the
 * missile and the danger zone, so the warning marks the spot that was aimed at.
 */
#include "game/behaviour/commands/attack_commands.h"

#include "engine/physics/physics.h"
#include "game/data/visual_data_manager.h"
#include "game/foundation/extensions.h"
#include "game/foundation/sound/sound_manager.h"
#include "game/hero/effects/effects_manager.h"
#include "game/hero/enemy_parts/enemy_head.h"
#include "game/hero/player_controller.h"
#include "game/hero/projectiles/zombie_stone.h"
#include "game/services/plugins_manager.h"

namespace game {

bool AttackPlayer::Execute() {
    const Ref<PlayerController> hero = PlayerController::Instance();
    // The scaled amount, not the raw _damage, goes to both the hero and the analytics.
    const int amount = hero->DamageToGetByMap(_damage);
    hero->SetDamage(amount);
    Plugins().Analytics().LogDamage(amount, _enemyTypeId);
    return true;
}

bool ExecuteIfPlayer::Execute() {
    // The hero is tested for null before the condition, which takes it by reference. The wrapped
    // command's own result is ignored, so it gets a single call.
    if (const Ref<PlayerController> hero = PlayerController::Instance(); hero && IsMetBy(*hero))
        Command().Execute();
    return true;
}

bool ExecuteIfPlayerInRange::IsMetBy(const PlayerController& hero) const {
    return TransformExtensions::InRange(hero.Object(), _position(), _range);
}

// The sweep looks for the player layer itself, so the hero passed in is not needed. One hit is
// enough to answer.
bool ExecuteIfRaycastPlayer::IsMetBy(const PlayerController&) const {
    constexpr float BeamHalfWidth = 0.5f;
    constexpr float BeamLength = 20;
    return !Physics::CastBox(_transform->Position() + Vector::Up, Vector3(BeamHalfWidth), _transform->Forward(),
                             BeamLength, Visuals().PLayerLayerMask, 1)
                .empty();
}

bool ExecuteIfRotatedToPlayer::IsMetBy(const PlayerController& hero) const {
    // The limit is exclusive: with _angle 30, a hero exactly 30 degrees off does not count.
    return Angle(_transform->Forward(), Normalized(hero.Position() - _transform->Position())) < _angle;
}

bool ThrowHead::Execute() {
    constexpr float HeightPerSecond = 3;
    const Vector3 destination = PlayerController::Instance()->NextPosition(_time);
    // A longer flight goes higher: 1.5 seconds give a height of 4.5. The callback is copied into
    // the lambda, which therefore does not refer back to this command.
    _head->ThrowToPoint(destination, _time * HeightPerSecond, _time,
                        {_head, [callBack = _callBack, destination] { callBack(destination); }});
    EffectsManager::Instance()->Create(EffectTypeId::DangerZone, destination);
    return true;
}

bool ThrowStone::Execute() {
    const Vector3 target = PlayerController::Instance()->NextPosition(_interpolationTime);
    // The stone joins the thrower's parent, not the thrower. It is given only the target and the
    // callback; _interpolationTime serves the prediction alone.
    Pool::Get(_stone, _firePoint->Position(), _transform->Forward(), _transform->Parent())->Set(target, _callBack);
    SoundManager::PlaySound(SoundType::Throw);
    EffectsManager::Instance()->Create(EffectTypeId::DangerZone, target);
    return true;
}

} // namespace game
