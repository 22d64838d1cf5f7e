/*
 * Maps a content path to its `.ogg` file; loading only records where that is, and decodes nothing.
 */
#include "engine/audio/audio_clip.h"

#include "engine/content/content_files.h"

namespace engine {

bool AudioClip::Exists(const std::string& path) {
    return ContentFiles::Find(path, {".ogg"}).has_value();
}

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& path) {
    return std::make_shared<AudioClip>(ContentFiles::Require(path, {".ogg"}));
}

} // namespace engine
