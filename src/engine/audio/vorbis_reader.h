#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace engine {

/// Decoded sound.
struct Samples {
    int Channels = 1;
    int Rate = 0;                     ///< Hertz.
    std::vector<std::int16_t> Values; ///< Left and right in turn.
};

/// Decodes a whole mono or stereo Ogg Vorbis file, on any thread. Throws `std::runtime_error` on a file that is
/// missing, damaged or cut short.
Samples ReadVorbis(const std::filesystem::path& file);

} // namespace engine
