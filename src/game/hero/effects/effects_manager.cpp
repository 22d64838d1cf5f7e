/*
 * Hands out effect copies by kind and takes them back for reuse. Create prefers an idle copy to a
 * new one and counts it as handed out; the copy calls ReturnToPool when it ends, which lowers the
 * count and queues it again. The count and the idle queue are separate, so copies made ahead at
 * the start do not use up the limit.
 */
#include "game/hero/effects/effects_manager.h"

namespace game {

REGISTER_CLASS(EffectsManager);

void EffectsManager::Bind(Fields& fields) {
    FIELDS(fields, _maxEffectsCount, _effectsLibrary, _isCashEffects);
}

void EffectsManager::OnStart() {
    if (_isCashEffects && _effectsLibrary.Get())
        for (const EffectTypeId typeId : _effectsLibrary->EffectTypes())
            AddItemsToPool(typeId, POOL_SIZE);
}

Template<ParticleSystemPoolObject> EffectsManager::TemplateOf(EffectTypeId typeId) const {
    const Template<ParticleSystemPoolObject> original =
        _effectsLibrary.Get() ? _effectsLibrary->Effect(typeId) : nullptr;
    // Also reached when the library is there but its answer is empty.
    if (!original)
        Log::Error("NO EffectsLibrary is EffectsManager");
    return original;
}

void EffectsManager::AddItemsToPool(EffectTypeId typeId, int count) {
    const Template<ParticleSystemPoolObject> original = TemplateOf(typeId);
    for (int i = 0; original && i < count; ++i)
        _particleSystems[typeId].push_back(MakeIdleCopy(typeId, original));
}

Ref<ParticleSystemPoolObject> EffectsManager::MakeIdleCopy(EffectTypeId typeId,
                                                           const Template<ParticleSystemPoolObject>& original) {
    const Ref<ParticleSystemPoolObject> copy = original.Instantiate();
    copy->Object().SetActive(false);
    copy->SetPool(this, typeId);
    return copy;
}

Ref<ParticleSystemPoolObject> EffectsManager::Create(EffectTypeId typeId, Vector3 position,
                                                     std::optional<Vector3> direction, Ref<SceneObject> parent,
                                                     float scale, bool isToBack) {
    const Template<ParticleSystemPoolObject> original = TemplateOf(typeId);
    // With a limit of 10, the eleventh request gets nothing until one of the ten has come back.
    if (!original || _effectsCount[typeId] >= _maxEffectsCount)
        return nullptr;

    Ref<ParticleSystemPoolObject> copy;
    // Empty references are dropped on the way to the first usable copy. The lookup also creates
    // the queue for this kind, and ReturnToPool keeps a copy only if that queue exists.
    for (auto& idle = _particleSystems[typeId]; !copy && !idle.empty(); idle.pop_front())
        copy = idle.front();
    if (!copy)
        copy = MakeIdleCopy(typeId, original);
    ++_effectsCount[typeId];

    // It is placed before it is enabled, since an effect may carry a hazard that looks round it at once.
    copy->SetParent(parent);
    // The parent has to be set by now, since isToBack orders the copy among its siblings.
    copy->SetPosition(position, isToBack);
    copy->SetDirection(direction.value_or(original->Object().Forward()));
    // Taken from the template and not from the copy, so that scales do not multiply up over
    // reuses.
    copy->SetScale(original->Object().LocalScale() * scale);
    copy->Object().SetActive(true);
    return copy;
}

void EffectsManager::ReturnToPool(ParticleSystemPoolObject& copy, EffectTypeId typeId) {
    // Lowered even when the copy is then destroyed, or the kind would stay nearer its limit after
    // Clear.
    --_effectsCount[typeId];
    const auto idle = _particleSystems.find(typeId);
    if (idle == _particleSystems.end())
        copy.Object().Destroy();
    else if (std::ranges::find(idle->second, Ref(&copy)) == idle->second.end())
        idle->second.emplace_back(copy);
}

} // namespace game
