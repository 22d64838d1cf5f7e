/*
 * Plays the intro and stand-alone video screens and checks which scene each leads to. The intro is
 * driven by a script of waits and taps through a launched game, while the video cases build a
 * small scene around VideoPlayerController, let time run and read the active scene index twice,
 * once during the clip and once after it.
 */
#include "engine/scene/scenes.h"
#include "game/data/settings/static_data.h"
#include "support/game/services_test.h"
#include "support/video_clip.h"

namespace game {
namespace {

constexpr int FirstLevelScene = StaticData::MenuScene + 1;

using Story = ServicesTest;

TEST_F(Story, TheIntroLeadsToTheFirstMapAndReportsWhenItWasSkipped) {
    Launch();
    Drive("until IntroScreen\nwait 3\ntap IntroScreen._skipButton");
    EXPECT_EQ(Scenes::ActiveIndex(), FirstLevelScene);
    EXPECT_THAT(Reports->Events, testing::Contains("EventStorySkipped ParameterSeconds=3"));
}

// Fields goes word for word into the controller's YAML, so a case can set whichever property
// decides where the screen leads.
struct Ending {
    const char* Name;
    const char* Fields;
    bool IsBroken;
    int Scene;
};

struct VideoScreen : ServicesTest, testing::WithParamInterface<Ending> {};

TEST_P(VideoScreen, GoesOnWhenItsClipIsOver) {
    WriteContent("settings/game.yaml", "_maps: {Map1: settings/maps/main_street}");
    WriteContent("clip.ogv", GetParam().IsBroken ? "rubbish" : EncodeClip());
    for (const char* scene : {"menu", "main_street"})
        WriteContent(fmt::format("scenes/{}.yaml", scene), "");
    // Doubled braces come out of fmt as single ones; the one plain pair takes Fields.
    Spawn(fmt::format("{{Canvas: {{}}, VideoPlayer: {{_clip: clip, _screen: Screen}}, "
                      "VideoPlayerController: {{_staticData: settings/game, _skipButton: Screen, {}}}, "
                      "children: {{Screen: {{RawImage: {{}}, Button: {{}}}}}}}}",
                      GetParam().Fields));
    Run(0.5f);
    // Half a second in, a good clip is still playing and no scene is active, so the index is
    // negative. A broken one has already moved on.
    EXPECT_EQ(Scenes::ActiveIndex() >= 0, GetParam().IsBroken);
    Run(1);
    EXPECT_EQ(Scenes::ActiveIndex(), GetParam().Scene);
    EXPECT_EQ(TakeErrors().empty(), !GetParam().IsBroken);
}

// The settings written above list Map1 alone, so asking for Map2 ends in the menu. A broken clip
// still reaches its map, but leaves an error behind.
INSTANTIATE_TEST_SUITE_P(, VideoScreen,
                         testing::Values(Ending{"ToAMap", "_nextMapId: Map1", false, FirstLevelScene},
                                         Ending{"ToTheMenu", "_isGoMeinMenu: true", false, StaticData::MenuScene},
                                         Ending{"MapWithoutSettings", "_nextMapId: Map2", false, StaticData::MenuScene},
                                         Ending{"BrokenClip", "_nextMapId: Map1", true, FirstLevelScene}),
                         [](const auto& test) { return test.param.Name; });

} // namespace
} // namespace game
