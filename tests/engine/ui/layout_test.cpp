/*
 * Lays out small interface descriptions and compares the boxes they come to: left, bottom, width
 * and height in canvas units. Positions are in window pixels instead; at first a window of 540 by
 * 960 shows a canvas of 1080 by 1920, so a pixel is two units. After a change, a frame is stepped
 * or LayOutNow called before a box is read again.
 */
#include "engine/ui/label.h"
#include "engine/ui/layout_group.h"
#include "support/interface_test.h"

namespace engine {
namespace {

using Box = std::array<int, 4>;
using Layout = InterfaceTest;

TEST_F(Layout, AnchorsPlaceARectangleInItsParent) {
    // Margins run left, bottom, right, top: [10, 20, 30, 40] leaves 1080 - 10 - 30 = 1040 by 1920
    // - 20 - 40 = 1860. A named anchor brings its own pivot unless one is given: Left with pivot
    // 0.5 hangs half of its 100 over the edge, at -50.
    const std::pair<const char*, Box> cases[] = {
        {"{}", {0, 0, 1080, 1920}},
        {"{size: 100}", {490, 910, 100, 100}},
        {"{anchor: TopRight, size: [200, 100], at: [-24, -24]}", {856, 1796, 200, 100}},
        {"{anchor: StretchBottom, size: 120, margin: 40, at: [0, 10]}", {40, 10, 1000, 120}},
        {"{margin: [10, 20, 30, 40], pivot: [0, 1]}", {10, 20, 1040, 1860}},
        {"{anchor: Left, size: 100, pivot: 0.5}", {-50, 910, 100, 100}},
        {"{anchors: [0.5, 0, 1, 0.25]}", {540, 0, 540, 480}},
    };
    for (const auto& [fields, box] : cases) {
        Show(fmt::format("  Group: {{children: {{A: {{Element: {}}}}}}}", fields));
        EXPECT_EQ(BoxOf("Group/A"), box) << fields;
    }
}

TEST_F(Layout, AnElementMovedByCodeStaysTiedToItsAnchorOnAnyScreen) {
    Show(R"(
  A: {Element: {anchor: TopRight, size: 100}}
  Safe: {SafeArea: {}}
  Bottom: {SafeArea: {bottomOnly: true}})");
    // The position is the element's centre: (415, 835) pixels are (830, 1670) units, and the upper
    // right corner lies 50 further, 200 short of the canvas's.
    At("A").SetPosition({415, 835, 0});
    EXPECT_EQ(Get<Element>("A").AnchoredPosition(), Vector2(-200, -200));
    Step();

    Screen::SetWindowSize(1080, 2520);
    Screen::SetUnsafeBands(30, 90);
    Step();
    EXPECT_EQ(BoxOf("A"), (Box{780, 2220, 100, 100}));
    EXPECT_EQ(BoxOf("Safe"), (Box{0, 30, 1080, 2400}));
    EXPECT_EQ(BoxOf("Bottom"), (Box{0, 30, 1080, 2490}));
    // In this wider shape the canvas keeps its height of 1920 and grows to 1440 across, so A
    // starts at 1440 - 200 - 100 = 1140.
    Screen::SetWindowSize(720, 960);
    Step();
    EXPECT_EQ(BoxOf("A"), (Box{1140, 1620, 100, 100}));
}

struct PositionReader final : Component {
    // The layout must be in place before this hook runs: the centre is 50 units below the top, at
    // 1870 units or 935 pixels.
    void OnWake() override { Seen = Object().Find("Hidden")->Position(); }
    Vector3 Seen;
};
REGISTER_CLASS(PositionReader);

TEST_F(Layout, WakeHooksFindEvenHiddenElementsInPlace) {
    Show("  A: {PositionReader: {}, children: {Hidden: {active: false, Element: {anchor: Top, size: 100}}}}");
    EXPECT_EQ(Get<PositionReader>("A").Seen, Vector3(270, 935, 0));
}

TEST_F(Layout, ARowSharesSpareRoomAndClosesUpRoundHiddenChildren) {
    Show(R"(
  Row:
    Element: {anchor: BottomLeft, size: [1000, 200]}
    Row: {spacing: 10, padding: 20, align: Top}
    children:
      Fixed: {Element: {size: [100, 50]}}
      Badge: {Element: {size: 10, ignoresLayout: true}}
      Narrow: {Element: {}}
      Wide: {Element: {weight: 3}})");
    // Padding and two gaps leave 940. Fixed takes 100, and weights 1 and 3 split the other 840
    // into 210 and 630. Without Narrow there is one gap, and Wide gets all 850.
    EXPECT_EQ(BoxOf("Row/Fixed"), (Box{20, 130, 100, 50}));
    EXPECT_EQ(BoxOf("Row/Badge"), (Box{495, 95, 10, 10}));
    EXPECT_EQ(BoxOf("Row/Wide"), (Box{350, 20, 630, 160}));

    At("Row/Narrow").SetActive(false);
    Get<Row>("Row").SetEnabled(false);
    Step();
    EXPECT_EQ(BoxOf("Row/Wide"), (Box{350, 20, 630, 160}));
    Get<Row>("Row").SetEnabled(true);
    Get<Element>("Row").LayOutNow();
    EXPECT_EQ(BoxOf("Row/Wide"), (Box{130, 20, 850, 160}));
}

TEST_F(Layout, NestedFittersSettleInOneFrameAndAPooledChildSnapsToItsCell) {
    Show(R"(
  List:
    Element: {anchor: Top, size: 340}
    Column: {spacing: 10}
    Fitter: {height: true}
    children:
      Tiles:
        Grid: {cell: 100, spacing: 20}
        Fitter: {height: true}
        children: {Tile: {Element: {}, copies: 4}}
      Footer: {Element: {size: [200, 50]}})");
    // Three cells of 100 with two gaps of 20 fill the width of 340, so four tiles take two rows,
    // 220 high. With the gap of 10 and the footer's 50 that makes 280.
    EXPECT_EQ(BoxOf("List"), (Box{370, 1640, 340, 280}));
    EXPECT_EQ(BoxOf("List/Footer"), (Box{440, 1640, 200, 50}));

    SceneObject& tile = At("List/Tiles/Tile1");
    tile.SetActive(false);
    tile.SetPosition(Vector::Zero);
    // As the last of four, the tile belongs in the first cell of the second row, whatever position
    // it was given while inactive.
    tile.SetAsLastSibling();
    tile.SetActive(true);
    Step();
    EXPECT_EQ(BoxOf("List/Tiles/Tile1"), (Box{370, 1700, 100, 100}));
}

TEST_F(Layout, TextWrapsAtSpacesAndBetweenChineseCharacters) {
    Show("  A: {Element: {size: 330}, Fitter: {height: true}, Label: {size: 50}}");
    // A line is 60 high. Six full-width characters of 50 take 300 of the 330, and a seventh would
    // need 350. Colour tags take no room, and malformed UTF-8 must still give a line.
    const std::pair<const char*, int> cases[] = {
        {"", 0},
        {"Play", 1},
        {"<color=#FFD23F>Play</color> <color=red>on</color>", 1},
        {"One\nTwo\n\nFour", 4},
        {"Новая волна зомби уже близко", 4},
        {"子弹造成更多", 1},
        {"子弹造成更多。", 2},
        {"a\xFF\xE4\xB8", 1},
    };
    for (const auto& [text, lines] : cases) {
        Get<Label>("A").SetText(text);
        Step();
        EXPECT_EQ(BoxOf("A")[3], lines * 60) << text;
        if (lines > 0)
            EXPECT_EQ(Get<Label>("A").ShownSize(), 50) << text;
    }
}

TEST_F(Layout, AButtonsTextShrinksOnlyWhenItMust) {
    Show("  A: {extends: ui/kit/button_advertisement, children: {Text: {Label: {text: Go}}}}");
    EXPECT_EQ(Get<Label>("A/Text").ShownSize(), 56);

    // A single word offers no space to wrap at, so it has to shrink to stay inside the button.
    Get<Label>("A/Text").SetText("Wiederbelebung");
    Step();
    EXPECT_THAT(Get<Label>("A/Text").ShownSize(), testing::AllOf(testing::Gt(25), testing::Lt(40)));
    EXPECT_LT(Get<Element>("A/Text").ScreenRect().Max().x, Get<Element>("A").ScreenRect().Max().x);
}

} // namespace
} // namespace engine
