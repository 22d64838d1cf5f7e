/*
 * Draws small interfaces and checks the pixels of the captured picture. White shapes lie on a
 * black back, so the red channel tells how much of a shape covers a point. Text is checked on
 * white by counting pixels of its colour, its dark outline and whatever falls outside its box.
 */
#include "engine/render/graphics.h"
#include "support/interface_test.h"

namespace engine {
namespace {

using Drawing = InterfaceTest;

/// The red in a picture, at a point this many pixels from the middle.
int RedAt(const Picture& picture, glm::ivec2 offset) {
    // Offsets count y upwards, while the picture's rows run downwards, hence the minus.
    return picture.At(picture.Width / 2 + offset.x, picture.Height / 2 - offset.y).r;
}

TEST_F(Drawing, FillsMasksAndGroupsShowTheRightPixels) {
    struct Case {
        const char* Fields;
        glm::ivec2 Shown;
        glm::ivec2 Hidden;
        int Red = 255;
    };
    // An element of size 400 covers 200 pixels, from -100 to 100. A quarter filled from the left
    // therefore ends at -50, between the two points tested. The round fills start at the top: 0.3
    // is 108 degrees, so clockwise {90, -10} at about 96 is shown and {50, -50} at 135 is not.
    const Case cases[] = {
        {"Image: {amount: 0.25}", {-60, 0}, {-40, 0}},
        {"Image: {amount: 0.25, fill: Down}", {0, 60}, {0, 40}},
        {"Image: {amount: 0.3, fill: Clockwise}", {90, -10}, {50, -50}},
        {"Image: {amount: 0.3, fill: Anticlockwise}", {-95, 95}, {50, 50}},
        {"Image: {sprite: sprites/kit/rounded}", {90, 90}, {99, 99}},
        {"CanvasGroup: {alpha: 0.5}, children: {B: {Image: {}}}", {0, 0}, {110, 0}, 128},
        {"Mask: {}, children: {B: {Element: {margin: -200}, Image: {}}}", {90, 0}, {110, 0}},
        {"Mask: {sprite: sprites/kit/circle}, children: {B: {Image: {}}}", {90, 0}, {90, 90}},
        {"Mask: {inverted: true}, children: {B: {Element: {margin: -200}, Image: {}}}", {110, 0}, {90, 0}},
    };
    for (const Case& each : cases) {
        Show(fmt::format("  Back: {{Image: {{color: black}}}}\n  A: {{Element: {{size: 400}}, {}}}", each.Fields));
        const Picture picture = Graphics::Capture();
        EXPECT_NEAR(RedAt(picture, each.Shown), each.Red, 2) << each.Fields;
        EXPECT_EQ(RedAt(picture, each.Hidden), 0) << each.Fields;
    }
}

TEST_F(Drawing, ACoveringImageKeepsThePartThatItsAlignNamesInView) {
    // The gradient is opaque white at its top and clear at its bottom; a square shows an eighth of its height.
    const std::pair<const char*, int> cases[] = {{"Top", 239}, {"Center", 128}, {"Bottom", 16}};
    // The middle of the visible eighth is sampled: at the top that is 15/16 of 255, about 239, and
    // at the bottom 1/16, about 16.
    for (const auto& [align, red] : cases) {
        Show(fmt::format(
            "  Back: {{Image: {{color: black}}}}\n"
            "  A: {{Element: {{size: 400}}, Image: {{sprite: sprites/kit/gradient, mode: Cover, align: {}}}}}",
            align));
        EXPECT_NEAR(RedAt(Graphics::Capture(), {0, 0}), red, 12) << align;
    }
}

TEST_F(Drawing, TextOfEveryScriptIsColouredOutlinedAndInsideItsBox) {
    for (const char* text : {"Waves", "Очень длинное название", "僵尸来了僵尸来了僵尸来了"}) {
        Show(fmt::format(R"(
  Back: {{Image: {{}}}}
  A: {{Element: {{size: [400, 200]}}, Label: {{size: 120, text: "<color=#0F0>{}</color>"}}}})",
                         text));
        const Picture picture = Graphics::Capture();
        // The element's box in pixels is 200 by 100 around {270, 480}. Negative insets make it
        // larger, by 2 and 6 pixels.
        const Rect box = Insets{Vector2(-2), Vector2(-6)}.Shrink({{170, 430}, {200, 100}});
        int green = 0;
        int ink = 0;
        int outside = 0;
        for (int y = 0; y < picture.Height; ++y) {
            for (int x = 0; x < picture.Width; ++x) {
                const PackedColor pixel = picture.At(x, y);
                // Comparisons add 0 or 1. Fill and outline both lack red and differ in green;
                // blended edge pixels may count as neither. The back is white, so any red below
                // 255 was left by the text.
                green += pixel.r < 30 && pixel.g > 200;
                ink += pixel.r < 30 && pixel.g < 40;
                outside += pixel.r < 255 && !box.Contains({x, y});
            }
        }
        EXPECT_GT(green, 500) << text;
        EXPECT_GT(ink, 500) << text;
        EXPECT_EQ(outside, 0) << text;
    }
}

} // namespace
} // namespace engine
