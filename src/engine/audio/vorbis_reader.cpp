/*
 * Opens a file with vorbisfile, checks its format before decoding any samples, then collects them
 * as 16-bit values, chunk by chunk, until the end. Failures leave by an exception, so a caller
 * gets a whole sound or none.
 */
#include "engine/audio/vorbis_reader.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <fmt/format.h>
#include <vorbis/vorbisfile.h>

#include <array>
#include <bit>
#include <memory>
#include <stdexcept>

namespace engine {
namespace {

/// Hertz. The library takes any rate that a header gives, even 0 or 2^32 - 1; real sounds are made at these or between.
constexpr long LowestRate = 8'000;
constexpr long HighestRate = 192'000;

} // namespace

Samples ReadVorbis(const std::filesystem::path& file) {
    OggVorbis_File stream;
    if (ov_fopen(file.c_str(), &stream) != 0)
        throw std::runtime_error("This is no readable Ogg Vorbis sound");
    // Made only after a successful open, as `ov_fopen` cleans up by itself when it fails; from
    // here on each way out closes the file.
    const std::unique_ptr<OggVorbis_File, int (*)(OggVorbis_File*)> closer(&stream, ov_clear);

    const vorbis_info& format = *ov_info(&stream, 0);
    if (format.channels > 2 || ov_streams(&stream) != 1)
        throw std::runtime_error("The sound is not one mono or stereo stream");
    if (format.rate < LowestRate || format.rate > HighestRate)
        throw std::runtime_error(
            fmt::format("The sound's rate of {} Hz is not one of {} to {}", format.rate, LowestRate, HighestRate));
    Samples samples{format.channels, static_cast<int>(format.rate)};

    constexpr int IsBigEndian = std::endian::native == std::endian::big, IsSigned = 1;
    std::array<std::int16_t, 4096> chunk;
    while (const long bytes = ov_read(&stream, reinterpret_cast<char*>(chunk.data()), sizeof chunk, IsBigEndian,
                                      sizeof chunk[0], IsSigned, nullptr)) {
        if (bytes < 0)
            throw std::runtime_error("The sound is damaged");
        // `ov_read` counts bytes: 4096 of them are 2048 values.
        samples.Values.insert(samples.Values.end(), chunk.begin(), chunk.begin() + bytes / sizeof chunk[0]);
    }
    // A file cut between two pages can be read to its end without an error; the missing
    // end-of-stream mark gives it away.
    if (samples.Values.empty() || !ogg_stream_eos(&stream.os))
        throw std::runtime_error("The sound is cut short");
    return samples;
}

} // namespace engine
