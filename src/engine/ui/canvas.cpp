/*
 * Sizes interface roots and safe areas to the screen, and keeps the enabled canvases in one shared
 * list. A canvas joins the list when enabled and leaves it when disabled, so the list holds plain
 * pointers without owning them. Scale is the base of the rest: Size and CoverScreen both derive
 * from it.
 */
#include "engine/ui/canvas.h"

#include "engine/render/screen.h"
#include "engine/render/sprite.h"

namespace engine {

REGISTER_CLASS(Canvas);
REGISTER_CLASS(CanvasGroup);
REGISTER_CLASS(Mask);
REGISTER_CLASS(SafeArea);

namespace {

Global<std::vector<Canvas*>> canvases;

} // namespace

const std::vector<Canvas*>& Canvas::All() {
    return *canvases;
}

void Canvas::Bind(Fields& fields) {
    fields.Add("order", _order);
}

void Canvas::OnEnable() {
    // The upper bound lies after all equals: with orders 0, 1 and 1 in the list, another 1 goes
    // last.
    canvases->insert(std::ranges::upper_bound(*canvases, _order, {}, &Canvas::_order), this);
}

void Canvas::OnDisable() {
    std::erase(*canvases, this);
}

float Canvas::Scale() const {
    const Vector2 scales = Screen::Size() / ReferenceSize;
    // On a 1080 x 2400 screen the scales are 1 and 1.25. The smaller gives a canvas of 1080 x 2400
    // units; a match of 1 takes 1.25 and gives 864 x 1920.
    return _match ? std::pow(scales.x, 1 - *_match) * std::pow(scales.y, *_match) : std::min(scales.x, scales.y);
}

Vector2 Canvas::Size() const {
    return Screen::Size() / Scale();
}

void Canvas::CoverScreen() {
    SceneObject& object = Object();
    const Ref<SceneObject> parent = object.Parent();
    const Vector3 middle(Screen::Size() / 2.f, 0);
    const Vector3 position = parent ? parent->WorldToLocal(middle) : middle;
    // Dividing by the parent's world scale cancels it. The floor keeps a parent scaled to 0 from
    // causing a division by zero.
    const Vector3 scale = Scale() / (parent ? glm::max(parent->WorldScale(), 1e-6f) : Vector::One);
    if (position != object.LocalPosition() || scale != object.LocalScale())
        object.SetLocalPose(position, object.LocalRotation(), scale);
}

void CanvasGroup::Bind(Fields& fields) {
    fields.Add("alpha, interactable, blocks", _alpha, _isInteractable, _blocks);
}

Tween CanvasGroup::FadeTo(float alpha, float duration) {
    return Tweens::To(this, [this] { return _alpha; }, [this](float now) { SetAlpha(now); }, alpha, duration);
}

void Mask::Bind(Fields& fields) {
    fields.Add("sprite, inverted", _sprite, _isInverted);
}

void SafeArea::Bind(Fields& fields) {
    fields.Add("bottomOnly", _isBottomOnly);
}

void SafeArea::OnFrame() {
    Rect safe = Screen::SafeArea();
    // Stretches the area to the top of the screen: with a height of 2400 and a bottom band of 60,
    // it is 2340 high from 60 up.
    if (_isBottomOnly)
        safe.Size.y = static_cast<float>(Screen::Height()) - safe.Min.y;
    GetElement().SetAnchors({safe.Min / Screen::Size(), safe.Size / Screen::Size()});
}

} // namespace engine
