#pragma once

#include "game/foundation/ids/sound_ids.h"
#include "platform/haptics.h"

namespace game {

using platform::Haptic;

/// How the game answers the player, by sound and by touch.
class Feedback {
public:
    /// The sound, and a selection tick.
    static void Accepted(SoundType sound = SoundType::ButtonClick);
    /// The error click, and a warning buzz.
    static void Refused();
    /// By touch alone.
    static void Pulse(Haptic haptic);
};

} // namespace game
