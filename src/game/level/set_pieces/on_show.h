#pragma once

#include "game/foundation/prelude.h"

namespace engine {
class CanvasGroup;
}

// Things that happen each time their component is enabled. Times are seconds of game time.
namespace game {

/// Knocks down and hurts the enemies around it.
class ExplosionOnShow final : public Component {
public:
    void Bind(Fields& fields) override;

private:
    void OnEnable() override;

    float _radius = 5;
    float _force = 3;
    int _damage = 999999;
};

/// Tilts a camera.
class RotateCameraOnShow final : public Component {
public:
    void Bind(Fields& fields) override;

private:
    void OnEnable() override;

    Ref<SceneObject> _camera; ///< May be empty.
    float _rotationX = 0;
    float _time = 1;
    float _delay = 0;
};

/// Shakes the camera.
class ShakeOnShown final : public Component {
public:
    void Bind(Fields& fields) override;

private:
    void OnEnable() override;

    float _duration = 1;
    float _magnitude = 1;
};

/// Flashes a white overlay, which is an object other than its own.
class WhiteShine final : public Component {
public:
    void Bind(Fields& fields) override;

private:
    void OnEnable() override;

    Ref<CanvasGroup> _canvasGroup;
    float _showDuration = 0.2f;
    float _hideDuration = 1;
    float _delay = 1;
    float _whitePause = 0.1f;
};

} // namespace game
