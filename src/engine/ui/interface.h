#pragma once

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace engine {

class DrawList;
class SceneObject;

/// All canvases together, as the frame loop and tools see them.
class Interface {
public:
    /// Tells the handlers what this frame's touches do.
    static void DeliverTouches();
    static void LayOut();
    /// Adds every canvas to the list, the lowest first.
    static void Draw(DrawList& list);

    /// The topmost object that takes a touch at this screen point, leaving out `ignored` and its children.
    static Ref<SceneObject> ObjectAt(Vector2 point, Ref<SceneObject> ignored = nullptr);
    /// False below a canvas group that has shut touches off.
    static bool HearsTouches(const SceneObject& object);
};

} // namespace engine
