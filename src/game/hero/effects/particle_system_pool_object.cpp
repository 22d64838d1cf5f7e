/*
 * Ties a copy's life to its particle system. Enabling it plays the system, and the system's
 * Stopped event or a hidden carrier leads to ReturnToPool, which hides and detaches the copy
 * before its manager may hand it out again.
 */
#include "game/hero/effects/particle_system_pool_object.h"

#include "engine/particles/particle_system.h"
#include "engine/tween/tween.h"
#include "game/hero/effects/effects_manager.h"

namespace game {

REGISTER_CLASS(ParticleSystemPoolObject);

void ParticleSystemPoolObject::OnWake() {
    _particleSystem = GetComponent<ParticleSystem>();
    _particleSystem->Stopped.Add(this, &ParticleSystemPoolObject::ReturnToPool);
}

void ParticleSystemPoolObject::OnEnable() {
    _particleSystem->Play();
}

void ParticleSystemPoolObject::OnDisable() {
    // Left below a hidden carrier it would count against its kind's limit, and play again in the carrier's next life.
    if (_effectsManager && !Object().IsActiveInHierarchy())
        ReturnToPool();
}

void ParticleSystemPoolObject::Stop() {
    if (_particleSystem)
        _particleSystem->Stop();
}

void ParticleSystemPoolObject::Stop(float delay) {
    Tweens::Delayed(delay, {this, [this] { Stop(); }});
}

void ParticleSystemPoolObject::ReturnToPool() {
    // Switching the object off below runs OnDisable, which calls this again. The check ends that
    // second call, so the manager's count drops once for one return.
    if (!Object().IsActive())
        return;
    Object().SetActive(false);
    // Raised before the manager gets the copy, so an old handle is already out of date when the
    // copy is reused.
    ++_returns;
    SetParent(nullptr);
    if (_effectsManager)
        _effectsManager->ReturnToPool(*this, _effectTypeId);
}

void ParticleSystemPoolObject::SetPool(Ref<EffectsManager> manager, EffectTypeId typeId) {
    _effectsManager = manager;
    _effectTypeId = typeId;
}

void ParticleSystemPoolObject::SetPosition(Vector3 position, bool isToBack) {
    Object().SetPosition(position);
    if (isToBack)
        Object().SetAsFirstSibling();
}

} // namespace game
