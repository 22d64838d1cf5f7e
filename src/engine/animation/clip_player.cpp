/*
 * Plays a single clip on its own object's hierarchy. `Play` binds the clip and rewinds, `Advance`
 * moves the playhead and sends events, and `ApplyPose` writes the pose and notices the end.
 */
#include "engine/animation/clip_player.h"

#include "engine/animation/animation.h"
#include "engine/animation/pose.h"

namespace engine {

REGISTER_CLASS(ClipPlayer);

struct ClipPlayer::Playing {
    Playhead Head;
    Pose Body;
};

ClipPlayer::ClipPlayer() : _playing(std::make_unique<Playing>()) {}

ClipPlayer::~ClipPlayer() = default;

void ClipPlayer::Bind(Fields& fields) {
    FIELDS(fields, _clip, _playsOnEnable, _isUnscaled);
    METHOD(fields, Play);
}

void ClipPlayer::OnEnable() {
    Animation::Add(*this);
    if (_playsOnEnable)
        Play();
}

void ClipPlayer::Play() {
    if (!IsRunning() || !_clip.Get())
        return;
    _playing->Body.Bind(Object(), *_clip);
    _playing->Head = {};
    _isPlaying = true;
}

float ClipPlayer::Length() const {
    return _clip.Get() ? _clip->Length : 0;
}

void ClipPlayer::Advance(float delta) {
    if (!_isPlaying)
        return;
    std::vector<ClipEvent> events;
    // The playhead counts in clip lengths: 0.5 seconds of a 2 second clip move it by 0.25.
    _playing->Head.Advance(delta / _clip->Length, _clip.Get(), events);
    // A receiver may disable this player, and then the remaining events are dropped.
    for (const ClipEvent& event : events)
        if (_isPlaying)
            event.Send(Object());
}

void ClipPlayer::ApplyPose() {
    if (!_isPlaying)
        return;
    // Cleared before the pose is written, so the last frame of a clip that does not loop is still
    // applied.
    _isPlaying = _clip->IsLooping || _playing->Head.Progress() < 1;
    _playing->Body.Begin();
    _playing->Body.Add(*_clip, _playing->Head.TimeIn(*_clip), 1);
    _playing->Body.EndLayer();
    _playing->Body.Apply();
}

} // namespace engine
