/*
 * Steps that turn or move a character, either by writing its transform or through its navigation
 * agent. OnEnter fixes the end time and prepares the agent or the immunities, Execute does one
 * frame's share scaled by Time::Delta, and OnExit undoes the preparation. The leap is different:
 * it hands its motion to a cast at entry and afterwards only watches the clock. Steps that compare
 * with an end time need OnEnter before each run, or they would measure against an old one.
 */
#include "game/behaviour/commands/movement_commands.h"

#include "engine/navigation/navigation_agent.h"
#include "game/behaviour/casts/damage_casts.h"
#include "game/behaviour/casts/movement_casts.h"
#include "game/behaviour/providers.h"
#include "game/behaviour/states/urgent_states.h"
#include "game/foundation/extensions.h"
#include "game/foundation/sound/sound_manager.h"
#include "game/hero/effects/effects_manager.h"
#include "game/hero/player_controller.h"
#include "game/level/enemies/enemy.h"

namespace game {

using namespace TransformExtensions;

bool RotateToPlayer::Execute() {
    const Ref<PlayerController> hero = PlayerController::Instance();
    if (!hero)
        return true;
    // A zero vector means that there is no direction to face, and the step then counts as
    // finished.
    const Vector3 direction = Normalized(hero->NextPosition(_indent) - _transform->Position());
    if (direction == Vector::Zero)
        return true;

    const float step = _speed * Time::Delta();
    _transform->SetRotation(RotateTowards(_transform->Rotation(), LookRotation(direction), step));
    // The angle is measured after the turn and may be off by up to one frame's step: at 180
    // degrees a second and a frame of 0.02 seconds that is 3.6 degrees.
    return !_loop && Angle(direction, _transform->Forward()) <= step;
}

bool ForwardPlayer::Execute() {
    if (const Ref<PlayerController> hero = PlayerController::Instance()) {
        const Vector3 direction = Normalized(hero->Position() - _transform->Position());
        // The share is taken of the angle still left, so the turn slows as it nears the hero: a
        // step of 5 in a frame of 0.02 seconds covers a tenth of it.
        _transform->SetRotation(Slerp(_transform->Rotation(), LookRotation(direction), _step * Time::Delta()));
    }
    return _isReturnTrue;
}

bool RotateTo::Execute() {
    _transform->SetRotation(Slerp(_transform->Rotation(), _target, _speed * Time::Delta()));
    return true;
}

void MoveAgent::OnEnter() {
    // Both values must be read before the lines below overwrite them, since OnExit restores the
    // agent from them.
    _wasEnabled = _agent->IsEnabled();
    _speed = _agent->Speed();
    _agent->SetEnabled(true);
    _agent->SetSpeed(0);
    _endTime = Time::Now() + _time;
    _isMoving = true;
}

void MoveAgent::OnExit() {
    // A sequence may exit it unentered, and then there is nothing of the agent's to put back.
    if (!std::exchange(_isMoving, false))
        return;
    _agent->SetSpeed(_speed);
    _agent->SetEnabled(_wasEnabled);
}

bool MoveAgent::Execute() {
    if (Time::Now() > _endTime)
        return true;
    _agent->Move(_vector * Time::Delta());
    return false;
}

void MoveForward::OnEnter() {
    _agent->SetEnabled(true);
    // The destination is as far as the agent gets at its present speed in the time given: speed 3
    // for 2 seconds puts it 6 ahead.
    _agent->SetDestination(_agent->Position() + _agent->Object().Forward() * _agent->Speed() * _time);
    _endTime = Time::Now() + _time;
}

void MoveForward::OnExit() {
    // Switches the agent off whatever its state was before entry, unlike MoveAgent, which restores
    // it.
    _agent->SetEnabled(false);
}

void JumpToPlayerPosition::OnEnter() {
    constexpr float Height = 3;
    const Vector3 target = PlayerController::Instance()->NextPosition(_time);
    // The cast takes an offset from the enemy, not a point in the world, and lasts as long as this
    // step, so that both end together.
    _zombie->Caster().Cast(MoveDirection(target - _zombie->Transform()->Position(), _time, Height));
    _endTime = Time::Now() + _time;
    EffectsManager::Instance()->Create(EffectTypeId::DangerZone, target + Vector::Up * 0.1f);
    SoundManager::PlaySound(SoundType::JumpStart);
    _zombie->AddImmunities<HitState, StunState, FallDown, FallNoImmunity>();
    _isInAir = true;
}

void JumpToPlayerPosition::OnExit() {
    // A sequence exits its pending step unentered, which must not strip a boss of the immunities it always has.
    if (!std::exchange(_isInAir, false))
        return;
    // Keep this list the same as the one in OnEnter, or an immunity would outlast the leap.
    _zombie->RemoveImmunities<HitState, StunState, FallDown, FallNoImmunity>();
    SoundManager::PlaySound(SoundType::EnemyBossLand);
}

void MoveUnderGround::OnEnter() {
    _zombie->Agent()->SetEnabled(false);
    _endTime = Time::Now() + MoveTime;
}

void MoveUnderGround::OnExit() {
    _zombie->Agent()->SetEnabled(true);
}

bool MoveUnderGround::Execute() {
    SceneObject& body = *_zombie->Transform();
    // One unit a second along the body's own up axis, so about 2 units over MoveTime.
    body.SetPosition(body.Position() - body.Up() * Time::Delta());
    return Time::Now() > _endTime;
}

void MoveZombieForward::OnEnter() {
    // Only Execute is called on the effect and damage commands, never OnEnter or OnExit, so a
    // command that relies on its entry will not work here.
    if (_effectCommand)
        _effectCommand->Execute();
    _endTime = Time::Now() + _time;
}

bool MoveZombieForward::Execute() {
    _transform->SetPosition(_transform->Position() + _transform->Forward() * _speed * Time::Delta());
    MoveEnemies();
    // The move comes first, so that contacts are tested at the new place. Once the time is up the
    // hero is no longer tested, and that last frame cannot hurt him.
    return Time::Now() > _endTime || CheckDamagePlayer();
}

void MoveZombieForward::MoveEnemies() const {
    constexpr float ThrowDistance = 4;
    constexpr float ThrowTime = 0.5f;
    const Vector3 position = _transform->Position();
    for (const Ref<Enemy>& enemy : Enemy::Enemys()) {
        const float reach = _radius + enemy->Agent()->Radius();
        // Skips the charger itself, which is in the list too. Radii of 1 and 0.5 give a reach of
        // 1.5, compared as 2.25 with the squared distance; an enemy exactly at that distance is
        // not hit.
        if (enemy->Transform() == _transform || SquaredDistance(enemy->Position(), position) >= reach * reach)
            continue;
        enemy->SetUrgentState(FallNoImmunity(enemy, position, ThrowDistance, ThrowTime));
        enemy->Caster().Cast(SetDamage(Constant(_damageToZombies), DamageType::Explosion));
    }
}

bool MoveZombieForward::CheckDamagePlayer() const {
    const Ref<PlayerController> hero = PlayerController::Instance();
    // The order matters: the damage command runs only with the hero in range. If it returns false,
    // the charge goes on and tries again in the next frame.
    return hero && InRange(_transform, hero->Position(), _radius) && _damageCommand->Execute();
}

} // namespace game
