/*
 * Tests the small widgets of the game's interface one by one: joystick, prize lists, flying icons,
 * counters, speed buttons, progress bars and layout helpers. Each test spawns a widget from YAML,
 * triggers it by touch, event or direct call, lets time pass and compares what is then on the
 * screen. Animated widgets are often read twice, once under way and once after the end, so that a
 * value that merely jumps to its end fails. Sizes in YAML are reference units, two to a pixel,
 * while positions and screen rectangles are in pixels.
 */
#include "engine/render/screen.h"
#include "engine/scene/world.h"
#include "engine/ui/slider.h"
#include "game/ui/widgets/animated_icons.h"
#include "game/ui/widgets/daily_reward_day_icon.h"
#include "game/ui/widgets/fitting_widgets.h"
#include "game/ui/widgets/floating_joystick.h"
#include "game/ui/widgets/prize_shower.h"
#include "game/ui/widgets/progress_widgets.h"
#include "game/ui/widgets/speed_buttons.h"
#include "support/game/widget_test.h"

namespace game {
namespace {

using testing::ElementsAre;
using Widgets = WidgetTest;

TEST_F(Widgets, TheStickAppearsUnderTheFingerAndAnnouncesOnlyItsFirstTouch) {
    Show("  Stick: {extends: ui/widgets/joystick}");
    FloatingJoystick& stick = Get<FloatingJoystick>("Stick");
    int starts = 0;
    Bus<EventStartControl>().Add(Forever(), [&] { ++starts; });

    Input::Press(1, {100, 200});
    Step();
    EXPECT_TRUE(stick.IsDown());
    // The base appears right under the finger, so a touch that has not moved gives no direction.
    EXPECT_EQ(stick.Direction(), Vector2());
    EXPECT_EQ(At("Stick/Base").Position(), Vector3(100, 200, 0));

    // A second thumb takes over, and lifting the first then changes nothing.
    Input::Press(2, {400, 200});
    // 300 pixels straight up is far past the stick's reach, and the direction is held to length 1:
    // (0, 1).
    Input::Move(2, {400, 500});
    Input::Release(1, {100, 200});
    Step(2);
    EXPECT_TRUE(stick.IsDown());
    EXPECT_EQ(stick.Direction(), Vector2(0, 1));

    Input::Release(2, {400, 500});
    Step();
    EXPECT_FALSE(stick.IsDown() || At("Stick/Base").IsActive());
    EXPECT_EQ(stick.Direction(), Vector2());
    // Two fingers touched, but control began only once.
    EXPECT_EQ(starts, 1);
}

TEST_F(Widgets, PrizesPopInWhilePausedAndGoWithTheirList) {
    Show("  List: {extends: ui/widgets/prize_list}");
    Time::SetScale(0);
    PrizeShower& list = Get<PrizeShower>("List");
    // The null has to be skipped without leaving a gap: four entries give three tiles.
    list.StartTask(list.Show({PriseGun::Make(GunId::Axe, 1), nullptr, PrizeGunGrade::Make(GunGradeId::AmmoLong, 3),
                              GoldAble::Make(CurrencyId::Soft, 200)},
                             0));
    // Scaled time stands still, so tiles at full size after this wait prove that they pop in on
    // unscaled time.
    Run(0.5f);

    std::vector<std::string> counts;
    for (const SceneObject* tile : At("List/Content").Children()) {
        const Ref<SceneObject> count = tile->Find("Text");
        // A single piece shows no number, so the axe's text is hidden rather than "X1".
        counts.push_back(count->IsActive() ? count->GetComponent<Label>()->Text() : "hidden");
        EXPECT_EQ(tile->LocalScale(), Vector::One);
    }
    EXPECT_THAT(counts, ElementsAre("hidden", "X3", "X200"));

    At("List").SetActive(false);
    // Gives the removal of the tiles a frame to take effect.
    Step();
    EXPECT_THAT(At("List/Content").Children(), ElementsAre());
}

TEST_F(Widgets, APrizePanelGivesUpTheRowsThatItsPrizesDoNotFill) {
    Show("  Prizes: {extends: ui/level/prize_panel, Element: {size: [936, 610]}}");
    PrizeShower& list = Get<PrizeShower>("Prizes/Well/List");
    const auto height = [this](std::string_view path) { return Element::Of(At(path)).Size().y; };
    // Adds to what is already there, so the calls below bring the list to 1, then 5, then 13
    // prizes.
    const auto add = [&](int count) {
        for (int each = 0; each < count; ++each)
            list.AddPrize(*GoldAble::Make(CurrencyId::Soft, 100));
        Step();
    };

    add(1);
    const float oneRow = height("Prizes");
    EXPECT_LT(oneRow, 500);
    // The tile stands whole in the well, with nothing to scroll to.
    EXPECT_EQ(Element::Of(At("Prizes/Well/List")).LocalRect().Size.y,
              Element::Of(At("Prizes/Well/List/Content")).LocalRect().Size.y);
    add(4);
    // Five prizes need more than one row, so the panel grows, though never past the 610 it was
    // given.
    EXPECT_GT(height("Prizes"), oneRow);
    EXPECT_LE(height("Prizes"), 610);
    add(8);
    EXPECT_EQ(height("Prizes"), 610) << "beyond its full height the list scrolls";

    // Hiding the list gives the panel its full height back, ready for another set of prizes.
    list.Hide();
    EXPECT_EQ(height("Prizes"), 610);
}

TEST_F(Widgets, APrizeIsNewWhenItAccountsForAllThePlayersParts) {
    Show("  List: {extends: ui/widgets/prize_list}");
    Data().GunDataManager().AddGun(GunId::Axe, 3);
    Data().GunDataManager().AddGun(GunId::Bat, 1);
    // A bat above its first level has taken more than the one part still counted, so winning one
    // part does not make it new.
    Data().GunDataManager().GunSave(GunId::Bat)->Level = Level::Level3;
    Data().ItemsDataManager().AddHeroItem(HeroItemId::HeadHelmet, 3);

    // With three axe parts owned, a prize of 2 leaves an older part and is not new, while 3 or 4
    // cover them all. A hero item is judged more strictly: 3 of 3 is new, 4 is not.
    const std::pair<std::shared_ptr<CountAble>, bool> cases[] = {
        {PriseGun::Make(GunId::Katana, 1), true},
        {PriseGun::Make(GunId::Axe, 2), false},
        {PriseGun::Make(GunId::Axe, 3), true},
        {PriseGun::Make(GunId::Axe, 4), true},
        {PriseGun::Make(GunId::Bat, 1), false},
        {PrizeHeroItem::Make(HeroItemId::HeadHelmet, 3), true},
        {PrizeHeroItem::Make(HeroItemId::HeadHelmet, 4), false},
    };
    // Taken by reference, because the failure message works out the row's index from the address.
    for (const auto& each : cases) {
        Get<PrizeShower>("List").AddPrize(*each.first);
        EXPECT_EQ(At("List/Content").Children().back()->Find("New")->IsActive(), each.second) << &each - cases;
    }
}

TEST_F(Widgets, AtMostFifteenIconsFlyToTheirOwnCounterAndAreReused) {
    Show(R"(
  Gems:
    extends: ui/kit/counter
    Element: {anchor: TopRight}
    MainMenuCoinsAnimator: {Icon: ./Icon, _currencyId: Hard})");
    // Soft currency is not this counter's and sends nothing. For its own, 500 is capped at 15
    // icons, 7 sends 7, and 0 still sends one.
    const std::tuple<CurrencyId, int, size_t> cases[] = {
        {CurrencyId::Soft, 7, 0}, {CurrencyId::Hard, 500, 15}, {CurrencyId::Hard, 7, 7}, {CurrencyId::Hard, 0, 1}};
    for (const auto& [currency, count, copies] : cases) {
        Broadcast(EventShowCoinAnimation{.Count = count, .From = {100, 100, 0}, .CurrencyId = currency});
        // Late enough for the first icon to be almost at the counter, early enough that none has
        // landed.
        Run(0.95f);
        const std::vector<Ref<Pooled>> flying = At(".").GetComponentsInChildren<Pooled>();
        ASSERT_EQ(flying.size(), copies) << count;
        if (copies > 0) {
            EXPECT_LT(Distance(flying[0]->Position(), At("Gems/Icon").Position()), 30);
            EXPECT_NEAR(flying[0]->Object().LocalScale().x, 1, 0.05f);
        }
        // By now the icons have gone back to the pool, leaving only the counter under the canvas,
        // and its icon has returned to its normal size.
        Run(1.5f);
        EXPECT_EQ(At(".").Children().size(), 1u);
        EXPECT_EQ(At("Gems/Icon").LocalScale(), Vector::One);
    }
    // The cases flew 15 + 7 + 1 = 23 icons in all, yet only 15 were ever made.
    EXPECT_EQ(World::FindAll<Pooled>(Search::IncludeInactive).size(), 15u);
}

TEST_F(Widgets, ACounterFedByItsCallerCountsUpToTheEndItIsGiven) {
    Show("  Counter: {extends: ui/kit/counter, AnimatedByCodeIcon: {Icon: ./Icon, _text: ./Text}}");
    const Label& text = Get<Label>("Counter/Text");
    EXPECT_EQ(text.Text(), "0");

    Get<AnimatedByCodeIcon>("Counter").Animate({100, 100, 0}, 250, 1250);
    Run(0.5f);
    EXPECT_EQ(At(".").GetComponentsInChildren<Pooled>().size(), size_t(UIAnimatedIcon::MaxCount));
    // The number waits for the icons to arrive.
    EXPECT_EQ(text.Text(), "0");
    Run(0.75f);
    // The count covers only the amount gained: it starts at 1250 - 250 = 1000 and not at the 0
    // shown before.
    EXPECT_THAT(text.Text(), testing::MatchesRegex("1,[0-2][0-9][0-9]"));
    Run(0.5f);
    EXPECT_EQ(text.Text(), "1,250");
}

TEST_F(Widgets, NumbersCountUpToTheirNewValue) {
    Show(R"(
  Coins: {extends: ui/widgets/coin_counter}
  Tile: {extends: ui/widgets/daily_reward_day})");
    const Label& coins = Get<Label>("Coins/Text");
    const Label& reward = Get<Label>("Tile/Count/Text");
    // The first value is shown at once; only a change to a later one is counted up.
    Get<DailyRewardDayIcon>("Tile").Init(2, 2, *GoldAble::Make(CurrencyId::Soft, 1000));
    EXPECT_EQ(reward.Text(), "1,000");

    // The gold is added before the event, so the total is already right when the counter hears of
    // it.
    RunData().AddGold(1200);
    Broadcast(EventTakeGold{.Count = 1200});
    Get<DailyRewardDayIcon>("Tile").Init(2, 2, *GoldAble::Make(CurrencyId::Soft, 2000));
    Run(0.2f);
    // After 0.2 seconds both are on their way: the coins between 100 and 999, the reward between
    // 1,100 and 1,999.
    EXPECT_THAT(coins.Text(), testing::MatchesRegex("[1-9].."));
    EXPECT_THAT(reward.Text(), testing::MatchesRegex("1,[1-9].."));
    Run(1);
    EXPECT_EQ(coins.Text(), "1,200");
    EXPECT_EQ(reward.Text(), "2,000");
}

TEST_F(Widgets, SpeedButtonsChangeTheGameSpeed) {
    Show(R"(
  Switch: {extends: ui/widgets/speed_up_button}
  Round: {extends: ui/widgets/speed_button, Element: {anchor: Top}})");
    EXPECT_FALSE(At("Round").IsActive());
    At("Round").SetActive(true);
    Step();
    // `Switch` goes by the current speed: 1.5 becomes 1, then 1 becomes 2. `Round` keeps its own
    // place in 1, 1.5, 2, so after its 1.5 the next tap gives 2 although the speed is 2 already.
    const std::pair<const char*, float> taps[] = {
        {"Round", 1.5f}, {"Switch", 1}, {"Switch", 2}, {"Round", 2}, {"Round", 1}};
    for (const auto& [button, speed] : taps) {
        Drive(fmt::format("tap {}", button));
        EXPECT_EQ(Time::Scale(), speed);
        EXPECT_EQ(Data().InLevelManager().DefaultGameSpeed, speed);
    }

    Data().SetCheckDone(CheckId::HideSpeedButton);
    // The check is read when the button is shown, so it must be shown anew to hide itself.
    At("Switch").SetActive(false);
    At("Switch").SetActive(true);
    EXPECT_FALSE(At("Switch").IsActive());
}

TEST_F(Widgets, ThePrizeBarsDotFollowsItsFillOnUnscaledTime) {
    Show(R"(
  Bar:
    Element: {anchor: Top, size: [800, 200]}
    PrizeProgressBar: {_progressBar: ./Fill, _sliderForDotMove: ./Dot, _prizeIcons: [./Prize1, ./Prize2]}
    children:
      Fill: {Image: {sprite: sprites/kit/bar_fill_gold}}
      Dot: {extends: ui/kit/slider}
      Prize: {SwitchObjects: {}, copies: 2}
  Bare: {Element: {size: 100}, PrizeProgressBar: {_progressBar: ./Fill}, children: {Fill: {Image: {}}}})");
    // Progress is given in percent and shown as a fraction: 40 fills 0.4.
    PrizeProgressBar& bar = Get<PrizeProgressBar>("Bar");
    const Image& fill = Get<Image>("Bar/Fill");
    bar.SetProgress(40);
    EXPECT_FLOAT_EQ(fill.FillAmount(), 0.4f);
    EXPECT_FLOAT_EQ(Get<Slider>("Bar/Dot").Value(), 0.4f);
    // This bar has neither dot nor prizes, so both must be optional.
    Get<PrizeProgressBar>("Bare").SetProgress(70);
    EXPECT_FLOAT_EQ(Get<Image>("Bare/Fill").FillAmount(), 0.7f);

    Time::SetScale(0);
    bar.AnimateProgress(10, 60, 1);
    Run(0.5f);
    EXPECT_GT(fill.FillAmount(), 0.1f);
    EXPECT_LT(fill.FillAmount(), 0.6f);
    // The dot is compared with the fill itself, so the two must move together at every point and
    // not only at the ends.
    EXPECT_FLOAT_EQ(Get<Slider>("Bar/Dot").Value(), fill.FillAmount());
    EXPECT_TRUE(At("Bar").Find("Prize1"));
    // 1.1 seconds in all, just past the one second asked for; by then the prize icons are gone
    // from the bar.
    Run(0.6f);
    EXPECT_FLOAT_EQ(fill.FillAmount(), 0.6f);
    EXPECT_FALSE(At("Bar").Find("Prize1") || At("Bar").Find("Prize2"));
}

TEST_F(Widgets, AnEventBindingCanAskForTheRatingPopup) {
    int asked = 0;
    Bus<EventShowReviewPopup>().Add(Forever(), [&] { ++asked; });
    // The callback names its target object and the component's method as text, so renaming either
    // side breaks the binding only at run time.
    Show(R"(
  Asker:
    ShowReviewPopupChecker: {}
    DoWithDelay: {_time: 0.5, _isAutoStart: true, _callBack: [{target: ., call: ShowReviewPopupChecker.ShowReviewPopup}]})");
    EXPECT_EQ(asked, 0);
    Run(0.6f);
    EXPECT_EQ(asked, 1);
}

TEST_F(Widgets, TopPanelsMoveBelowTheTopBandAlone) {
    // Pixels of a 540 x 960 screen, where a reference unit is half a pixel.
    struct Case {
        int Bottom, Top;
        float BarTop, PageTop, BetweenTop;
    };
    // A top band lowers every panel by its own height and 5 pixels more: 40 takes 960 to 915 and
    // 894 to 849. `Between` starts at 894 because its margin of 132 units is 66 pixels.
    const Case cases[] = {
        {0, 0, 960, 960, 894},
        {0, 40, 915, 915, 849},
        // A system bar at the bottom says nothing of the notch at the top, taller or not.
        {60, 40, 915, 915, 849},
        {20, 80, 875, 875, 809},
    };
    StartData();
    for (const Case& each : cases) {
        // Set before the canvas is built, so the panels find the bands in place.
        Screen::SetUnsafeBands(each.Bottom, each.Top);
        SceneObject& canvas = Spawn(R"(
Canvas: {}
children:
  Bar: {Element: {anchor: StretchTop, size: 100}, TopSafeAreaOffset: {}}
  Page: {Element: {}, TopSafeAreaOffset: {}}
  Between: {Element: {margin: [0, 168, 0, 132]}, TopSafeAreaOffset: {_isTopOnly: true}})");
        Step();
        const auto top = [&](std::string_view path) { return Element::Of(*canvas.Find(path)).ScreenRect().Max().y; };
        EXPECT_EQ(top("Bar"), each.BarTop) << each.Top;
        // The bar is moved, not squeezed: its 100 units remain 50 pixels.
        EXPECT_EQ(Element::Of(*canvas.Find("Bar")).ScreenRect().Size.y, 50);
        EXPECT_EQ(top("Page"), each.PageTop) << each.Top;
        EXPECT_EQ(top("Between"), each.BetweenTop) << each.Top;
        // The lower edge stays at its margin, 168 units or 84 pixels, whatever the bands are.
        EXPECT_EQ(Element::Of(*canvas.Find("Between")).ScreenRect().Min.y, 84);
        canvas.Destroy();
        Step();
    }
}

TEST_F(Widgets, TheLoadersSpeedButtonWorksBeforeThereIsData) {
    // Spawned without `StartData`, since a loading screen is up before any data is loaded.
    SceneObject& canvas = Spawn(R"(
Canvas: {}
children:
  Loading: {extends: ui/widgets/speed_button_loading})");
    Step();
    const Label& text = *canvas.Find("Loading/Text")->GetComponent<Label>();
    EXPECT_EQ(text.Text(), "X1");
    // Three taps go once round the cycle. A tap writes a small `x`, while showing the button
    // writes a capital one.
    const std::pair<const char*, float> taps[] = {{"x1.5", 1.5f}, {"x2", 2}, {"x1", 1}};
    for (const auto& [label, speed] : taps) {
        Drive("tap Loading");
        EXPECT_EQ(text.Text(), label);
        EXPECT_EQ(Time::Scale(), speed);
    }

    // Once there is data, it starts from the game speed and keeps the choice there.
    StartData();
    Data().InLevelManager().DefaultGameSpeed = 2;
    canvas.Find("Loading")->SetActive(false);
    canvas.Find("Loading")->SetActive(true);
    EXPECT_EQ(text.Text(), "X2");
    // From 2 the cycle wraps round to 1.
    Drive("tap Loading");
    EXPECT_EQ(Data().InLevelManager().DefaultGameSpeed, 1);
}

TEST_F(Widgets, AHeldElementHintsOnlyIfItHasAKey) {
    Show(R"(
  Keyed: {Element: {anchor: Top, size: 200}, HintShower: {_localizationText: Popup.Settings.On}}
  Bare: {Element: {size: 200}, HintShower: {}})");
    Drive("tap Bare\ntap Keyed");
    // `Bare` is tapped first and adds nothing. The tap on `Keyed` gives its text and then an empty
    // one, which takes the hint away.
    EXPECT_THAT(Hints, ElementsAre("On", ""));
}

TEST_F(Widgets, BloodStagesCrossFadeWithinTheirRange) {
    Show(R"(
  Blood:
    DayBloodShower: {_canvasGroups: ./*, _fadeDuration: 0.5}
    children: {Stage: {CanvasGroup: {}, copies: 2}})");
    // Day 0 shows no stage, 99 stops at the last one and -1 at the first.
    const std::pair<int, Vector2> cases[] = {{0, {0, 0}}, {99, {0, 1}}, {-1, {1, 0}}};
    for (const auto& [day, alphas] : cases) {
        Get<DayBloodShower>("Blood").Show(day);
        Run(0.6f);
        EXPECT_EQ(Vector2(Get<CanvasGroup>("Blood/Stage1").Alpha(), Get<CanvasGroup>("Blood/Stage2").Alpha()), alphas);
    }
}

TEST_F(Widgets, APictureKeepsItsAspectRatio) {
    Show("  Picture: {Element: {}, UIPreserveAspectRatio: {_width: 4, _height: 3}}");
    // The canvas is 1080 units wide, and 1080 * 3 / 4 = 810.
    EXPECT_EQ(Get<Element>("Picture").Size(), Vector2(1080, 810));
}

TEST_F(Widgets, ASwipedModelTurnsAndLaterEasesBack) {
    const SceneObject& model = Spawn("{rotation: 180, RotateByScreenSwipe: {}}");
    // A swipe of 60 pixels to the right turns the model by 50 degrees, from 180 to 130. It still
    // stands there 4.5 seconds later, before easing back.
    Drive("drag 100 500 160 500 0.5\nwait 4.5");
    EXPECT_NEAR(EulerAngles(model.Rotation()).y, 130, 0.1f);
    Run(6);
    EXPECT_NEAR(EulerAngles(model.Rotation()).y, 180, 1);
}

} // namespace
} // namespace game
