#pragma once

#include "game/foundation/components/singleton_behaviour.h"

#include <deque>
#include <map>

namespace game {

/// Something that comes and goes in numbers during a level. It belongs to its user while active, and to the `Pool`
/// once it has been given back.
class Pooled : public Component {
public:
    void Bind(Fields& fields) override;

    /// Does nothing in a scene without a pool. Throws for a copy that has no key.
    void ReturnToPool();
    /// After that many seconds of game time, whatever has become of the copy meanwhile.
    void ReturnToPool(float delay);

    /// Names the template under which it is queued. The pool does this for the copies it makes.
    void SetKey(Template<Pooled> key) { _parent = std::move(key); }

private:
    Template<Pooled> _parent; ///< The key. A template that scenes place names itself here.
};

/// Keeps the inactive copies of each template for reuse, oldest first. Every scene that pools has its own.
class Pool final : public SingletonBehaviour<Pool> {
public:
    /// An active copy at that place, as the template's own class or, with `Get<Bullet>(...)`, as another component
    /// of its root. Without a facing a reused copy stays turned as it was.
    template <class Wanted = void, class T>
    static auto Get(const Template<T>& original, Vector3 position, std::optional<Vector3> facing = std::nullopt,
                    Ref<SceneObject> parent = nullptr) {
        using Result = std::conditional_t<std::is_void_v<Wanted>, T, Wanted>;
        const Ref<Pooled> copy = Instance()->Take(original, position, facing, parent);
        return copy ? copy->GetComponent<Result>() : Ref<Result>();
    }

    /// Makes that many copies ahead of need.
    static void CreatePool(const Template<Pooled>& original, int count);
    /// Queues the copy, once only, and detaches and deactivates it.
    static void ReturnToPool(Pooled& copy, const Template<Pooled>& original);
    /// Forgets the queues. Their copies stay in the scene, inactive.
    static void Clear();

private:
    using Queue = std::deque<Ref<Pooled>>;

    Ref<Pooled> Take(const Template<Pooled>& original, Vector3 position, std::optional<Vector3> facing,
                     Ref<SceneObject> parent);
    static Ref<Pooled> CreateObject(const Template<Pooled>& original, Vector3 position, std::optional<Vector3> facing,
                                    Ref<SceneObject> parent);
    /// The template's queue, made if it is missing.
    Queue& CheckExist(const Template<Pooled>& original);

    std::map<std::string, Queue, std::less<>> _pool; ///< By the template's path.
};

} // namespace game
