/*
 * Small visual helpers for enemies: one animates a material number, and two turn an object with
 * respect to the main camera, on request or once at the start.
 */
#include "game/hero/enemy_parts/decorations.h"

#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"

namespace game {

REGISTER_CLASS(OnDeathEnableController);
REGISTER_CLASS(RendererShaderParameterChanger);
REGISTER_CLASS(RotateToCamera);
REGISTER_CLASS(RotateTowardsCamera);

void RendererShaderParameterChanger::Bind(Fields& fields) {
    FIELDS(fields, _parameterName, _from, _to, _duration, _ease, _loop, _playOnEnable, _renderer);
    METHOD(fields, Play);
}

void RendererShaderParameterChanger::OnEnable() {
    if (_playOnEnable)
        Play();
}

void RendererShaderParameterChanger::Play() {
    if (!_renderer)
        _renderer = GetComponent<Renderer>();
    // Ends an earlier run, so that two tweens do not write the same parameter.
    Tweens::Kill(this);
    const PropertyId parameter = _parameterName;
    Tweens::Value(this, _from, _to, _duration,
                  [this, parameter](float value) { _renderer->OwnMaterial().SetFloat(parameter, value); })
        .SetEase(_ease)
        .SetLoops(_loop ? Tween::Endless : 1);
}

void RotateToCamera::Bind(Fields& fields) {
    METHOD(fields, Execute);
}

void RotateToCamera::Execute() {
    // The target is put at the object's own height, so it does not tilt.
    Object().LookAt(WithY(Camera::Main()->Position(), Position().y));
}

void RotateTowardsCamera::OnStart() {
    // Uses the camera's direction and not its position, so objects turned under the same view
    // stand parallel.
    Object().SetForward(-Normalized(WithY(Camera::Main()->Object().Forward(), 0)));
}

} // namespace game
