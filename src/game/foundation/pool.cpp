/*
 * Reuses scene objects through queues kept by template path. A new copy is given its template as
 * key, and that key leads it back to the right queue when it is returned. Taking uses up a queued
 * copy first and makes a new one only if there is none.
 */
#include "game/foundation/pool.h"

namespace game {

REGISTER_CLASS(Pooled);
REGISTER_CLASS(Pool);

void Pooled::Bind(Fields& fields) {
    FIELDS(fields, _parent);
}

void Pooled::ReturnToPool() {
    if (Pool::Instance())
        Pool::ReturnToPool(*this, _parent);
}

void Pooled::ReturnToPool(float delay) {
    Tweens::Delayed(delay, {this, [this] { ReturnToPool(); }});
}

void Pool::CreatePool(const Template<Pooled>& original, int count) {
    // Returning a fresh copy at once is what queues and deactivates it.
    for (int i = 0; i < count; ++i)
        CreateObject(original, Vector::Zero, std::nullopt, nullptr)->ReturnToPool();
}

void Pool::ReturnToPool(Pooled& copy, const Template<Pooled>& original) {
    if (!original)
        throw std::invalid_argument(fmt::format("{} did not come from the pool", copy.Object().Path()));
    Queue& queue = Instance()->CheckExist(original);
    // Without this check, a copy returned twice would be handed to two users at once.
    if (std::find(queue.begin(), queue.end(), &copy) == queue.end())
        queue.emplace_back(copy);
    // In this order, so that leaving an inactive parent does not enable it once more.
    copy.Object().SetActive(false);
    copy.Object().SetParent(nullptr);
}

void Pool::Clear() {
    // Copies in use keep their key, so returning them later starts a new queue.
    Instance()->_pool.clear();
}

Ref<Pooled> Pool::Take(const Template<Pooled>& original, Vector3 position, std::optional<Vector3> facing,
                       Ref<SceneObject> parent) {
    if (!original) {
        Log::Warning("Not found {0} in pool", "an empty template");
        return nullptr;
    }
    Queue& queue = CheckExist(original);
    if (queue.empty())
        return CreateObject(original, position, facing, parent);

    Ref<Pooled> copy = queue.front();
    queue.pop_front();
    // The reference may have gone empty while it was queued; a new copy then takes its place.
    if (!copy)
        copy = CreateObject(original, position, facing, parent);
    SceneObject& object = copy->Object();
    object.SetPosition(position);
    if (facing)
        object.SetForward(*facing);
    object.SetParent(parent);
    // Comes last, so that whatever runs on activation finds the copy placed and attached.
    object.SetActive(true);
    return copy;
}

Ref<Pooled> Pool::CreateObject(const Template<Pooled>& original, Vector3 position, std::optional<Vector3> facing,
                               Ref<SceneObject> parent) {
    const Ref<Pooled> copy = original.Instantiate(position, facing ? LookRotation(*facing) : Quaternion(), parent);
    if (copy)
        copy->SetKey(original);
    else
        Log::Warning("Not found {0} in pool", original.Path());
    return copy;
}

Pool::Queue& Pool::CheckExist(const Template<Pooled>& original) {
    const auto known = _pool.find(original.Path());
    return known != _pool.end() ? known->second : _pool[std::string(original.Path())];
}

} // namespace game
