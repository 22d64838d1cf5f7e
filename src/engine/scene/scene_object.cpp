/*
 * Keeps the tree of scene objects, with their activity, poses and components. Local poses are what
 * is stored; world poses are worked out when read, after a change has marked the branch stale. An
 * object is active in the hierarchy if its own switch is on, it is not dormant and its parent is
 * active. A change of that updates the flags of the whole branch before World gets the affected
 * components, so hooks meet a consistent tree.
 */
#include "engine/scene/scene_object.h"

#include "engine/core/text.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

/// An axis scaled to nothing gives 0 instead of infinity.
Vector3 Divided(Vector3 v, Vector3 by) {
    for (int axis = 0; axis < 3; ++axis)
        v[axis] = by[axis] == 0 ? 0 : v[axis] / by[axis];
    return v;
}

} // namespace

SceneObject& SceneObject::Create(std::string name, Ref<SceneObject> parent) {
    auto* object = new SceneObject(std::move(name));
    object->_parent = parent.Get();
    // The layer is inherited only here; a later change of parent leaves it as it is.
    object->_layer = parent ? parent->_layer : Layer();
    object->Siblings().push_back(object);
    // The object starts out inactive in the hierarchy, so this is what turns it on under an active
    // parent or as a root.
    object->RefreshActivity();
    return *object;
}

SceneObject::~SceneObject() {
    // Each list is emptied before its contents are deleted, so destructors that look at it find
    // nothing half gone. The object does not remove itself from its parent's list here.
    for (const Component* component : std::exchange(_components, {}))
        delete component;
    for (const SceneObject* child : std::exchange(_children, {}))
        delete child;
}

std::string SceneObject::Path() const {
    return _parent ? _parent->Path() + "/" + _name : _name;
}

void SceneObject::SetActive(bool isActive) {
    _isActive = isActive;
    RefreshActivity();
}

void SceneObject::RefreshActivity() {
    const bool isActive = _isActive && !_isDormant && (!_parent || _parent->_isActiveInHierarchy);
    // Under an inactive parent, for example, a switch is only remembered, and no hooks run.
    if (isActive == _isActiveInHierarchy)
        return;
    std::vector<Component*> affected;
    MarkActivity(isActive, affected);
    if (isActive)
        World::Activate(affected);
    else
        World::Deactivate(affected);
}

void SceneObject::MarkActivity(bool isActive, std::vector<Component*>& affected) {
    // Switching on stops at an object that is itself off or dormant, leaving all below it
    // inactive. Switching off stops where the branch is inactive already.
    if (isActive == _isActiveInHierarchy || (isActive && (!_isActive || _isDormant)))
        return;
    _isActiveInHierarchy = isActive;
    affected.insert(affected.end(), _components.begin(), _components.end());
    for (SceneObject* child : _children)
        child->MarkActivity(isActive, affected);
}

void SceneObject::Destroy() {
    World::Condemn(*this);
}

void SceneObject::KeepAcrossScenes() {
    if (_parent)
        _parent->KeepAcrossScenes();
    else
        _isKept = true;
}

std::vector<SceneObject*>& SceneObject::Siblings() const {
    return _parent ? _parent->_children : World::RootList();
}

void SceneObject::SetParent(Ref<SceneObject> parent, Keep keep) {
    if (parent == _parent)
        return;
    // A loop of parents would make the recursive walks endless. IsWithin also catches an object
    // given itself as parent.
    if (parent && parent->IsWithin(*this))
        throw std::logic_error(Path() + " cannot become its own descendant");
    const Vector3 position = Position();
    const Quaternion rotation = Rotation();
    // WorldScale has no signs, so those of the local scale are put back to keep mirroring. With
    // local scale -3 under a parent of 2 this is -6, and under a new parent of 3 it becomes -2.
    const Vector3 scale = WorldScale() * glm::sign(_localScale);

    // Siblings depends on the parent, so the object must leave the old list before the parent
    // changes.
    std::erase(Siblings(), this);
    _parent = parent.Get();
    Siblings().push_back(this);
    InvalidatePose();
    if (keep == Keep::WorldPose) {
        SetPosition(position);
        SetRotation(rotation);
        SetLocalScale(_parent ? Divided(scale, _parent->WorldScale()) : scale);
    }
    // Comes last, so that hooks run by the move see the new parent and the final pose.
    RefreshActivity();
}

void SceneObject::SetSiblingIndex(int index) {
    std::vector<SceneObject*>& siblings = Siblings();
    std::erase(siblings, this);
    // The size is taken after the removal: among four siblings the largest index is 3, which puts
    // the object last.
    siblings.insert(siblings.begin() + Clamp(index, 0, static_cast<int>(siblings.size())), this);
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsWithin(ancestor));
}

