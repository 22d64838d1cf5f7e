/*
 * Draws health, progress and countdowns by writing one float at a time to a renderer's own
 * material. The values are driven by tweens tied to the component, and each new request kills the
 * running one first, so two never write the same property in turns. `HealthShower` and
 * `ProgressTool` also turn to the camera after animation; `CircleProgress3d` does not.
 */
#include "game/hero/health/indicators.h"

#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"

namespace game {
namespace {

constexpr float AlphaDuration = 0.3f; ///< Seconds.
constexpr float AnimationDuration = 0.5f;

const PropertyId Health{"_Health"};
const PropertyId Alpha{"_Alpha"};
const PropertyId Progress{"_Progress"};

// Turns the object against the camera's line of sight, not towards the camera's position, so bars
// anywhere on the screen lie parallel to it.
void FaceCamera(SceneObject& object, const Ref<Camera>& camera) {
    if (camera)
        object.SetForward(-camera->Object().Forward());
}

} // namespace

REGISTER_CLASS(HealthShower);
REGISTER_CLASS(ProgressTool);
REGISTER_CLASS(CircleProgress3d);

void HealthShower::Bind(Fields& fields) {
    FIELDS(fields, _renderer);
}

void HealthShower::SetValue(float value, float prevValue) {
    const auto setAlpha = std::bind_front(&HealthShower::SetAlphaValue, this);
    const auto setHealth = std::bind_front(&HealthShower::SetHealthValue, this);
    // Without this, the sequence of an earlier hit would go on to fade the bar out and return it
    // to the pool while the new value is being shown.
    Tweens::Kill(this);
    // The fade in starts from the present alpha, so a bar hit again while fading out brightens
    // from there without a blink. The slide runs beside it for 0.5 s, and the fade out follows.
    Tweens::Sequence(this)
        .SetId(this)
        .SetUnscaled()
        .Append(Tweens::Value(this, GetAlphaValue(), 1, AlphaDuration, setAlpha))
        .Join(Tweens::Value(this, prevValue, Clamp01(value), AnimationDuration, setHealth))
        .Append(Tweens::Value(this, 1, 0, AlphaDuration, setAlpha))
        .OnComplete({this, [this] {
                         if (Object().IsActive())
                             ReturnToPool();
                     }});
}

void HealthShower::SetHealth(int health, int maxHealth, int prevHealth) {
    // Converted first, as dividing the integers would give 0 for 30 of 100 where 0.3 is wanted.
    const auto whole = static_cast<float>(maxHealth);
    SetValue(static_cast<float>(health) / whole, static_cast<float>(prevHealth) / whole);
}

float HealthShower::GetAlphaValue() const {
    return _renderer->OwnMaterial().GetFloat(Alpha);
}

void HealthShower::SetAlphaValue(float alpha) {
    _renderer->OwnMaterial().SetFloat(Alpha, alpha);
}

void HealthShower::SetHealthValue(float value) {
    _renderer->OwnMaterial().SetFloat(Health, value);
}

void HealthShower::OnWake() {
    _camera = Camera::Main();
}

void HealthShower::OnAfterAnimation() {
    FaceCamera(Object(), _camera);
}

void ProgressTool::Bind(Fields& fields) {
    FIELDS(fields, _renderer, _isRotate, _startProgress);
}

void ProgressTool::SetProgress(float progress) {
    Tweens::Kill(this);
    // Kept as the starting point for the timed overload. `OnEnable` comes through here too, so a
    // bar taken from the pool again forgets its old progress.
    _prevProgress = Clamp01(progress);
    Show(_prevProgress);
}

void ProgressTool::SetProgress(float progress, float time, Action<> callback) {
    Tweens::Kill(this);
    // `_prevProgress` is not moved by this. After 0.2 set at once, a timed change to 0.8 and then
    // another to 1 both start from 0.2.
    Tweens::Value(this, _prevProgress, Clamp01(progress), time, std::bind_front(&ProgressTool::Show, this))
        .OnComplete(std::move(callback));
}

void ProgressTool::OnWake() {
    _camera = Camera::Main();
}

void ProgressTool::OnAfterAnimation() {
    if (_isRotate)
        FaceCamera(Object(), _camera);
}

void ProgressTool::Show(float progress) {
    _renderer->OwnMaterial().SetFloat(Progress, progress);
}

void CircleProgress3d::Bind(Fields& fields) {
    FIELDS(fields, _parameterName, _renderer, _duration, _isPlayOnEnabled);
}

void CircleProgress3d::Play(float time) {
    // The property is looked up once and captured by value, so the steps of the tween need not
    // build it from the name again.
    const auto show = [this, property = PropertyId(_parameterName)](float left) {
        _renderer->OwnMaterial().SetFloat(property, left);
    };
    // Fills the ring at once, without waiting for the tween's first step.
    show(1);
    Tweens::Kill(this);
    Tweens::Value(this, 1, 0, time, show);
}

void CircleProgress3d::OnEnable() {
    if (_isPlayOnEnabled)
        Play(_duration);
}

} // namespace game
