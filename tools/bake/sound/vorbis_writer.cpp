/*
 * Encodes a recording to Ogg Vorbis in chunks and streams the pages to a file. Samples go into the
 * analysis buffer, come out as blocks, become packets and are gathered into pages. The headers are
 * written on construction, then the chunks are added in order, and finishing must come last
 * because it marks the end and pushes out the last pages.
 */
#include "bake/sound/vorbis_writer.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <fstream>
#include <stdexcept>

namespace bake {
namespace {

constexpr float Quality = 0.5f;
// The last chunk takes what is left: 10000 samples go in as 4096, 4096 and 1808.
constexpr std::size_t ChunkSamples = 4096;

/// Owns the encoder's state, and writes its pages to a stream as they fill.
class Encoder {
public:
    Encoder(std::ostream& out, int channels) : _out(out) {
        vorbis_info_init(&_info);
        if (vorbis_encode_init_vbr(&_info, channels, SampleRate, Quality) != 0)
            throw std::runtime_error("the Vorbis encoder refused the format");
        vorbis_analysis_init(&_state, &_info);
        vorbis_block_init(&_state, &_block);
        // The file holds a single logical stream, so a constant serial number is enough.
        ogg_stream_init(&_stream, 1);
        WriteHeaders();
    }

    // A copy would share the library's allocations, and both destructors would free them.
    Encoder(const Encoder&) = delete;

    // Clears in the reverse order of setting up, since the block refers to the state and the state
    // to the info.
    ~Encoder() {
        ogg_stream_clear(&_stream);
        vorbis_block_clear(&_block);
        vorbis_dsp_clear(&_state);
        vorbis_info_clear(&_info);
    }

    void Add(const Recording& recording, std::size_t start, int count) {
        float** buffers = vorbis_analysis_buffer(&_state, count);
        for (std::size_t channel = 0; channel < recording.size(); ++channel)
            std::copy_n(&recording[channel][start], count, buffers[channel]);
        Encode(count);
    }

    // A count of zero tells the library that the input has ended, so it releases the remaining
    // blocks and marks the last packet.
    void Finish() {
        Encode(0);
        WritePages(ogg_stream_flush);
    }

private:
    void WriteHeaders() {
        vorbis_comment comment;
        vorbis_comment_init(&comment);
        ogg_packet headers[3];
        vorbis_analysis_headerout(&_state, &comment, &headers[0], &headers[1], &headers[2]);
        for (ogg_packet& header : headers)
            ogg_stream_packetin(&_stream, &header);
        vorbis_comment_clear(&comment);
        // Flushing closes the header page even if it is not full, as audio must begin on a fresh
        // page.
        WritePages(ogg_stream_flush);
    }

    void Encode(int count) {
        vorbis_analysis_wrote(&_state, count);
        // One chunk may complete no block or several, so both loops drain whatever is ready.
        while (vorbis_analysis_blockout(&_state, &_block) == 1) {
            vorbis_analysis(&_block, nullptr);
            vorbis_bitrate_addblock(&_block);
            for (ogg_packet packet; vorbis_bitrate_flushpacket(&_state, &packet) == 1;)
                ogg_stream_packetin(&_stream, &packet);
        }
        // Takes only pages that are full; a partly filled one waits for later packets or the final
        // flush.
        WritePages(ogg_stream_pageout);
    }

    void WritePages(int (*takePage)(ogg_stream_state*, ogg_page*)) {
        for (ogg_page page; takePage(&_stream, &page) != 0;) {
            _out.write(reinterpret_cast<const char*>(page.header), page.header_len);
            _out.write(reinterpret_cast<const char*>(page.body), page.body_len);
        }
    }

    std::ostream& _out;
    vorbis_info _info;
    vorbis_dsp_state _state;
    vorbis_block _block;
    ogg_stream_state _stream;
};

} // namespace

void WriteVorbis(const std::filesystem::path& file, const Recording& recording) {
    std::ofstream out(file, std::ios::binary);
    Encoder encoder(out, static_cast<int>(recording.size()));
    // Needs at least one channel, and the first one's length stands for all of them.
    const std::size_t size = recording.front().size();
    for (std::size_t start = 0; start < size; start += ChunkSamples)
        encoder.Add(recording, start, static_cast<int>(std::min(ChunkSamples, size - start)));
    encoder.Finish();
    // Stream errors stick, so this one check also catches a failed opening or an earlier failed
    // write.
    if (!out.flush())
        throw std::runtime_error("cannot write " + file.string());
}

} // namespace bake
