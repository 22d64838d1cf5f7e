/*
 * Plays a clip by opening a `TheoraReader` on the first frame after enabling and then writing the
 * picture that is due into a texture. `OnFrame` drives everything and turns runtime errors into
 * `Failed`; `OnDisable` drops the reader, so the next enabling starts from the beginning.
 */
#include "engine/video/video_player.h"

#include "engine/render/texture.h"
#include "engine/ui/image.h"
#include "engine/video/theora_reader.h"

namespace engine {

REGISTER_CLASS(VideoPlayer);

bool VideoClip::Exists(const std::string& path) {
    return ContentFiles::Find(path, {".ogv"}).has_value();
}

std::shared_ptr<VideoClip> VideoClip::Load(const std::string& path) {
    return std::make_shared<VideoClip>(ContentFiles::Require(path, {".ogv"}));
}

VideoPlayer::VideoPlayer() = default;
VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::Bind(Fields& fields) {
    FIELDS(fields, _clip, _screen);
}

void VideoPlayer::OnEnable() {
    _isPlaying = true;
}

void VideoPlayer::OnDisable() {
    _reader = nullptr;
}

void VideoPlayer::OnFrame() {
    if (!_isPlaying)
        return;
    try {
        _isPlaying = ShowDuePicture();
    } catch (const std::runtime_error& error) {
        _isPlaying = false;
        const std::string message = fmt::format("Cannot play the video '{}': {}", _clip.Path(), error.what());
        Log::Error("{0}", message);
        Failed.Raise(message);
        // Without this, `Ended` would follow `Failed`.
        return;
    }
    if (!_isPlaying)
        Ended.Raise();
}

void VideoPlayer::OpenClip() {
    _reader = std::make_unique<TheoraReader>(_clip->File);
    _picture = std::make_shared<Texture>(_reader->Width(), _reader->Height(), TextureFormat::Rgba);
    if (_screen)
        _screen->SetTexture(_picture);
    _time = 0;
    _picturesRead = 0;
}

bool VideoPlayer::ShowDuePicture() {
    if (_reader)
        _time += Time::UnscaledDelta();
    else
        OpenClip();

    // At 25 pictures a second, 0.1 seconds make 2.5, so picture 3 is due. The added 1 makes the
    // first picture due at time 0, and lets the clip end only when the last has had its time.
    const int due = static_cast<int>(_time * _reader->FramesPerSecond()) + 1;
    if (_picturesRead >= due)
        return true;
    // Each picture builds on the one before, so those that a long frame skips are decoded too.
    for (; _picturesRead < due; ++_picturesRead)
        if (!_reader->Advance())
            return false;
    _reader->CopyPicture(_pixels);
    _picture->Write(0, 0, _reader->Width(), _reader->Height(), _pixels);
    return true;
}

} // namespace engine
