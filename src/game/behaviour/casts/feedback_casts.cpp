/*
 * Gives a cast its visible and audible side: effects, floating text and sounds. Each Execute does
 * its work in one call and returns true even when it shows nothing, so a dead or headless enemy
 * does not hold up the casts that follow. Health is only read here, never changed.
 */
#include "game/behaviour/casts/feedback_casts.h"

#include "game/behaviour/carried_effects.h"
#include "game/foundation/sound/sound_manager.h"
#include "game/hero/effects/damage_shower.h"
#include "game/hero/effects/effects_manager.h"
#include "game/hero/enemy_parts/enemy_head.h"
#include "game/hero/health/health_bar.h"
#include "game/hero/player_controller.h"

namespace game {

bool ShowEffectCast::Execute() {
    if (!Target->HealthBar()->IsDead())
        CreateCarriedEffect(_effectTypeId, *Target, _indent);
    return true;
}

bool CreateHeadEffect::Execute() {
    // The head may be missing, so it is tested before its position is read.
    if (const Ref<EnemyHead> head = Target->Head(); head && !Target->HealthBar()->IsDead())
        EffectsManager::Instance()->Create(_effectTypeId, head->Position(), head->Object().Forward());
    return true;
}

bool CreateGroundBlood::Execute() {
    const SceneObject& body = *Target->Transform();
    EffectsManager::Instance()->Create(EffectTypeId::BlueGroundBlood, body.Position() + Vector::Up * 0.1f,
                                       body.Forward());
    return true;
}

bool ShowTextCast::Execute() {
    constexpr float Height = 3;
    const Vector3 position = _isPlayer ? PlayerController::Instance()->Position() : Target->Transform()->Position();
    // The text hangs 3 above the chosen position: with the body at height 0 it appears at 3.
    DamageShower::Instance()->ShowText(_damageType, position + Vector::Up * Height, _text);
    return true;
}

bool PlaySoundCast::Execute() {
    SoundManager::PlaySound(_soundType, _delay, _pitch, _volume);
    return true;
}

} // namespace game
