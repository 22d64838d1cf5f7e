/*
 * Drives the interface with simulated fingers and checks which objects hear of it and what state
 * they end in. Each input is queued through Input and takes effect over the following steps, so
 * the fixture's Swipe and Tap step after every press, move and release. Touch points are window
 * pixels, while sizes in the descriptions are canvas units, two to a pixel. Several tests stop
 * game time to show that the interface goes on without it.
 */
#include "engine/ui/canvas.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/joystick.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "support/interface_test.h"

namespace engine {
namespace {

// The centre of the 540 by 960 window, where an element without an anchor is placed.
const Vector2 Middle(270, 480);

/// Writes down every notice it gets.
struct Witness final : Component, PressHandler, DragHandler, DropHandler {
    void OnPointerDown(const PointerEvent&) override { Heard += "down "; }
    void OnPointerUp(const PointerEvent&) override { Heard += "up "; }
    // Adds nothing, so that the text in Heard does not depend on how many frames a drag lasts.
    void OnDrag(const PointerEvent&) override {}
    void OnEndDrag(const PointerEvent&) override { Heard += "end "; }
    void OnDrop(const PointerEvent& event) override { Heard += "drop:" + event.Dragged->Name(); }
    std::string Heard;
};
REGISTER_CLASS(Witness);

class Touching : public InterfaceTest {
protected:
    void CountClicks(std::string_view path) {
        // Clicks is a running total for the whole test and is not reset here; a test that loops
        // must reset it or expect no clicks at all.
        Get<Button>(path).Clicked.Add(Forever(), [this] { ++Clicks; });
    }
    // Moves in equal parts, one a frame, and ends exactly on the target, since the last fraction
    // is frames / frames = 1. With no frames the loop is skipped, which leaves a press and a
    // release at one point: a tap.
    void Swipe(Vector2 from, Vector2 to, int frames = 10) {
        Input::Press(1, from);
        Step();
        for (int frame = 1; frame <= frames; ++frame) {
            Input::Move(1, Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
            Step();
        }
        Input::Release(1, to);
        Step();
    }
    void Tap(Vector2 point) { Swipe(point, point, 0); }
    // Looks the object up at the moment of the tap, so it must exist by then and its current
    // position is used.
    void Tap(std::string_view path) { Tap(Vector2(At(path).Position())); }

    int Clicks = 0;
};

TEST_F(Touching, OnlyWhatBlocksKeepsATapFromAButton) {
    Time::SetScale(0);
    // The cover comes after the button and so lies over it. A disabled button or group still
    // swallows the tap; a group that does not block lets it through even to a button inside. In
    // the last two cases the child reaches far past the screen's centre, but the mask takes it
    // away there: the plain one keeps only a small square at the top, the inverted one cuts a hole
    // in the middle.
    const std::pair<const char*, int> covers[] = {
        {"{Image: {}}", 1},
        {"{Element: {blocks: true}}", 0},
        {"{Element: {blocks: true}, active: false}", 1},
        {"{Element: {blocks: true}, scale: 0}", 1},
        {"{Button: {interactable: false}}", 0},
        {"{CanvasGroup: {blocks: false}, children: {A: {Button: {}}}}", 1},
        {"{CanvasGroup: {interactable: false}, children: {A: {Button: {}}}}", 0},
        {"{Canvas: {order: -1}, Element: {blocks: true}}", 1},
        {"{Element: {size: 50, anchor: Top}, Mask: {}, children: {A: {Element: {margin: -2000, blocks: true}}}}", 1},
        {"{Element: {size: 50}, Mask: {inverted: true}, children: {A: {Element: {margin: -2000, blocks: true}}}}", 1},
    };
    for (const auto& [cover, clicks] : covers) {
        Clicks = 0;
        Show(fmt::format("  Ok: {{extends: ui/kit/button}}\n  Cover: {}", cover));
        CountClicks("Ok");
        Tap(Middle);
        EXPECT_EQ(Clicks, clicks) << cover;
        At(".").Destroy();
    }
}

TEST_F(Touching, APressIsNoClickOnceTheButtonIsLeftShutOffOrGone) {
    // Each of these happens between the press and the release at the same spot. The first lifts
    // the finger away from the button, so the release that follows in the loop has no press left
    // to complete.
    const std::function<void()> spoilers[] = {
        [] { Input::Release(1, {10, 10}); },
        [] { Input::CancelAll(); },
        [this] { Get<Button>("Window/Ok").SetInteractable(false); },
        [this] { Get<CanvasGroup>("Window").SetInteractable(false); },
        [this] { At("Window").SetActive(false); },
        [this] { At("Window").Destroy(); },
    };
    for (const auto& spoil : spoilers) {
        Show("  Window: {CanvasGroup: {}, children: {Ok: {extends: ui/kit/button}}}");
        CountClicks("Window/Ok");
        Input::Press(1, Middle);
        // The button must have taken the press before it is spoilt, or the case would only show
        // that a button already shut off ignores touches.
        Step();
        spoil();
        Step();
        Input::Release(1, Middle);
        Step();
        EXPECT_EQ(Clicks, 0) << &spoil - spoilers;
        At(".").Destroy();
    }
}

TEST_F(Touching, OneFingerSteersWhileAnotherTaps) {
    Show(R"(
  Stick:
    Joystick: {background: ./Base, handle: ./Base/Knob, range: 100}
    children: {Base: {Element: {size: 300}, children: {Knob: {Element: {size: 100}}}}}
  Pause: {Element: {anchor: Top, size: 200}, Button: {}})");
    CountClicks("Pause");
    Input::Press(7, Middle);
    // 25 pixels are 50 units, half of the range of 100, hence a direction of 0.5.
    Input::Move(7, Middle + Vector2(25, 0));
    Step(2);
    EXPECT_EQ(Get<Joystick>("Stick").Direction(), Vector2(0.5f, 0));

    // Finger 7 stays down while Tap uses finger 1. Its 200 pixels are 400 units, far beyond the
    // range, so the direction is held to length 1 and the knob to 100 units, or 50 pixels: 480 -
    // 50 = 430.
    Input::Move(7, Middle - Vector2(0, 200));
    Tap("Pause");
    EXPECT_EQ(Clicks, 1);
    EXPECT_EQ(Get<Joystick>("Stick").Direction(), Vector2(0, -1));
    EXPECT_EQ(At("Stick/Base/Knob").Position(), Vector3(270, 430, 0));

    Input::Release(7, Middle);
    Step();
    EXPECT_EQ(Get<Joystick>("Stick").Direction(), Vector2());
}

TEST_F(Touching, ADragIsDroppedOnWhatLiesBelowTheDraggedObject) {
    Show(R"(
  Slot: {Element: {anchor: Top, size: 400}, Witness: {}}
  Icon: {Element: {anchor: StretchY, size: 100}, Witness: {}})");
    // The icon is a strip of full height that does not follow the finger, so it still covers the
    // point of release. The slot below it spans 760 to 960 pixels and must get the drop; the icon
    // must not get its own.
    Swipe(Middle, {270, 900});
    EXPECT_EQ(Get<Witness>("Icon").Heard, "down up end ");
    EXPECT_EQ(Get<Witness>("Slot").Heard, "drop:Icon");
}

TEST_F(Touching, AListScrollsInsteadOfClickingAndSpringsBackFromItsEnds) {
    Time::SetScale(0);
    Show(R"(
  List:
    extends: ui/kit/scroll_list
    Element: {size: 600}
    children: {Content: {children: {Item: {extends: ui/kit/button, copies: 10}}}})");
    ScrollView& list = Get<ScrollView>("List");
    CountClicks("List/Content/Item2");
    // Four pixels are too few to count as a drag, so the button still gets its click and the list
    // stays at its top, which is 1.
    Swipe(Middle, Middle + Vector2(0, 4));
    EXPECT_EQ(Clicks, 1);
    EXPECT_EQ(list.NormalizedPosition(), 1);

    Swipe(Middle, Middle + Vector2(0, 60));
    EXPECT_EQ(Clicks, 1);
    // Taken right after the finger lifts, so that the further fall during the next two seconds can
    // only come from the list's own momentum.
    const float released = list.NormalizedPosition();
    EXPECT_LT(released, 0.95f);
    Run(2);
    EXPECT_LT(list.NormalizedPosition(), released - 0.05f);

    Swipe(Middle, Middle - Vector2(0, 450));
    Run(2);
    EXPECT_EQ(list.Content().AnchoredPosition(), Vector2());
    // Game time stands still here, so the scroll has to run on unscaled time to arrive. At 0 the
    // bottom edges of content and list meet.
    list.ScrollTo(0, 0.2f).SetUnscaled();
    Run(0.3f);
    EXPECT_EQ(BoxOf("List/Content")[1], BoxOf("List")[1]);
}

TEST_F(Touching, AListShowsWhichWaysItGoesOnPastItsEdges) {
    Time::SetScale(0);
    // Ten items in a view that shows a few, with a hint at each end: one by the start, one by the end.
    const auto overflowing = [](std::string_view name, std::string_view kind, std::string_view place,
                                std::string_view item, std::string_view start, std::string_view end) {
        return fmt::format("  {0}:\n"
                           "    extends: ui/kit/scroll_{1}\n"
                           "    Element: {{{2}}}\n"
                           "    ScrollView: {{before: ./Before, after: ./After}}\n"
                           "    children:\n"
                           "      Content: {{children: {{Item: {{extends: ui/kit/{3}, copies: 10}}}}}}\n"
                           "      Before: {{Element: {{anchor: Stretch{4}, size: 40}}, Image: {{}}}}\n"
                           "      After: {{Element: {{anchor: Stretch{5}, size: 40}}, Image: {{}}}}\n",
                           name, kind, place, item, start, end);
    };
    Show(overflowing("List", "list", "anchor: Top, size: 600", "button", "Top", "Bottom") +
         overflowing("Row", "row", "anchor: Bottom, size: [600, 200]", "round_button", "Left", "Right") + R"(
  Short:
    extends: ui/kit/scroll_list
    Element: {size: 600}
    ScrollView: {after: ./After}
    children:
      Content: {children: {Item: {extends: ui/kit/button, copies: 2}}}
      After: {Element: {anchor: StretchBottom, size: 40}, Image: {}})");
    const auto shown = [this](std::string_view list) {
        return std::pair(At(fmt::format("{}/Before", list)).IsActive(), At(fmt::format("{}/After", list)).IsActive());
    };
    // A list starts at its top and a row at its left end: at 1 and at 0.
    const struct {
        std::string_view List;
        float Position;
        std::pair<bool, bool> Shown;
    } cases[] = {
        {"List", 1, {false, true}}, {"List", 0.5f, {true, true}}, {"List", 0, {true, false}},
        {"Row", 0, {false, true}},  {"Row", 0.5f, {true, true}},  {"Row", 1, {true, false}},
    };
    for (const auto& each : cases) {
        // The position is set without a finger, and the hints are read after a step, once the view
        // has had a frame to switch them.
        Get<ScrollView>(each.List).SetNormalizedPosition(each.Position);
        Step();
        EXPECT_EQ(shown(each.List), each.Shown) << each.List << " at " << each.Position;
    }
    // What fits says nothing.
    Step();
    EXPECT_FALSE(At("Short/After").IsActive());
}

TEST_F(Touching, TheKitsSliderToggleAndDropdownTakeAValue) {
    Show(R"(
  Dropdown: {extends: ui/kit/dropdown, Element: {anchor: Bottom}, Dropdown: {options: [One, Two]}}
  Slider: {extends: ui/kit/slider, Slider: {max: 10}, Element: {anchor: Top}}
  Toggle: {extends: ui/kit/toggle})");
    const Vector2 track = At("Slider").Position();
    // The press at the middle gives 5 and the 52 pixels add 2.5, a quarter of the range. The
    // finger also ends 300 pixels lower, off the slider, which must not matter.
    Swipe(track, track + Vector2(52, -300));
    EXPECT_FLOAT_EQ(Get<Slider>("Slider").Value(), 7.5f);
    EXPECT_FLOAT_EQ(Get<Image>("Slider/Track/Fill").FillAmount(), 0.75f);
    EXPECT_FLOAT_EQ(At("Slider//Knob").Position().x, track.x + 52);

    Tap("Dropdown");
    Tap("Toggle");
    EXPECT_FALSE(Get<Toggle>("Toggle").IsOn()) << "a tap beside the open list only closes it";
    Tap("Toggle");
    EXPECT_TRUE(At("Toggle/On").IsActive());

    Tap("Dropdown");
    // Stops the test here if the count is wrong, since the next line reads the second entry.
    // Entries count from zero, so that one gives the value 1.
    ASSERT_EQ(At("Dropdown//List").Children().size(), 2u);
    Tap(Vector2(At("Dropdown//List").Children()[1]->Position()));
    EXPECT_EQ(Get<Dropdown>("Dropdown").Value(), 1);
    EXPECT_EQ(Get<Label>("Dropdown/Text").Text(), "Two");
}

} // namespace
} // namespace engine
