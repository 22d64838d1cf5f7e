#pragma once

#include "game/foundation/pool.h"

namespace engine {
class Camera;
class Renderer;
} // namespace engine

namespace game {

/// The bar above somebody who has just been hit or healed. It fades in, slides to the new value, fades out and goes
/// back to the pool, also while the game is paused.
class HealthShower final : public Pooled {
public:
    void Bind(Fields& fields) override;

    /// Shares of the whole bar.
    void SetValue(float value, float prevValue);
    void SetHealth(int health, int maxHealth, int prevHealth);

    float GetAlphaValue() const;
    void SetAlphaValue(float alpha);
    void SetHealthValue(float value);

private:
    void OnWake() override;
    void OnEnable() override { SetAlphaValue(0); }
    void OnAfterAnimation() override;

    Ref<Renderer> _renderer;
    Ref<Camera> _camera;
};

/// A progress bar in the world. Progress runs from 0 to 1.
class ProgressTool final : public Pooled {
public:
    void Bind(Fields& fields) override;

    void SetProgress(float progress);
    /// Over `time` seconds of game time, always starting from the value that was last set at once.
    void SetProgress(float progress, float time, Action<> callback = nullptr);

private:
    void OnWake() override;
    void OnEnable() override { SetProgress(_startProgress); }
    void OnAfterAnimation() override;
    void Show(float progress);

    Ref<Renderer> _renderer;
    bool _isRotate = true; ///< Whether it turns to the camera.
    float _startProgress = 0;
    Ref<Camera> _camera;
    float _prevProgress = 0;
};

/// A ring that empties as time runs out.
class CircleProgress3d final : public Pooled {
public:
    void Bind(Fields& fields) override;

    /// Seconds of game time.
    void Play(float time);

private:
    void OnEnable() override;
    void OnDisable() override { Tweens::Kill(this); }

    std::string _parameterName = "_Progress";
    Ref<Renderer> _renderer;
    float _duration = 5;
    bool _isPlayOnEnabled = false;
};

} // namespace game
