/*
 * Animates interface objects in three ways. The sprite components share ShowInTurn and run it from
 * routines started on activation and stopped on deactivation; the scale loop chains two tweens,
 * the second started when the first completes; the swipe rotation polls touches in each frame.
 */
#include "game/ui/widgets/interface_animations.h"

#include "engine/input/input.h"
#include "engine/render/sprite.h"

namespace game {

REGISTER_CLASS(EyeAnimation);
REGISTER_CLASS(ImageSpriteAnimation);
REGISTER_CLASS(TweenScaleLoopAnimation);
REGISTER_CLASS(RotateByScreenSwipe);

namespace {

// Five sprites over 0.5 seconds stay 0.1 seconds each. The span only views the caller's vector,
// which must stay alive and unchanged until the routine ends. An empty list finishes without
// waiting.
Routine ShowInTurn(Ref<Image> image, std::span<const Asset<Sprite>> sprites, float duration) {
    for (const Asset<Sprite>& sprite : sprites) {
        image->SetSprite(sprite);
        co_await Seconds(duration / static_cast<float>(sprites.size()));
    }
}

} // namespace

void EyeAnimation::Bind(Fields& fields) {
    FIELDS(fields, _sprites, _closeSprites, _animationTime, _closeTime, _closeEyeChance);
}

void EyeAnimation::OnWake() {
    // `at` throws on an empty list, so content must supply at least one closing sprite.
    GetComponent<Image>()->SetSprite(_closeSprites.at(0));
}

void EyeAnimation::OnEnable() {
    StartRoutine(Animate());
}

Routine EyeAnimation::Animate() {
    // Without this test an empty `_sprites` could make the loop spin without ever waiting, and the
    // frame would not end.
    while (!_sprites.empty()) {
        // Drawn once a round: at 0.2, about one round in five starts with a blink.
        if (Random::Cosmetic().Range(0.f, 1.f) < _closeEyeChance)
            co_await ShowInTurn(GetComponent<Image>(), _closeSprites, _closeTime);
        co_await ShowInTurn(GetComponent<Image>(), _sprites, _animationTime);
    }
}

void ImageSpriteAnimation::Bind(Fields& fields) {
    FIELDS(fields, _sprites, _animationTime, _delay);
}

Routine ImageSpriteAnimation::Animate() {
    const Ref<Image> image = GetComponent<Image>();
    // Hidden through the delay, so that a repeated run does not begin by showing the last sprite
    // of the one before.
    image->SetEnabled(false);
    co_await Seconds(_delay);
    image->SetEnabled(true);
    co_await ShowInTurn(image, _sprites, _animationTime);
    // Kept last, since deactivating the object leads to OnDisable, which stops this routine.
    Object().SetActive(false);
}

void TweenScaleLoopAnimation::Bind(Fields& fields) {
    FIELDS(fields, _showDuration, _loopDuration, _minLoopScale);
}

void TweenScaleLoopAnimation::OnEnable() {
    constexpr float StartScale = 0.01f;
    Object().SetLocalScale(Vector3(StartScale));
    Tweens::Scale(Object(), 1, _showDuration).SetEase(Ease::OutSine).OnComplete({this, &TweenScaleLoopAnimation::Loop});
}

void TweenScaleLoopAnimation::Loop() {
    // Half the duration goes down and the yoyo takes the other half back, so one breath lasts
    // `_loopDuration`. It repeats until OnDisable kills the tween.
    Tweens::Scale(Object(), _minLoopScale, _loopDuration / 2)
        .SetEase(Ease::InOutSine)
        .SetLoops(Tween::Endless, LoopType::Yoyo);
}

void RotateByScreenSwipe::Bind(Fields& fields) {
    FIELDS(fields, _rotationSpeed, _defaultRotation, _moveBackTime);
}

void RotateByScreenSwipe::OnFrame() {
    const std::span<const Touch> touches = Input::Touches();
    if (touches.size() == 1 && touches[0].Phase == TouchPhase::Moved) {
        Object().SetRotation(Euler(0, -touches[0].Delta.x * _rotationSpeed * Time::Delta(), 0) * Object().Rotation());
        _lastTouchTime = Time::Now();
    }
    // Each frame covers only a share of the remaining turn, about a sixtieth at 60 frames a
    // second, so the return slows as it nears its goal. As `_lastTouchTime` starts at 0, an
    // untouched model also turns to the default yaw once the game clock passes `_moveBackTime`.
    if (Time::Now() - _lastTouchTime > _moveBackTime)
        Object().SetRotation(Lerp(Object().Rotation(), Euler(0, _defaultRotation, 0), Time::Delta()));
}

} // namespace game
