/*
 * Turns the touches of one finger into calls on the handler components of scene objects. The first
 * touch fixes the touched object and, from it upward, the press and click targets. A later
 * movement may choose a drag target, which takes the click away and usually the press too. The end
 * delivers up, click, drop and end of drag, in that order. `_event` and the targets last from one
 * touch to the next, so `Follow` has to see a finger's touches in order.
 */
#include "engine/ui/gesture.h"

#include "engine/render/screen.h"
#include "engine/scene/component.h"
#include "engine/ui/interface.h"

namespace engine {
namespace {

/// How far a finger may wobble without dragging, as a share of the screen's width.
constexpr float Wobble = 0.02f;

template <class Handler, class F>
bool Has(const SceneObject& object, F isWanted) {
    return std::ranges::any_of(object.Components(), [&](const Component* component) {
        const auto* handler = dynamic_cast<const Handler*>(component);
        return handler && component->IsRunning() && isWanted(*handler);
    });
}

constexpr auto Any = [](const auto&) { return true; };

template <class Handler, class F = decltype(Any)>
Ref<SceneObject> Nearest(Ref<SceneObject> object, F isWanted = Any) {
    // One check covers the whole climb, as `HearsTouches` looks at the ancestors itself.
    if (!object || !Interface::HearsTouches(*object))
        return nullptr;
    while (object && !Has<Handler>(*object, isWanted))
        object = object->Parent();
    return object;
}

// `All` also reaches components that have stopped running, so that a press or drag they saw begin
// ends for them too.
enum class Audience { Running, All };

template <class Handler>
void Tell(Ref<SceneObject> object, void (Handler::*notice)(const PointerEvent&), const PointerEvent& event,
          Audience audience = Audience::Running) {
    // Goes by index and asks for the size each round, because a handler may change the component
    // list, which could invalidate an iterator.
    for (size_t i = 0; object && i < object->Components().size(); ++i) {
        Component* component = object->Components()[i];
        auto* handler = dynamic_cast<Handler*>(component);
        if (handler && (component->IsRunning() || audience == Audience::All))
            Guarded("a touch on " + object->Name(), [&] { (handler->*notice)(event); });
    }
}

} // namespace

bool Gesture::HasHandler(const SceneObject& object) {
    return Has<PressHandler>(object, Any) || Has<ClickHandler>(object, Any) || Has<DragHandler>(object, Any) ||
           Has<DropHandler>(object, Any);
}

void Gesture::Follow(const Touch& touch) {
    _event.Finger = touch.Finger;
    _event.Position = touch.Position;
    _event.Delta = touch.Delta;
    if (touch.Phase == TouchPhase::Began)
        Begin();
    // Comes before the end, so that a last touch which also moved still counts as dragging.
    if (touch.Delta != Vector2())
        Move();
    if (touch.Phase == TouchPhase::Ended || touch.Phase == TouchPhase::Cancelled)
        End(touch.Phase == TouchPhase::Cancelled);
}

void Gesture::Begin() {
    _event.PressPosition = _event.Position;
    _touched = Interface::ObjectAt(_event.Position);
    _pressed = Nearest<PressHandler>(_touched);
    _clickable = Nearest<ClickHandler>(_touched);
    Tell(_pressed, &PressHandler::OnPointerDown, _event);
}

void Gesture::Move() {
    if (!_event.Dragged)
        BeginDrag();
    Tell(_event.Dragged, &DragHandler::OnDrag, _event);
}

void Gesture::BeginDrag() {
    const Vector2 way = _event.Position - _event.PressPosition;
    Ref<SceneObject> dragged =
        Nearest<DragHandler>(_touched, [way](const DragHandler& handler) { return handler.DragsAlong(way); });
    // Nobody wants this direction, so the nearest drag handler takes it whatever its direction.
    if (!dragged)
        dragged = Nearest<DragHandler>(_touched);
    if (!dragged)
        return;
    // Measured from the press, so slow movements add up. On a screen 1000 pixels wide, 12 pixels
    // do nothing yet and 20 begin the drag.
    if (Length(way) < Wobble * Screen::Size().x && !Has<DragHandler>(*dragged, std::mem_fn(&DragHandler::DragsAtOnce)))
        return;

    _event.Dragged = dragged;
    _clickable = nullptr;
    if (_pressed != dragged)
        LetGo();
    Tell(dragged, &DragHandler::OnBeginDrag, _event);
}

void Gesture::End(bool isCancelled) {
    // The dragged object is left out, or it would hide the drop target beneath it. A cancelled
    // touch finds nothing, so it neither clicks nor drops, but up and end of drag are still told.
    const Ref<SceneObject> below = isCancelled ? nullptr : Interface::ObjectAt(_event.Position, _event.Dragged);
    const bool isClick = _clickable && Nearest<ClickHandler>(below) == _clickable;
    LetGo();
    if (isClick)
        Tell(_clickable, &ClickHandler::OnClick, _event);
    if (_event.Dragged) {
        Tell(Nearest<DropHandler>(below), &DropHandler::OnDrop, _event);
        Tell(_event.Dragged, &DragHandler::OnEndDrag, _event, Audience::All);
    }
}

void Gesture::LetGo() {
    // Emptying `_pressed` first means that a press gets one up at most, whether a drag or the end
    // comes first.
    Tell(std::exchange(_pressed, nullptr), &PressHandler::OnPointerUp, _event, Audience::All);
}

} // namespace engine
