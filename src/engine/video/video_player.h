#pragma once

#include "engine/scene/component.h"

namespace engine {

class RawImage;
class Texture;
class TheoraReader;

/// An Ogg Theora file (".ogv"), used as an `Asset`.
struct VideoClip {
    static bool Exists(const std::string& path);
    static std::shared_ptr<VideoClip> Load(const std::string& path);

    std::filesystem::path File;
};

/// Plays the pictures of `_clip` once, on unscaled time, from whenever it is enabled. Its notices come from its frame
/// hook, so whoever listens from an enable hook hears them.
class VideoPlayer final : public Component {
public:
    VideoPlayer();
    ~VideoPlayer() override;

    void Bind(Fields& fields) override;

    /// The last picture has been shown for its time.
    Event<> Ended;
    /// The clip is missing or broken. The message names the file, and has been logged.
    Event<const std::string&> Failed;

    /// The current picture; null before the first.
    const std::shared_ptr<Texture>& Picture() const { return _picture; }

private:
    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override;

    void OpenClip();
    /// False once the clip is over.
    bool ShowDuePicture();

    Asset<VideoClip> _clip;
    Ref<RawImage> _screen; ///< Shows the pictures.
    std::unique_ptr<TheoraReader> _reader;
    std::shared_ptr<Texture> _picture;
    std::vector<uint8_t> _pixels;
    bool _isPlaying = false;
    double _time = 0; ///< Seconds into the clip.
    int _picturesRead = 0;
};

} // namespace engine
