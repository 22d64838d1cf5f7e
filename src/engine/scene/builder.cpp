/*
 * Makes scene objects from a blueprint in two passes and then moves them into the world. Shape
 * creates the whole tree with its components, and Fill walks it again to read their fields. The
 * result stays dormant until Release or ReleaseChildren links it in and starts its activity.
 */
#include "engine/scene/builder.h"

#include "engine/scene/world.h"

namespace engine {

std::unique_ptr<SceneObject> Builder::Build(const Blueprint& blueprint, Layer parentLayer) {
    std::unique_ptr<SceneObject> root(new SceneObject(blueprint.Name));
    root->_isDormant = true;
    Shape(*root, blueprint, parentLayer);
    Fill(*root);
    return root;
}

void Builder::Shape(SceneObject& object, const Blueprint& blueprint, Layer parentLayer) {
    // A pointer, not a copy: Fill and RootOfFile read it later, so the blueprint must outlive that
    // use.
    object._blueprint = &blueprint;
    object._isActive = blueprint.IsActive;
    object._layer = blueprint.OwnLayer.value_or(parentLayer);
    object.SetLocalPose(blueprint.Position, blueprint.Rotation, blueprint.Scale);
    for (const Blueprint::Part& part : blueprint.Components) {
        std::unique_ptr<Bindable> made = part.Make();
        // Checked while made still owns the object, so that a failure here frees it.
        if (!dynamic_cast<Component*>(made.get()))
            part.Fields.Fail(fmt::format("{} is not a component", part.Key));
        object.Attach(std::unique_ptr<Component>(static_cast<Component*>(made.release())))._isEnabled = part.IsEnabled;
    }
    for (const Blueprint& childBlueprint : blueprint.Children) {
        SceneObject* child = object._children.emplace_back(new SceneObject(childBlueprint.Name));
        child->_parent = &object;
        Shape(*child, childBlueprint, object._layer);
    }
}

void Builder::Fill(SceneObject& object) {
    ContentErrors errors;
    Fill(object, errors);
    errors.ThrowAny();
}

void Builder::Fill(SceneObject& object, ContentErrors& errors) {
    const Blueprint& blueprint = *object._blueprint;
    for (size_t i = 0; i < blueprint.Components.size(); ++i) {
        const Node& fields = blueprint.Components[i].Fields;
        // Shape attached components in the blueprint's order, so one index fits both lists. Errors
        // are gathered, and the walk goes on to report the others too.
        errors.Try(fields, [&] { Bound(*object._components[i]).Read(fields, {.Holder = &object}); });
    }
    for (size_t i = 0; i < blueprint.Children.size(); ++i)
        Fill(*object._children[i], errors);
}

SceneObject& Builder::Release(std::unique_ptr<SceneObject> built, SceneObject* parent) {
    SceneObject& object = *built;
    object._parent = parent;
    object.Siblings().push_back(built.release());
    object.InvalidatePose();
    object._isDormant = false;
    object.RefreshActivity();
    return object;
}

void Builder::ReleaseChildren(std::unique_ptr<SceneObject> built) {
    std::vector<Component*> affected;
    // Emptying the list first parts the children from the built root, which is destroyed when this
    // method ends.
    for (SceneObject* root : std::exchange(built->_children, {})) {
        root->_parent = nullptr;
        World::RootList().push_back(root);
        root->InvalidatePose();
        root->MarkActivity(true, affected);
    }
    // Waits until the last root is in the world, so that they wake together.
    World::Activate(affected);
}

SceneObject& Builder::RootOfFile(SceneObject& holder, const Node& mention) {
    SceneObject* object = &holder;
    // Without a match the climb ends at the topmost object.
    while (object->_parent && !(object->_blueprint && Contains(object->_blueprint->Files, mention.Where().File)))
        object = object->_parent;
    return *object;
}

} // namespace engine
