#pragma once

#include "engine/ui/image.h"
#include "game/foundation/prelude.h"

// Times are seconds of game time.
namespace game {

/// Loops its image through some sprites, now and then blinking between two rounds.
class EyeAnimation final : public Component {
public:
    void Bind(Fields& fields) override;

private:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override { StopAllRoutines(); }
    Routine Animate();

    std::vector<Asset<Sprite>> _sprites;
    std::vector<Asset<Sprite>> _closeSprites;
    float _animationTime = 0.5f;
    float _closeTime = 0.1f;
    float _closeEyeChance = 0.2f;
};

/// After a delay, runs its image once through some sprites, and then deactivates its object.
class ImageSpriteAnimation final : public Component {
public:
    void Bind(Fields& fields) override;

private:
    void OnEnable() override { StartRoutine(Animate()); }
    void OnDisable() override { StopAllRoutines(); }
    Routine Animate();

    std::vector<Asset<Sprite>> _sprites;
    float _animationTime = 0.5f;
    float _delay = 0.25f;
};

/// Grows its object in, and then lets it breathe.
class TweenScaleLoopAnimation final : public Component {
public:
    void Bind(Fields& fields) override;

private:
    void OnEnable() override;
    void OnDisable() override { Tweens::Kill(Object()); }
    void Loop();

    float _showDuration = 0.5f;
    float _loopDuration = 1;
    float _minLoopScale = 0.9f;
};

/// Lets one finger spin a displayed model, which turns back after a while.
class RotateByScreenSwipe final : public Component {
public:
    void Bind(Fields& fields) override;

private:
    void OnFrame() override;

    float _rotationSpeed = 50;    ///< Degrees a second for each pixel that the finger moves in a frame.
    float _defaultRotation = 180; ///< The yaw that it returns to.
    float _moveBackTime = 5;
    float _lastTouchTime = 0;
};

} // namespace game
