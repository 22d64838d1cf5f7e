/*
 * Runs blob shadows: one class decides whether a shadow shows, the other where it lies and how
 * large it is. ShadowController notes the scale at wake, shrinks and hides the shadow at death,
 * and undoes both when enabled again. FallowShadowPosition places and scales its shadow anew each
 * frame, measuring from the bone height noted at wake.
 */
#include "game/hero/enemy_parts/shadows.h"

#include "game/data/data_manager.h"

namespace game {

REGISTER_CLASS(ShadowController);
REGISTER_CLASS(FallowShadowPosition);

namespace {

constexpr float ShrunkScale = 0.1f;
constexpr float ShrinkTime = 0.5f;
constexpr float ShadowHeight = 0.05f;
constexpr float ShrinkPerMetre = 0.4f;
constexpr float LargestScale = 1.5f;

} // namespace

void ShadowController::Bind(Fields& fields) {
    FIELDS(fields, _shadow);
}

void ShadowController::OnWake() {
    _startScale = _shadow->LocalScale();
}

void ShadowController::Enabled() {
    Listen(Data().PlayerDataManager().EventDataChanged, &ShadowController::Refresh);
    // An owner that is reused at once may find its shadow still shrinking.
    Tweens::Kill(_shadow);
    _shadow->SetLocalScale(_startScale);
    // Death leaves the shadow inactive, so the quality has to decide again here.
    Refresh();
}

void ShadowController::Refresh() {
    _shadow->SetActive(Data().PlayerDataManager().QualityId() == QualityId::Low);
}

void ShadowController::OnDeath(DamageType) {
    Tweens::Scale(_shadow, ShrunkScale, ShrinkTime).OnComplete({this, [this] { _shadow->SetActive(false); }});
}

void FallowShadowPosition::Bind(Fields& fields) {
    FIELDS(fields, _target, _transform, _yCheck);
}

void FallowShadowPosition::OnWake() {
    if (!_transform)
        _transform = Object();
    _yCheckPosition = _yCheck->Position().y;
}

void FallowShadowPosition::OnFrame() {
    if (!_target)
        return;
    const float rise = _yCheck->Position().y - _yCheckPosition;
    _transform->SetPosition(WithY(_target->Position(), ShadowHeight));
    // A bone 0.5 m above its height at wake gives 1 - 0.4 * 0.5 = 0.8. From 2.5 m up the scale is
    // 0, and from 1.25 m down it stays at 1.5.
    _transform->SetLocalScale(Vector3(Clamp(1 - ShrinkPerMetre * rise, 0, LargestScale)));
}

} // namespace game
