#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace engine {

/// An Ogg Vorbis sound or piece of music, used as an `Asset`. Nothing is decoded in a run without sound.
class AudioClip {
public:
    static bool Exists(const std::string& path);
    static std::shared_ptr<AudioClip> Load(const std::string& path);

    explicit AudioClip(std::filesystem::path file) : _file(std::move(file)) {}

    const std::filesystem::path& File() const { return _file; }

private:
    std::filesystem::path _file;
};

} // namespace engine
