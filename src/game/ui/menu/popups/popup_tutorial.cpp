#include "game/ui/menu/popups/popup_tutorial.h"

#include "engine/ui/interface.h"

namespace game {

REGISTER_CLASS(PopupTutorial);

namespace {

constexpr int FramesForLayout = 4;

Routine Frames(int count) {
    for (int frame = 0; frame < count; ++frame)
        co_await NextFrame();
}

/// Whether something other than the target, a popup opened meanwhile say, takes a touch at its middle.
bool IsCovered(SceneObject& target, Ref<SceneObject> highlight) {
    const Ref<SceneObject> touched = engine::Interface::ObjectAt(Element::Of(target).ScreenRect().Center(), highlight);
    return touched && !touched->IsWithin(target) && !target.IsWithin(*touched);
}

} // namespace

void PopupTutorial::Bind(Fields& fields) {
    FIELDS(fields, _mask, _buttonRect, _maskButton);
}

void PopupTutorial::Set(Ref<SceneObject> target, Action<> onClose) {
    if (Object().IsActive())
        return;
    _target = target;
    _mask->Object().SetActive(false);
    _buttonRect->Object().SetActive(false);
    Object().SetActive(true);
    StartRoutine(Highlight(std::move(onClose)));
}

Routine PopupTutorial::Highlight(Action<> onClose) {
    co_await Frames(FramesForLayout);
    // A lesson does not point under a popup: it is left for a later time, when its view is drawn again.
    if (_target && _target->IsActiveInHierarchy() && IsCovered(*_target, Object())) {
        Object().SetActive(false);
        co_return;
    }
    if (_target) {
        PlaceOverTarget(*_mask);
        PlaceOverTarget(*_buttonRect);
    }

    // Deactivating both unwires the button and ends this routine, so only one of the two can close it.
    const Action<> close(this, [this, onClose] {
        Object().SetActive(false);
        onClose();
    });
    Listen(_maskButton->Clicked, close);
    co_await WaitTime(Patience, close);
}

void PopupTutorial::PlaceOverTarget(Element& element) const {
    const Element& target = Element::Of(*_target);
    element.Object().SetActive(true);
    element.SetPivot(target.Pivot());
    element.SetSize(target.Size() * Vector2(_target->WorldScale() / Object().WorldScale()));
    element.Object().SetPosition(_target->Position());
}

Routine PopupTutorial::WaitTime(float time, Action<> callback) {
    co_await Frames(2);
    if (_target && _target->IsActiveInHierarchy())
        co_await Seconds(time);
    callback();
}

} // namespace game
