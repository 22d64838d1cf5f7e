/*
 * Feeds the picture decoder hand-made and damaged PNG, JPEG and SVG data and checks that each
 * refusal gives an empty result and one message with the file's name and the reason. Sizes are
 * judged from the header, before memory for the pixels is needed. Small intact pictures are
 * decoded as well, so that refusing everything would not pass.
 */
#include "engine/render/picture.h"
#include "engine/render/sprite.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using testing::AllOf;
using testing::HasSubstr;

// Takes numbers so that zero bytes and values above 127 can be listed, where a plain string
// literal would end at its first zero.
std::string Bytes(std::initializer_list<int> values) {
    std::string bytes;
    for (int value : values)
        bytes += static_cast<char>(value);
    return bytes;
}

class Pictures : public EngineTest {};

TEST_F(Pictures, OneWhoseHeaderClaimsMorePixelsThanTheRendererTakesIsRefusedUndecoded) {
    // 100000 by 100000 would be some 40 GB decoded.
    const std::string png = Bytes({0x89, 'P',  'N',  'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R', 0,
                                   0x01, 0x86, 0xA0, 0,   0x01, 0x86, 0xA0, 8,    6, 0, 0, 0,  0,   0,   0,   0});
    // An application segment of 4 bytes comes first and must be skipped to reach the frame header,
    // which gives 0xEA60 = 60000 for both height and width.
    const std::string jpeg =
        Bytes({0xFF, 0xD8, 0xFF, 0xE0, 0, 4, 0, 0, 0xFF, 0xC0, 0, 17, 8, 0xEA, 0x60, 0xEA, 0x60, 3});
    const std::string svg = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0,0,100000,100000"></svg>)";
    for (const auto& [name, file] : {std::pair{"huge.png", png}, {"huge.jpg", jpeg}, {"huge.svg", svg}}) {
        EXPECT_TRUE(Picture::Decode(file, name).IsEmpty()) << name;
        EXPECT_THAT(TakeErrors(), AllOf(HasSubstr(name), HasSubstr(" by "), HasSubstr("no side may be over")));
    }

    // A drawing that is not scaled is painted at its own size.
    EXPECT_TRUE(Picture::DecodeSvg(svg, "soft.svg", 100'000, 100'000).IsEmpty());
    EXPECT_THAT(TakeErrors(), HasSubstr("soft.svg"));

    const std::string small = Picture(3, 2).EncodePng();
    EXPECT_EQ(Picture::Decode(small, "small.png").Width, 3);
    EXPECT_EQ(
        Picture::Decode(R"(<svg xmlns="http://www.w3.org/2000/svg" width="5" height="4"></svg>)", "small.svg").Height,
        4);
}

TEST_F(Pictures, OneCutShortOrOfAnotherFormatIsRefusedWithALineThatNamesIt) {
    // Signature and header; then the picture's data, and the chunk that ends the file.
    const std::string whole = Picture(3, 2).EncodePng();
    const std::string header = whole.substr(0, 33);
    const std::string overrun = header + Bytes({0, 0, 0, 100}) + "bKGD" + Bytes({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    // The header is 8 bytes of signature and a 25-byte chunk. A length of 0xFFFFFFF0 at offset 33,
    // plus 12 for the chunk's own fields, would wrap to 29 in 32 bits and seem to fit the 41
    // bytes. The closing chunk takes 12 bytes, so cutting 20 damages the data before it, while
    // cutting 12 removes just that chunk.
    const std::pair<std::string, std::string_view> files[] = {
        {overrun, "its bKGD chunk runs past the end"},
        {header + Bytes({0xFF, 0xFF, 0xFF, 0xF0}) + "tEXt", "its tEXt chunk runs past the end"},
        {whole.substr(0, whole.size() - 20), "its IDAT chunk runs past the end"},
        {whole.substr(0, whole.size() - 12), "ends before its last chunk"},
        {whole.substr(0, 20), "its header gives no size"},
        {Bytes({0xFF, 0xD8, 0xFF, 0xD9}), "its header gives no size"},
        {"BM" + std::string(60, '\0'), "no PNG, JPEG or SVG"},
    };
    for (const auto& [file, reason] : files) {
        EXPECT_TRUE(Picture::Decode(file, "odd.png").IsEmpty()) << reason;
        EXPECT_THAT(TakeErrors(), AllOf(HasSubstr("odd.png: cannot read the picture"), HasSubstr(reason)));
    }
    EXPECT_EQ(Picture::Decode(whole, "whole.png").Height, 2);
}

TEST_F(Pictures, ASpriteWhoseSideIsNoWholeNumberOfPixelsIsRefusedAsItIsRead) {
    // As signed numbers the first two sides would be negative and slip under an upper limit; the
    // third is one over it.
    for (const std::uint32_t side : {0x8000'0000u, 0xFFFF'FFFFu, 8193u}) {
        std::string png = Picture(1, 1).EncodePng();
        // The width follows 8 bytes of signature, 4 of length and 4 of type, with its highest byte
        // first: 8193 becomes 0, 0, 32, 1.
        for (int i = 0; i < 4; ++i)
            png[16 + i] = static_cast<char>(side >> (24 - 8 * i));
        const std::string name = fmt::format("wide{}", side);
        WriteContent(name + ".png", png);
        EXPECT_FALSE(Asset<Sprite>(name).Get()) << side;
        EXPECT_THAT(TakeErrors(), AllOf(HasSubstr(fmt::format("{}.png: the picture is {} by 1 pixels", name, side)),
                                        HasSubstr("no side may be over 8192")));
    }
}

} // namespace
} // namespace engine
