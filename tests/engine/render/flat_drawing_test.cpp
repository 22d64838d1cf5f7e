/*
 * Draws rectangles through a draw list over an empty black scene and reads single pixels back, to
 * check masks, clips, textures written in code and sprites made from SVG or PNG files. The list is
 * only read by Shoot, so what was added stays and is drawn again by later shots in the same test.
 * Pixels are counted from the bottom left, while texture rows start at the top.
 */
#include "engine/render/draw_list.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "render_test.h"

namespace engine {
namespace {

using testing::HasSubstr;

constexpr Rect WholeScreen{{0, 0}, {90, 160}};
constexpr std::string_view RedOverBlue = R"(<svg xmlns="http://www.w3.org/2000/svg" stroke-width="9" viewBox="0 0 4 8"
    data-border="1 2 1.5 3"><rect width="4" height="4" fill="#F00"/><rect y="4" width="4" height="4" fill="#00F"/></svg>)";

class FlatDrawing : public RenderTest {
protected:
    FlatDrawing() { SpawnCamera(); }

    DrawList _list;
};

TEST_F(FlatDrawing, ClipsAndMasksNestAndLeaveNothingBehind) {
    _list.BeginMask();
    _list.AddRectangle({{10, 10}, {60, 60}}, PackedColor(255));
    _list.EndMask();
    // This mask is inverted: it cuts a hole at x 30 to 50, y 0 to 50 into the first one. So 40, 30
    // stays black and 40, 60 is red. Once it is popped, green shows at 40, 15, but not at 40, 5,
    // which the first mask still cuts off.
    _list.BeginMask(true);
    _list.AddRectangle({{30, 0}, {20, 50}}, PackedColor(255));
    _list.EndMask();
    _list.AddRectangle(WholeScreen, Pack(Color::Red));
    _list.PopMask();
    _list.AddRectangle({{0, 0}, {90, 20}}, Pack(Color::Green));
    _list.PopMask();
    // A mask with no shape in it lets nothing through, so the white rectangle must not appear
    // anywhere.
    _list.BeginMask();
    _list.EndMask();
    _list.AddRectangle(WholeScreen, Pack(Color::White));
    _list.PopMask();
    _list.PushClip({{0, 100}, {50, 50}});
    // Nested clips intersect: x 0 to 50 with x 30 to 80 leaves 30 to 50, which holds the blue
    // pixel at 40 but neither 20 nor 60.
    _list.PushClip({{30, 0}, {50, 160}});
    _list.AddRectangle(WholeScreen, Pack(Color::Blue));
    Shoot(&_list);

    const std::tuple<int, int, Color> cases[] = {
        {20, 30, Color::Red},   {40, 60, Color::Red},    {40, 30, Color::Black},
        {80, 30, Color::Black}, {40, 15, Color::Green},  {40, 5, Color::Black},
        {40, 120, Color::Blue}, {20, 120, Color::Black}, {60, 120, Color::Black}};
    for (const auto& [x, y, color] : cases)
        EXPECT_THAT(Pixel(x, y), Shows(color)) << x << ", " << y;
}

TEST_F(FlatDrawing, AWrittenTextureShowsEachChangeWhereItWasMade) {
    Texture atlas(3, 3, TextureFormat::Alpha);
    const std::array<std::uint8_t, 1> solid{255};
    _list.AddRectangle({{0, 0}, {3, 3}}, Pack(Color::Green), {&atlas});
    atlas.Write(0, 0, 1, 1, solid);
    Shoot(&_list);
    EXPECT_THAT(Pixel(2, 0), Shows(Color::Black));
    // The texture has been drawn by now, so this write must reach a texture already in use and
    // leave the first texel as it was. Texel 2, 2 is in the bottom row and shows at pixel 2, 0;
    // texel 0, 0 shows at 0, 2.
    atlas.Write(2, 2, 1, 1, solid);
    Shoot(&_list);
    EXPECT_THAT(Pixel(0, 2), Shows(Color::Green));
    EXPECT_THAT(Pixel(2, 0), Shows(Color::Green));
    EXPECT_THROW(atlas.Write(3, 0, 1, 1, solid), std::out_of_range);
}

TEST_F(FlatDrawing, ADrawingIsSharpAtTheSizeShownOnTheScreen) {
    WriteContent("flag.svg", RedOverBlue);
    const Sprite& sprite = *Asset<Sprite>("flag");
    EXPECT_EQ(sprite.Size(), Vector2(4, 8));
    EXPECT_EQ(sprite.Border(), (SpriteBorder{1, 2, 1.5f, 3}));
    EXPECT_EQ(&sprite.TextureFor(16), &sprite.TextureFor(12));

    // The 4 by 8 sprite at 16 pixels a unit is 64 by 128, so texels and pixels match one to one
    // and the colours meet exactly between rows 63 and 64, with no blended row.
    _list.AddRectangle({{0, 0}, {64, 128}}, PackedColor(255), {&sprite.TextureFor(16)});
    Shoot(&_list);
    EXPECT_THAT(Pixel(30, 64), Shows(Color::Red));
    EXPECT_THAT(Pixel(30, 63), Shows(Color::Blue));
}

TEST_F(FlatDrawing, ASoftDrawingIsPaintedOnceAtItsOwnSize) {
    WriteContent("fade.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="8"
        data-soft="true"><rect width="4" height="8" fill="#F00"/></svg>)");
    const Sprite& sprite = *Asset<Sprite>("fade");
    EXPECT_EQ(&sprite.TextureFor(0.5f), &sprite.TextureFor(40));
    EXPECT_EQ(sprite.TextureFor(40).Decode().Width, 4);
}

TEST_F(FlatDrawing, ASavedPictureLoadsAsASpriteAndABrokenOneIsNamed) {
    Picture picture(3, 2);
    picture.At(0, 0) = Pack(Color::Red);
    const TemporaryFolder folder;
    picture.SavePng(folder.Path() / "dot.png");
    const std::string png = ReadFile(folder.Path() / "dot.png");
    WriteContent("dot.png", png);
    EXPECT_EQ(Asset<Sprite>("dot")->Size(), Vector2(3, 2));
    EXPECT_EQ(Asset<Sprite>("dot")->TextureFor(1).Decode().Pixels, picture.Pixels);

    const std::pair<std::string, std::string_view> broken[] = {{"cut.png", std::string_view(png).substr(0, 40)},
                                                               {"empty.png", ""},
                                                               {"half.svg", RedOverBlue.substr(0, 150)},
                                                               {"sizeless.svg", "<svg></svg>"}};
    // Some files may fail when loaded and others only when painted. So a sprite that does load is
    // also drawn before the errors are taken.
    for (const auto& [file, bytes] : broken) {
        WriteContent(file, bytes);
        if (const Sprite* sprite = Asset<Sprite>(file.substr(0, file.size() - 4)).Get())
            _list.AddRectangle(WholeScreen, PackedColor(255), {&sprite->TextureFor(1)});
        Shoot(&_list);
        EXPECT_THAT(TakeErrors(), HasSubstr(file));
    }
}

} // namespace
} // namespace engine
