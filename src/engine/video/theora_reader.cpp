/*
 * Decodes one Theora stream of an Ogg file into RGBA pictures with libogg and libtheora. Bytes go
 * from the file to pages in `ReadPage`, to packets in `ReadPacket` and to the decoder in
 * `Advance`; `CopyPicture` converts what was decoded last. The constructor takes the three headers
 * first, since they hold the size, the frame rate and the tables that decoding needs.
 */
#include "engine/video/theora_reader.h"

#include <theora/theoradec.h>

#include <algorithm>
#include <fstream>
#include <stdexcept>

namespace engine {
namespace {

constexpr long ChunkBytes = 16384;
constexpr unsigned LargestSide = 4096;
constexpr unsigned HighestFrameRate = 240;

// Adding 128, half of 256, rounds to the nearest. Luma 235 without colour gives 298 * 219 = 65262
// and so 255; luma 0 gives -4768, which is clamped to 0.
std::uint8_t ToByte(int scaledBy256) {
    return static_cast<std::uint8_t>(std::clamp((scaledBy256 + 128) >> 8, 0, 255));
}

/// Video-range BT.601, the only colour coding that Theora has.
void WriteRgba(std::uint8_t* pixel, int luma, int blue, int red) {
    const int grey = 298 * (luma - 16);
    pixel[0] = ToByte(grey + 409 * (red - 128));
    pixel[1] = ToByte(grey - 100 * (blue - 128) - 208 * (red - 128));
    pixel[2] = ToByte(grey + 516 * (blue - 128));
    pixel[3] = 255;
}

} // namespace

// The constructor puts each library structure into a state that the destructor can clear, so an
// error at a later point still frees everything. `Setup` and `Context` may be null then, which
// their free functions accept.
struct TheoraReader::Decoder {
    explicit Decoder(const std::filesystem::path& file) : File(file, std::ios::binary) {
        ogg_sync_init(&Sync);
        ogg_stream_init(&Stream, 0);
        th_info_init(&Info);
        th_comment_init(&Comment);
    }

    ~Decoder() {
        th_decode_free(Context);
        th_setup_free(Setup);
        th_comment_clear(&Comment);
        th_info_clear(&Info);
        ogg_stream_clear(&Stream);
        ogg_sync_clear(&Sync);
    }

    bool ReadPage(ogg_page& page) {
        // The page points into the buffer of `Sync`, so it must be used before the next read.
        while (ogg_sync_pageout(&Sync, &page) != 1) {
            File.read(ogg_sync_buffer(&Sync, ChunkBytes), ChunkBytes);
            if (File.gcount() == 0)
                return false;
            ogg_sync_wrote(&Sync, File.gcount());
        }
        return true;
    }

    /// False at the stream's proper end.
    bool ReadPacket(ogg_packet& packet) {
        for (int result; (result = ogg_stream_packetout(&Stream, &packet)) != 1;) {
            // A negative result marks a gap in the stream's data.
            if (result < 0)
                throw std::runtime_error("it is damaged");
            // The end mark is tested only when the buffered packets have run out. A file that
            // stops without one counts as cut short.
            if (ogg_stream_eos(&Stream))
                return false;
            ogg_page page;
            if (!ReadPage(page))
                throw std::runtime_error("it is cut short");
            ogg_stream_pagein(&Stream, &page); // Refuses the pages of other streams.
        }
        return true;
    }

    bool TakeHeader(ogg_packet& packet) { return th_decode_headerin(&Info, &Comment, &Setup, &packet) > 0; }

    /// Every stream's first page stands at the start of the file.
    void FindStream() {
        for (ogg_page page; ReadPage(page) && ogg_page_bos(&page);) {
            // The stream takes on the serial number of one first page after another until a page
            // holds a Theora header. From then on it accepts only pages with that number.
            ogg_stream_reset_serialno(&Stream, ogg_page_serialno(&page));
            ogg_stream_pagein(&Stream, &page);
            if (ogg_packet packet; ogg_stream_packetout(&Stream, &packet) == 1 && TakeHeader(packet))
                return;
        }
        throw std::runtime_error("it is no Ogg Theora video");
    }

    std::ifstream File;
    ogg_sync_state Sync;
    ogg_stream_state Stream;
    th_info Info;
    th_comment Comment;
    th_setup_info* Setup = nullptr;
    th_dec_ctx* Context = nullptr;
};

TheoraReader::TheoraReader(const std::filesystem::path& file) : _decoder(std::make_unique<Decoder>(file)) {
    if (!_decoder->File)
        throw std::runtime_error("it cannot be opened");
    _decoder->FindStream();
    // The comment and setup headers, which follow the identification header that `FindStream`
    // took.
    constexpr int FurtherHeaders = 2;
    for (int i = 0; i < FurtherHeaders; ++i)
        if (ogg_packet packet; !_decoder->ReadPacket(packet) || !_decoder->TakeHeader(packet))
            throw std::runtime_error("its header is damaged");

    const th_info& info = _decoder->Info;
    // The limits are checked before the decoder allocates its frames. A zero denominator makes the
    // frame rate infinite or NaN, which fails the comparison too.
    if (info.pic_width > 0 && info.pic_height > 0 && std::max(info.frame_width, info.frame_height) <= LargestSide &&
        FramesPerSecond() <= HighestFrameRate)
        _decoder->Context = th_decode_alloc(&info, _decoder->Setup);
    if (!_decoder->Context)
        throw std::runtime_error("its size or frame rate is not supported");
}

TheoraReader::~TheoraReader() = default;

int TheoraReader::Width() const {
    return static_cast<int>(_decoder->Info.pic_width);
}

int TheoraReader::Height() const {
    return static_cast<int>(_decoder->Info.pic_height);
}

double TheoraReader::FramesPerSecond() const {
    return static_cast<double>(_decoder->Info.fps_numerator) / _decoder->Info.fps_denominator;
}

bool TheoraReader::Advance() {
    ogg_packet packet;
    if (!_decoder->ReadPacket(packet))
        return false;
    // A packet that repeats the last picture gives a positive result and counts as a picture,
    // which keeps the timing even.
    if (th_decode_packetin(_decoder->Context, &packet, nullptr) < 0)
        throw std::runtime_error("a picture is damaged");
    return true;
}

void TheoraReader::CopyPicture(std::vector<std::uint8_t>& pixels) const {
    th_ycbcr_buffer planes;
    th_decode_ycbcr_out(_decoder->Context, planes);
    // The colour planes may have half the width, or half the height, of the brightness plane.
    const int shiftX = planes[1].width < planes[0].width, shiftY = planes[1].height < planes[0].height;
    const auto left = static_cast<int>(_decoder->Info.pic_x), top = static_cast<int>(_decoder->Info.pic_y);
    const int width = Width(), height = Height();

    pixels.resize(static_cast<std::size_t>(width) * height * 4);
    std::uint8_t* pixel = pixels.data();
    // Coordinates count from the corner of the coded frame, not of the visible picture, so that
    // the colour planes stay aligned: at half width, column 5 takes its colour from column 2.
    for (int y = top; y < top + height; ++y) {
        const unsigned char* luma = planes[0].data + y * planes[0].stride;
        const unsigned char* blue = planes[1].data + (y >> shiftY) * planes[1].stride;
        const unsigned char* red = planes[2].data + (y >> shiftY) * planes[2].stride;
        for (int x = left; x < left + width; ++x, pixel += 4)
            WriteRgba(pixel, luma[x], blue[x >> shiftX], red[x >> shiftX]);
    }
}

} // namespace engine
