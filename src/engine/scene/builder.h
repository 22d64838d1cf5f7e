#pragma once

#include "engine/scene/blueprint.h"
#include "engine/scene/scene_object.h"

namespace engine {

/// Turns blueprints into scene objects.
class Builder {
public:
    /// The objects with their fields filled, outside the world and with no hook run. Throws `ContentError`.
    static std::unique_ptr<SceneObject> Build(const Blueprint& blueprint, Layer parentLayer = {});
    /// Puts a built object into the world, keeping its local pose, and runs its wake and enable hooks.
    static SceneObject& Release(std::unique_ptr<SceneObject> built, SceneObject* parent);
    /// The same for its children, which become roots and wake together.
    static void ReleaseChildren(std::unique_ptr<SceneObject> built);

    /// The object, at or above `holder`, that is the top of the file in which `mention` is written.
    static SceneObject& RootOfFile(SceneObject& holder, const Node& mention);

private:
    static void Shape(SceneObject& object, const Blueprint& blueprint, Layer parentLayer);
    /// Reads every component's fields, and then throws what was wrong with any of them.
    static void Fill(SceneObject& object);
    static void Fill(SceneObject& object, ContentErrors& errors);
};

} // namespace engine
