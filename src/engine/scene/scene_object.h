#pragma once

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/layers.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

class Component;
struct Blueprint;

enum class Search { ActiveOnly, IncludeInactive };

/// What stays as it is when an object changes its parent.
enum class Keep { WorldPose, LocalPose };

/// A named place in the hierarchy, with a pose, children and components. Its memory lasts until the end of the frame
/// in which it is destroyed, so a reference to one is safe within a call; anything longer holds a `Ref`.
class SceneObject final : public Trackable {
public:
    /// A new, empty, active object.
    static SceneObject& Create(std::string name, Ref<SceneObject> parent = nullptr);
    SceneObject(const SceneObject&) = delete;
    ~SceneObject() override;

    const std::string& Name() const { return _name; }
    /// The names from the root down, joined by slashes.
    std::string Path() const;
    Layer GetLayer() const { return _layer; }
    void SetLayer(Layer layer) { _layer = layer; }

    /// The object's own switch, whatever its parents say.
    bool IsActive() const { return _isActive; }
    bool IsActiveInHierarchy() const { return _isActiveInHierarchy; }
    /// Runs the wake, enable or disable hooks of this object and its children before it returns.
    void SetActive(bool isActive);
    /// Removes it with its children at the end of the frame.
    void Destroy();
    /// Makes its root survive scene changes.
    void KeepAcrossScenes();

    Ref<SceneObject> Parent() const { return _parent; }
    /// An empty parent makes it a root. It becomes the last child.
    void SetParent(Ref<SceneObject> parent, Keep keep = Keep::WorldPose);
    /// The live list: walk a copy if the walk can re-parent anything.
    const std::vector<SceneObject*>& Children() const { return _children; }
    /// The index is held within the list.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(std::numeric_limits<int>::max()); }
    /// True for `ancestor` itself too.
    bool IsWithin(const SceneObject& ancestor) const;
    /// Follows names separated by slashes. ".." is the parent, and a double slash skips any levels: "Model//Hand".
    Ref<SceneObject> Find(std::string_view path) const;
    /// The first object of that name anywhere below, depth first.
    Ref<SceneObject> FindDescendant(std::string_view name) const;

    Vector3 LocalPosition() const { return _localPosition; }
    Quaternion LocalRotation() const { return _localRotation; }
    Vector3 LocalScale() const { return _localScale; }
    void SetLocalPosition(Vector3 position);
    void SetLocalRotation(Quaternion rotation);
    void SetLocalScale(Vector3 scale);
    void SetLocalPose(Vector3 position, Quaternion rotation, Vector3 scale);

    const Matrix4& WorldMatrix() const { return Posed()._worldMatrix; }
    Vector3 Position() const { return WorldMatrix()[3]; }
    Quaternion Rotation() const { return Posed()._worldRotation; }
    /// The lengths of the object's axes in the world.
    Vector3 WorldScale() const;
    Vector3 Forward() const { return Rotation() * Vector::Forward; }
    Vector3 Right() const { return Rotation() * Vector::Right; }
    Vector3 Up() const { return Rotation() * Vector::Up; }
    void SetPosition(Vector3 position);
    void SetRotation(Quaternion rotation);
    void SetForward(Vector3 direction) { SetRotation(LookRotation(direction)); }
    /// Does nothing for the object's own position.
    void LookAt(Vector3 point);
    Vector3 LocalToWorld(Vector3 point) const { return WorldMatrix() * Vector4(point, 1); }
    Vector3 WorldToLocal(Vector3 point) const;
    /// Differs from an earlier reading whenever the world pose may have changed since.
    uint32_t PoseVersion() const { return Posed()._poseVersion; }

    /// On an active object the new component wakes and is enabled at once.
    template <class T>
    T& AddComponent() {
        return static_cast<T&>(Attach(std::make_unique<T>()));
    }
    const std::vector<Component*>& Components() const { return _components; }

    /// `T` is a component class or an interface.
    template <class T>
    Ref<T> GetComponent() const {
        for (Component* component : _components)
            if (T* found = dynamic_cast<T*>(component))
                return found;
        return nullptr;
    }
    /// Looks at this object, then at each one above it.
    template <class T>
    Ref<T> GetComponentInParent() const {
        for (const SceneObject* object = this; object; object = object->_parent)
            if (Ref<T> found = object->GetComponent<T>())
                return found;
        return nullptr;
    }
    /// Looks at this object, then depth first below it.
    template <class T>
    Ref<T> GetComponentInChildren(Search search = Search::ActiveOnly) const {
        Ref<T> found = GetComponent<T>();
        for (size_t i = 0; !found && i < _children.size(); ++i)
            if (_children[i]->_isActive || search == Search::IncludeInactive)
                found = _children[i]->GetComponentInChildren<T>(search);
        return found;
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(Search search = Search::ActiveOnly) const {
        std::vector<Ref<T>> found;
        ForEachComponent(search, [&](Component& component) {
            if (T* match = dynamic_cast<T*>(&component))
                found.emplace_back(match);
        });
        return found;
    }
    /// Visits the components of this object and of those below it, depth first.
    void ForEachComponent(Search search, const std::function<void(Component&)>& visit) const;

    /// Calls the method that any of its components has named with `METHOD`. False if none has.
    bool Send(std::string_view method, int argument = 0);

private:
    friend class Builder;
    friend class World;

    explicit SceneObject(std::string name) : _name(std::move(name)) {}

    Component& Attach(std::unique_ptr<Component> component);
    std::vector<SceneObject*>& Siblings() const;
    void RefreshActivity();
    void MarkActivity(bool isActive, std::vector<Component*>& affected);
    void InvalidatePose();
    void RefreshPose() const;
    const SceneObject& Posed() const {
        if (_isPoseStale)
            RefreshPose();
        return *this;
    }

    Vector3 _localPosition;
    Quaternion _localRotation;
    Vector3 _localScale = Vector::One;
    mutable bool _isPoseStale = true; ///< If so, then it is for every descendant too.
    mutable uint32_t _poseVersion = 0;
    mutable Quaternion _worldRotation;
    mutable Matrix4 _worldMatrix;

    bool _isActive = true;
    bool _isActiveInHierarchy = false;
    bool _isDormant = false; ///< A template's prototype, or an object being destroyed: it never becomes active.
    bool _isKept = false;
    Layer _layer;
    std::string _name;
    const Blueprint* _blueprint = nullptr; ///< What it was built from, if from content.
    SceneObject* _parent = nullptr;
    std::vector<SceneObject*> _children; ///< Owned.
    std::vector<Component*> _components; ///< Owned.
};

} // namespace engine
