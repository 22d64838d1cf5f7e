/*
 * Encodes a small Theora clip in memory, so that tests need no video file. The stream headers go
 * out first, then ten frames, each painted, encoded and appended as Ogg pages to one string.
 */
#include "support/video_clip.h"

#include <theora/theoraenc.h>

#include <array>
#include <vector>

namespace engine {
namespace {

constexpr int Side = 32;
constexpr int FramesPerSecond = 10;

/// Luma, blue difference and red difference.
using VideoColor = std::array<unsigned char, 3>;
constexpr VideoColor Red{81, 90, 240}, Blue{41, 240, 110}, White{235, 128, 128};

void AppendPage(std::string& file, ogg_stream_state& stream, ogg_packet& packet) {
    ogg_stream_packetin(&stream, &packet);
    // Flushing forces the packet out at once, where Ogg would otherwise hold it back to fill a
    // page. The loop ends when nothing is left.
    for (ogg_page page; ogg_stream_flush(&stream, &page) != 0;)
        file.append(page.header, page.header + page.header_len).append(page.body, page.body + page.body_len);
}

void EncodePicture(th_enc_ctx* encoder, VideoColor top, VideoColor bottom) {
    std::array<std::vector<unsigned char>, 3> bytes;
    th_ycbcr_buffer planes;
    for (int i = 0; i < 3; ++i) {
        // Colour planes have half the side of the luma plane, 16 against 32, as 4:2:0 sampling
        // needs.
        const int side = i == 0 ? Side : Side / 2;
        // Rows are stored from the top, so the first half of the bytes is the upper half: 512 of
        // 1024 for luma. `resize` fills only the rest.
        bytes[i].assign(side * side / 2, top[i]);
        bytes[i].resize(side * side, bottom[i]);
        planes[i] = {side, side, side, bytes[i].data()};
    }
    th_encode_ycbcr_in(encoder, planes);
}

} // namespace

std::string EncodeClip() {
    th_info info;
    th_info_init(&info);
    info.frame_width = info.frame_height = info.pic_width = info.pic_height = Side;
    info.fps_numerator = FramesPerSecond;
    info.fps_denominator = 1;
    // The top of Theora's quality scale, which keeps the flat colours close to those given.
    info.quality = 63;
    th_enc_ctx* encoder = th_encode_alloc(&info);
    th_comment comment;
    th_comment_init(&comment);
    ogg_stream_state stream;
    ogg_stream_init(&stream, 1);

    std::string file;
    ogg_packet packet;
    while (th_encode_flushheader(encoder, &comment, &packet) > 0)
        AppendPage(file, stream, packet);
    for (int frame = 0; frame < FramesPerSecond; ++frame) {
        // Frames 0 to 4 are red on top and 5 to 9 blue.
        EncodePicture(encoder, frame < FramesPerSecond / 2 ? Red : Blue, White);
        // The flag on frame 9 marks the end of the stream.
        th_encode_packetout(encoder, frame == FramesPerSecond - 1, &packet);
        AppendPage(file, stream, packet);
    }
    ogg_stream_clear(&stream);
    th_encode_free(encoder);
    return file;
}

} // namespace engine
