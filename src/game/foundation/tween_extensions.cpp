/*
 * Builds tweens that count a number up or down in a label and that fade the volume or bend the
 * pitch of an audio channel.
 */
#include "game/foundation/tween_extensions.h"

#include "engine/audio/audio_channel.h"
#include "engine/ui/label.h"

namespace game::TweenExtensions {

Tween DoCounter(Ref<Label> label, int from, int to, float duration, bool addThousandsSeparator,
                std::string groupSeparator) {
    const auto show = [=](float t) {
        // A float cannot hold every large count.
        const int64_t value = std::llround(from + (static_cast<double>(to) - from) * t);
        label->SetText(addThousandsSeparator ? ReplaceAll(Format("{0:N0}", value), ",", groupSeparator)
                                             : std::to_string(value));
    };
    // Without a duration the final count is written at once, so the label does not depend on the
    // tween's first step.
    if (duration <= 0)
        show(1);
    return Tweens::Progress(label, duration, nullptr, show);
}

Tween DOFade(Ref<AudioChannel> channel, float volume, float duration) {
    return Tweens::To(
        channel, [channel] { return channel->Volume(); }, [channel](float value) { channel->SetVolume(value); },
        Clamp01(volume), duration);
}

Tween DOPitch(Ref<AudioChannel> channel, float pitch, float duration) {
    return Tweens::To(
        channel, [channel] { return channel->Pitch(); }, [channel](float value) { channel->SetPitch(value); }, pitch,
        duration);
}

} // namespace game::TweenExtensions