// "Model//Hand" splits into "Model", an empty name and "Hand". The empty name moves nowhere, but
// lets the next one match at any depth. Going above a root, or missing a name, gives an empty
// result.
Ref<SceneObject> SceneObject::Find(std::string_view path) const {
    Ref<SceneObject> object = const_cast<SceneObject*>(this);
    bool isAnyDepth = false;
    for (const std::string_view name : Split(path, '/')) {
        if (!object)
            break;
        if (name == "..") {
            object = object->_parent;
        } else if (!name.empty() && name != ".") {
            const auto child = std::ranges::find(object->_children, name, &SceneObject::_name);
            // A direct child wins over a deeper object of the same name, even one that a
            // depth-first search would reach sooner.
            object = child != object->_children.end() ? *child : isAnyDepth ? object->FindDescendant(name) : nullptr;
        }
        isAnyDepth = name.empty();
    }
    return object;
}

Ref<SceneObject> SceneObject::FindDescendant(std::string_view name) const {
    for (SceneObject* child : _children)
        if (Ref<SceneObject> found = child->_name == name ? child : child->FindDescendant(name))
            return found;
    return nullptr;
}

void SceneObject::SetLocalPosition(Vector3 position) {
    SetLocalPose(position, _localRotation, _localScale);
}
void SceneObject::SetLocalRotation(Quaternion rotation) {
    // SetLocalPose stores a rotation as given, so a caller of that must pass a unit quaternion.
    SetLocalPose(_localPosition, glm::normalize(rotation), _localScale);
}
void SceneObject::SetLocalScale(Vector3 scale) {
    SetLocalPose(_localPosition, _localRotation, scale);
}

void SceneObject::SetLocalPose(Vector3 position, Quaternion rotation, Vector3 scale) {
    _localPosition = position;
    _localRotation = rotation;
    _localScale = scale;
    InvalidatePose();
}

Vector3 SceneObject::WorldScale() const {
    return _parent ? _parent->WorldScale() * glm::abs(_localScale) : glm::abs(_localScale);
}

void SceneObject::SetPosition(Vector3 position) {
    SetLocalPosition(_parent ? _parent->WorldToLocal(position) : position);
}

void SceneObject::SetRotation(Quaternion rotation) {
    // The world rotation is the parent's times the local one, so the parent's is undone from the
    // left.
    SetLocalRotation(_parent ? Inverse(_parent->Rotation()) * rotation : rotation);
}

void SceneObject::LookAt(Vector3 point) {
    if (Normalized(point - Position()) != Vector::Zero)
        SetForward(point - Position());
}

// Undoes each pose from the root down: position, then rotation, then scale. At position 10 with
// scale 2 and no rotation, 16 becomes (16 - 10) / 2 = 3. No matrix is inverted, so an axis scaled
// to 0 still gives a finite result.
Vector3 SceneObject::WorldToLocal(Vector3 point) const {
    const Vector3 inParent = _parent ? _parent->WorldToLocal(point) : point;
    return Divided(Inverse(_localRotation) * (inParent - _localPosition), _localScale);
}

void SceneObject::InvalidatePose() {
    // A stale object has only stale descendants, so the walk can end here, and moving it
    // repeatedly between reads costs little.
    if (_isPoseStale)
        return;
    _isPoseStale = true;
    for (SceneObject* child : _children)
        child->InvalidatePose();
}

void SceneObject::RefreshPose() const {
    const Matrix4 local = PoseMatrix(_localPosition, _localRotation, _localScale);
    // WorldMatrix refreshes the parent first. The next line relies on that when it reads the
    // parent's rotation directly, and so does the rule that a fresh object has no stale ancestor.
    _worldMatrix = _parent ? _parent->WorldMatrix() * local : local;
    _worldRotation = _parent ? _parent->_worldRotation * _localRotation : _localRotation;
    _isPoseStale = false;
    // Counts recalculations, not changes: several moves between two readings raise it once.
    ++_poseVersion;
}

Component& SceneObject::Attach(std::unique_ptr<Component> component) {
    // Set before activation, since the hooks may ask the component for its object.
    component->_object = this;
    Component* attached = _components.emplace_back(component.release());
    if (_isActiveInHierarchy)
        World::Activate({attached});
    return *attached;
}

void SceneObject::ForEachComponent(Search search, const std::function<void(Component&)>& visit) const {
    for (Component* component : _components)
        visit(*component);
    // Only the switches of the children are checked; the object where the search starts is visited
    // even if it is off.
    for (const SceneObject* child : _children)
        if (child->_isActive || search == Search::IncludeInactive)
            child->ForEachComponent(search, visit);
}

bool SceneObject::Send(std::string_view method, int argument) {
    bool isHeard = false;
    // Components attached by one of the calls are not called themselves. An exception is caught
    // per component, so the others still hear the message.
    for (size_t i = 0, count = _components.size(); i < count; ++i)
        if (const std::optional<Method> found = Bound(*_components[i]).FindMethod(method)) {
            isHeard = true;
            Guarded(method, [&] { found->Call(argument); });
        }
    return isHeard;
}

} // namespace engine
