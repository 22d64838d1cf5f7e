/*
 * Keeps a list of the enabled cameras, from which the main one and the drawing order are found,
 * and turns a camera's settings into a `Viewpoint`. `View` is worked out afresh on each call from
 * the object's pose and the picture's size, and `WorldToScreen` goes through it, so the two agree.
 */
#include "engine/render/camera.h"

#include "engine/render/screen.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

Global<std::vector<Camera*>> enabledCameras;

} // namespace

REGISTER_CLASS(Camera);

Ref<Camera> Camera::Main() {
    const auto found = std::find_if(enabledCameras->rbegin(), enabledCameras->rend(),
                                    [](const Camera* camera) { return camera->_isMain && !camera->_target; });
    return found == enabledCameras->rend() ? nullptr : *found;
}

std::vector<Ref<Camera>> Camera::InDrawingOrder() {
    std::vector<Ref<Camera>> cameras(enabledCameras->begin(), enabledCameras->end());
    // False sorts before true, so a camera with a target and order 5 still precedes a screen
    // camera of order 0. The sort is stable: equal cameras keep the order in which they were
    // enabled.
    std::ranges::stable_sort(cameras, {},
                             [](const Ref<Camera>& camera) { return std::pair(!camera->_target, camera->_order); });
    return cameras;
}

void Camera::Bind(Fields& fields) {
    FIELDS(fields, _isMain, _fieldOfView, _orthographicHeight, _near, _far, _layers, _hiddenLayers, _background, _order,
           _target);
}

Vector3 Camera::WorldToScreen(Vector3 point) const {
    const Viewpoint view = View();
    const Vector4 projected = view.ViewProjection * Vector4(point, 1);
    // With perspective, w is 0 in the camera's own plane, where the division would fail; such
    // points land in the middle of the picture. Behind the camera x and y come out mirrored, so
    // check that z is positive.
    const Vector2 onScreen = projected.w == 0 ? Vector2() : Vector2(projected) / projected.w;
    return {(onScreen + 1.f) / 2.f * PictureSize(), Dot(point - view.Position, view.Forward)};
}

Viewpoint Camera::View() const {
    const float aspect = PictureSize().x / PictureSize().y;
    if (IsOrthographic()) {
        const Vector2 halfSize = Vector2(aspect, 1) * (_orthographicHeight / 2);
        return Viewpoint::Orthographic(Object().Position(), Object().Rotation(), halfSize, _near, _far);
    }
    constexpr float UsualAspect = static_cast<float>(Screen::DefaultWidth) / Screen::DefaultHeight;
    // Width grows with the tangent, not the angle, so the tangent is what gets scaled. At half the
    // usual aspect, 45 degrees become about 79.
    const float slope = std::tan(_fieldOfView * RadiansPerDegree / 2) * std::max(UsualAspect / aspect, 1.f);
    return Viewpoint::Perspective(Object().Position(), Object().Rotation(), 2 * std::atan(slope) * DegreesPerRadian,
                                  aspect, _near, _far);
}

LayerMask Camera::Layers() const {
    return {_layers.Bits & ~_hiddenLayers.Bits};
}

void Camera::OnEnable() {
    // The list holds plain pointers, so `OnDisable` must take out what is added here.
    enabledCameras->push_back(this);
}

void Camera::OnDisable() {
    std::erase(*enabledCameras, this);
}

Vector2 Camera::PictureSize() const {
    const Texture* target = _target.Get();
    // At least one pixel each way, or the aspect in `View` could divide by zero.
    return target ? glm::max(Vector2(target->Width(), target->Height()), 1.f) : Screen::Size();
}

} // namespace engine
