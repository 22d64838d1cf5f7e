#pragma once

#include "game/foundation/prelude.h"

namespace engine {
class AudioChannel;
class Label;
} // namespace engine

/// What each of these changes is the tween's target.
namespace game::TweenExtensions {

/// Counts in the label. `groupSeparator` stands between the thousands, if they are separated.
Tween DoCounter(Ref<Label> label, int from, int to, float duration, bool addThousandsSeparator = true,
                std::string groupSeparator = ",");
/// The volume is held within 0 and 1.
Tween DOFade(Ref<AudioChannel> channel, float volume, float duration);
Tween DOPitch(Ref<AudioChannel> channel, float pitch, float duration);

} // namespace game::TweenExtensions
