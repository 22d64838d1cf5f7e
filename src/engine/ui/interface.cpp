/*
 * Runs all canvases together: it hands each touch to the gesture of its finger, lays the canvases
 * out and paints them. Painting goes forwards through `Canvas::All()` and the search for a touched
 * object goes backwards, so what is drawn last is found first.
 */
#include "engine/ui/interface.h"

#include "engine/ui/canvas.h"
#include "engine/ui/drawing/canvas_painter.h"
#include "engine/ui/gesture.h"
#include "engine/ui/text/glyph_atlas.h"

namespace engine {
namespace {

Global<std::map<FingerId, Gesture>> gestures;

SceneObject* TopmostIn(SceneObject& object, Vector2 point, const SceneObject* ignored) {
    if (!object.IsActive() || &object == ignored)
        return nullptr;
    const Element* element = Element::Find(object);
    const Element::Parts parts = element ? element->GetParts() : Element::Parts();
    // A group that does not block lets touches through its object and everything below it.
    if (parts.Group && parts.Group->IsEnabled() && !parts.Group->Blocks())
        return nullptr;

    const Mask* mask = parts.Window;
    // Children can be touched only where the mask shows them, but the object itself is still
    // tested further down.
    if (!mask || !mask->IsEnabled() || element->IsTouchedAt(point) != mask->IsInverted()) {
        for (auto child = object.Children().rbegin(); child != object.Children().rend(); ++child) {
            const Element* below = Element::Find(**child);
            // A child with a canvas of its own is left to `ObjectAt`, which visits every canvas in
            // its own turn.
            if (below && below->GetParts().Root)
                continue;
            if (SceneObject* found = TopmostIn(**child, point, ignored))
                return found;
        }
    }
    const bool isTouched = element && element->IsTouchedAt(point);
    return isTouched && (element->Blocks() || Gesture::HasHandler(object)) ? &object : nullptr;
}

} // namespace

void Interface::DeliverTouches() {
    for (const Touch& touch : Input::Touches()) {
        (*gestures)[touch.Finger].Follow(touch);
        // The next touch with this finger id then starts with a fresh gesture, free of old
        // targets.
        if (touch.Phase == TouchPhase::Ended || touch.Phase == TouchPhase::Cancelled)
            gestures->erase(touch.Finger);
    }
}

void Interface::LayOut() {
    for (const Canvas* canvas : Canvas::All())
        Guarded("laying out", [canvas] { canvas->GetElement().LayOutNow(); });
}

void Interface::Draw(DrawList& list) {
    GlyphAtlas::Shared().Trim();
    for (const Canvas* canvas : Canvas::All())
        CanvasPainter(*canvas, list).Paint();
}

Ref<SceneObject> Interface::ObjectAt(Vector2 point, Ref<SceneObject> ignored) {
    for (auto canvas = Canvas::All().rbegin(); canvas != Canvas::All().rend(); ++canvas)
        if (SceneObject* found = TopmostIn((*canvas)->Object(), point, ignored.Get()))
            return found;
    return nullptr;
}

bool Interface::HearsTouches(const SceneObject& object) {
    const Ref<CanvasGroup> group = object.GetComponent<CanvasGroup>();
    // One enabled group that shuts touches off is enough, however far up it sits; a disabled group
    // is passed over.
    if (group && group->IsEnabled() && !group->IsInteractable())
        return false;
    return !object.Parent() || HearsTouches(*object.Parent());
}

} // namespace engine
