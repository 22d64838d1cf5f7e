/*
 * Takes an enemy from an empty health bar to its return to the pool, by a plain death or an
 * explosion, with a stay as a victim before it in some cases. The two deaths refill the health on
 * exit, which also stops them from being selected again. The victim state leaves the bar empty, so
 * that a death state below it can follow. Victims are spaced out by a count and a time that all
 * enemies share.
 */
#include "game/behaviour/states/death_states.h"

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/render/renderer.h"
#include "game/behaviour/behaviour.h"
#include "game/behaviour/enemy_parameters.h"
#include "game/data/data_manager.h"
#include "game/data/visual_data_manager.h"
#include "game/hero/effects/effects_manager.h"
#include "game/hero/enemy_parts/enemy_head.h"
#include "game/hero/health/health_bar.h"
#include "game/hero/health/indicators.h"

namespace game {
namespace {

constexpr float BlastForce = 0.3f;
constexpr float BlastShake = 1;
constexpr float BlastStainScale = 4;
constexpr float FirstVictimStayTime = 30; // Until the player has learnt the glory kill.
constexpr float KickedStayTime = 0.7f;
constexpr float MinSparkInterval = 1;
constexpr float MaxSparkInterval = 2.5f;

void RestoreHealth(const IZombie& zombie) {
    zombie.HealthBar()->SetHealth(zombie.HealthBar()->MaxHp());
}

} // namespace

ZombieDeathState::ZombieDeathState(Ref<IZombie> zombie, LineCommand command) : _zombie(zombie) {
    // The short wait lets the animator pass into the death clip; without it, the next wait could
    // catch the end of the clip that played before.
    std::vector<LineCommand> steps{ZombieDeathEventsCall(zombie), Wait(AnimationTransitionDuration),
                                   CreatePickUp(zombie), WaitEndCurrentAnimation(zombie->Animator())};
    if (command)
        steps.push_back(std::move(command));
    steps.insert(steps.end(), {Wait(Visuals().DeathWaitTime), MoveUnderGround(zombie)});
    _command = ExecuteInLine(std::move(steps));

    // Inactive children are included, so that parts hidden at this moment also change layer at
    // death and get their own layer back.
    for (const Ref<Renderer>& renderer :
         zombie->Transform()->GetComponentsInChildren<Renderer>(Search::IncludeInactive))
        _renderers.emplace_back(renderer->Object(), renderer->Object().GetLayer());
}

bool ZombieDeathState::IsCanSelect() {
    return _zombie->HealthBar()->IsDead();
}

void ZombieDeathState::OnEnter() {
    _zombie->Animator()->SetFloat(EnemyParameters::RandomHash, Random::Value());
    _zombie->Animator()->SetBool(EnemyParameters::Dead, true);
    SetLayer();
    // With its hit box off, the body no longer takes part in collisions while it lies and sinks.
    _zombie->Collider()->SetEnabled(false);
    _command->OnEnter();
}

void ZombieDeathState::OnExit() {
    SetDefaultLayer();
    _command->OnExit();
    _zombie->Animator()->SetBool(EnemyParameters::Dead, false);
    // The machine looks for its next state right after this exit. With the bar still empty,
    // `IsCanSelect` would choose this death again.
    RestoreHealth(*_zombie);
    _zombie->Collider()->SetEnabled(true);
    // Comes last because it leads back into this method: by then the layers, the flag, the health
    // and the collider have their normal values.
    _zombie->Pooled()->ReturnToPool();
}

void ZombieDeathState::SetLayer() const {
    // Objects on the minimap layer keep it, and those that are gone by now are skipped.
    for (const auto& [object, layer] : _renderers)
        if (object && object->GetLayer() != _minimap)
            object->SetLayer(_deathLayer);
}

void ZombieDeathState::SetDefaultLayer() const {
    for (const auto& [object, layer] : _renderers)
        if (object)
            object->SetLayer(layer);
}

DeathExplosionState::DeathExplosionState(Ref<IZombie> zombie, int damage, int damageToPlayer, float attackDistance,
                                         float delay)
    : _zombie(zombie) {
    const Ref<SceneObject> body = zombie->Transform();
    auto stain = [&](float height, Vector3 direction) {
        return CreateEffect(EffectTypeId::BlueGroundBlood, PositionOf(body, height), Constant(direction), nullptr,
                            BlastStainScale);
    };
    // The death is announced before the fuse, while the damage and the pick-ups come after it.
    // Positions are read when each step asks for them, so the blast happens where the body is
    // then. The two stains are turned at right angles, one 0.01 higher so that they do not share a
    // plane. The return to the pool has to stay last, since the steps before it still use the
    // body.
    _command = ExecuteInLine(
        CreateEffect(EffectTypeId::BombActivation, PositionOf(body, 0.12f), Constant(Vector::Down), Constant(body)),
        ZombieDeathEventsCall(zombie), Wait(delay),
        CreateEffect(EffectTypeId::ZobmieBlow, PositionOf(body), Constant(Vector::Forward)),
        PlaySoundCommand(SoundType::ExplosionBig), PlaySoundCommand(SoundType::BloodSplash),
        stain(0.1f, Vector::Forward), stain(0.11f, Vector::Right),
        ExecuteIfPlayerInRange(PositionOf(body), AttackPlayer(damageToPlayer, zombie->EnemyTypeId()), attackDistance),
        CreatePickUp(zombie),
        Explosion(PositionOf(body), Constant(attackDistance), Constant(damage), BlastForce, nullptr, BlastShake),
        ReturnToPool(zombie->Pooled()));
}

bool DeathExplosionState::IsCanSelect() {
    return _zombie->HealthBar()->IsDead();
}

void DeathExplosionState::OnExit() {
    _command->OnExit();
    RestoreHealth(*_zombie);
}

VictimState::VictimState(Ref<IZombie> zombie, bool isVictimOnDeath)
    : _zombie(zombie), _isVictimOnDeath(isVictimOnDeath), _deathIndex(zombie->DeathIndex() - 1) {
    if (const Ref<EnemyHead> head = zombie->Head())
        head->OnZombieAwake();
}

bool VictimState::IsCanSelect() {
    const IZombie& zombie = *_zombie;
    if (const Ref<HealthBar> health = zombie.HealthBar(); !health || !health->IsDead())
        return false;
    // The machine can ask every frame while a lower state runs. Comparing the index counts a death
    // once instead of once per frame.
    if (_deathIndex == zombie.DeathIndex() || !zombie.Head() || !zombie.Head()->IsInPlace())
        return false;
    if (_isVictimOnDeath)
        return true;
    _deathIndex = zombie.DeathIndex();
    ++*_zombiesDieCountFromLastTime;
    // The count already includes this death, so after a reset the eleventh is the first that can
    // qualify. If the time has not come yet, the count keeps growing, and the first death judged
    // after that time qualifies.
    return Time::Now() > *_nextVictimTime && *_zombiesDieCountFromLastTime > ZombiesNeedToDie;
}

void VictimState::OnEnter() {
    Animator& animator = *_zombie->Animator();
    // Kept for `OnExit`, because the stun needs this parameter at zero.
    _prevRandom = animator.GetFloat(EnemyParameters::RandomHash);
    animator.SetFloat(EnemyParameters::RandomHash, 0);
    animator.SetBool(EnemyParameters::StunHash, true);
    _zombie->AddImmunities<HitState, StunState>();
    _zombie->SetVictim(true);
    _zombie->Collider()->SetEnabled(false);

    _timeToFall.reset();
    _isEventSent = false;
    // A provisional end, which holds even if the enemy never gets up from a knock-down.
    // `SendEvent` replaces it, but the shared time for the next victim stays based on this one.
    _endTime = Time::Now() + Data().StaticData().VictimStayTime;
    *_zombiesDieCountFromLastTime = 0;
    *_nextVictimTime = _endTime;
}

bool VictimState::Tick() {
    const float now = Time::Now();
    // The stay proper, with its ring and event, begins only once the enemy is not lying down.
    if (!_isEventSent && !_zombie->IsFallState())
        SendEvent();
    // The interval is drawn anew on every tick: no spark comes within 1 second of the last, and
    // one is certain after 2.5.
    if (now > _lastEffectTime + Random::Range(MinSparkInterval, MaxSparkInterval)) {
        _lastEffectTime = now;
        EffectsManager::Instance()->Create(EffectTypeId::TvBlow, _zombie->Head()->Position());
    }
    // The victim flag is cleared from outside when the kick comes. The time is set only once, or
    // it would move on with every tick: noticed at 40, the kick ends the state after 40.7.
    if (!_zombie->IsVictim() && !_timeToFall)
        _timeToFall = now + KickedStayTime;
    if (_progress)
        _progress->Object().SetPosition(_zombie->Transform()->Position());
    return (_timeToFall && now > *_timeToFall) || now > _endTime;
}

void VictimState::SendEvent() {
    const float stay =
        Data().IsCheckDone(CheckId::GloryKill) ? Data().StaticData().VictimStayTime : FirstVictimStayTime;
    // Counts the full stay from now, so time spent lying down is not lost, and the ring runs for
    // the same number of seconds.
    _endTime = Time::Now() + stay;
    _progress = Pool::Get<CircleProgress3d>(Visuals().GroundProgressTemplate, _zombie->Transform()->Position());
    _progress->Play(stay);
    _isEventSent = true;
    Broadcast(EventVictimState{.Enemy = _zombie, .IsStart = true});
}

void VictimState::OnExit() {
    _zombie->Animator()->SetBool(EnemyParameters::StunHash, false);
    _zombie->Animator()->SetFloat(EnemyParameters::RandomHash, _prevRandom);
    _zombie->RemoveImmunities<HitState, StunState>();
    _zombie->SetVictim(false);
    _zombie->Collider()->SetEnabled(true);
    // Empty if the state ended before `SendEvent`; the closing event below is sent even then, so
    // listeners can get an end without a start.
    if (const Ref<CircleProgress3d> progress = std::exchange(_progress, nullptr))
        progress->ReturnToPool();
    Broadcast(EventVictimState{.Enemy = _zombie, .IsStart = false});
}

} // namespace game
