/*
 * Answers the player with a sound from `SoundManager` and a pulse from the platform's haptics; the
 * pulse is sent even when the effects are muted.
 */
#include "game/foundation/sound/feedback.h"

#include "game/foundation/sound/sound_manager.h"
#include "platform/services.h"

namespace game {

void Feedback::Accepted(SoundType sound) {
    SoundManager::PlaySound(sound);
    Pulse(Haptic::Selection);
}

void Feedback::Refused() {
    SoundManager::PlaySound(SoundType::ButtonClickError);
    Pulse(Haptic::Warning);
}

void Feedback::Pulse(Haptic haptic) {
    platform::Current().Haptics->Play(haptic);
}

} // namespace game
