#pragma once

#include "engine/content/asset.h"
#include "engine/scene/scene_object.h"

namespace engine {

/// A template file's blueprint, and one copy of it that never wakes, for reading its authored values.
class Prototype {
public:
    explicit Prototype(const Blueprint& blueprint);

    static bool Exists(const std::string& path);
    static std::shared_ptr<Prototype> Load(const std::string& path);

    SceneObject& Root() const { return *_root; }
    SceneObject& Instantiate(Ref<SceneObject> parent) const;
    SceneObject& Instantiate(Vector3 position, Quaternion rotation, Ref<SceneObject> parent) const;

private:
    const Blueprint& _blueprint;
    std::unique_ptr<SceneObject> _root;
};

/// Names a template whose root carries a `T`, or any template for a `SceneObject`. It is read at first use.
/// `T` need be complete only where a handle is made or used.
template <class T = SceneObject>
class Template {
public:
    Template() = default;
    Template(std::nullptr_t) {}
    explicit Template(std::string_view path) : _prototype(path) {}
    template <class U>
        requires std::same_as<T, SceneObject> || std::convertible_to<U*, T*>
    Template(const Template<U>& other) : _prototype(other._prototype) {}

    /// Whether it names something.
    explicit operator bool() const { return static_cast<bool>(_prototype); }
    std::string_view Path() const { return _prototype.Path(); }
    bool operator==(const Template&) const = default;

    /// The authored values. Throws when empty or broken.
    const T& operator*() const { return *On(_prototype->Root()); }
    const T* operator->() const { return &**this; }

    /// A new copy at its authored pose below `parent`. If it is active, it has woken and is enabled on return.
    Ref<T> Instantiate(Ref<SceneObject> parent = nullptr) const { return On(_prototype->Instantiate(parent)); }
    /// The same at a pose in the world, which its hooks already see.
    Ref<T> Instantiate(Vector3 position, Quaternion rotation, Ref<SceneObject> parent = nullptr) const {
        return On(_prototype->Instantiate(position, rotation, parent));
    }

private:
    template <class>
    friend class Template;
    friend struct Codec<Template>;

    static Ref<T> On(SceneObject& object) {
        if constexpr (std::same_as<T, SceneObject>)
            return object;
        else
            return object.GetComponent<T>();
    }

    /// Loaded only by `Assets::LoadAllNamed`, to find a template that lacks its `T` before the game meets it.
    static std::shared_ptr<void> Verify(const std::string& path) {
        const Prototype* prototype = Asset<Prototype>(path).Get();
        if (prototype && !On(prototype->Root()))
            throw ContentError(fmt::format("{} has no {}", path, Classes::NameOf(typeid(T))));
        return nullptr;
    }

    Asset<Prototype> _prototype;
};

template <class T>
struct Codec<Template<T>> {
    static void Read(Template<T>& value, const Node& node, const Reading& reading) {
        if (node.IsScalar() && !node.Memo())
            Assets::Slot(node.Text(), typeid(Template<T>), &node, &Prototype::Exists, &Template<T>::Verify);
        ReadValue(value._prototype, node, reading);
    }
};

} // namespace engine
