/*
 * Turns a hero's fever look on and off. Trail durations are tweened between zero and the values
 * recorded in OnStart, while the effect object shows at once and hides after a delay.
 */
#include "game/hero/looks/fiver_visual_controller.h"

#include "engine/render/ribbons.h"

namespace game {

REGISTER_CLASS(FiverVisualController);

void FiverVisualController::Bind(Fields& fields) {
    FIELDS(fields, _trailRenderers, _hideDuration, _effect);
}

void FiverVisualController::SetFiver(bool value) {
    // Cancels a hide still pending from an earlier switch-off, which would otherwise put out an
    // effect that has just come back on.
    Tweens::Kill(this);
    if (value)
        _effect->SetActive(true);
    else
        Tweens::Delayed(_hideDuration, {this, [this] { _effect->SetActive(false); }}).SetId(this);

    for (const auto& [trail, authored] : _trailDuration) {
        Tweens::Kill(trail);
        const auto setDuration = [trail](float duration) { trail->SetDuration(duration); };
        Tweens::Value(trail, trail->Duration(), value ? authored : 0, _hideDuration, setDuration)
            .SetEase(Ease::Linear)
            .SetUnscaled();
    }
}

void FiverVisualController::OnStart() {
    for (const Ref<TrailRenderer>& trail : _trailRenderers) {
        _trailDuration[trail] = trail->Duration();
        trail->SetDuration(0);
    }
    _effect->SetActive(false);
}

} // namespace game
