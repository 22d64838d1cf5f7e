/*
 * Plays encoded clips through a VideoPlayer and checks the pixels shown and the notices given. The
 * fixture's Play writes the bytes as content, spawns a player on them and has its end or failure
 * added to one string, which the tests compare whole, so that a repeated or unexpected notice
 * shows as well.
 */
#include "engine/render/render_test.h"
#include "engine/video/video_player.h"
#include "support/video_clip.h"

namespace engine {
namespace {

using testing::HasSubstr;

class Video : public RenderTest {
protected:
    void Play(const std::string& name, std::string_view bytes) {
        WriteContent(name + ".ogv", bytes);
        const Ref player = Spawn(fmt::format("{{Canvas: {{}}, VideoPlayer: {{_clip: {}, _screen: Screen}}, "
                                             "children: {{Screen: {{RawImage: {{}}}}}}}}",
                                             name))
                               .GetComponent<VideoPlayer>();
        player->Ended.Add(player, [this] { _notices += "ended;"; });
        player->Failed.Add(player, [this] { _notices += "failed;"; });
    }

    std::string _notices;
};

TEST_F(Video, PlaysUprightToItsEndWhileGameTimeStands) {
    Time::SetScale(0);
    Play("clip", EncodeClip());
    Shoot();
    // Two heights with different colours tell an upright picture from one turned over.
    EXPECT_THAT(Pixel(45, 140), Shows(Color(1, 0, 0, 1)));
    EXPECT_THAT(Pixel(45, 20), Shows(Color(1, 1, 1, 1)));

    // These steps add 0.92 seconds: the last colour is showing but the end is not yet reported.
    // Another 0.1 brings it.
    for (int i = 0; i < 4; ++i)
        TheEngine().Step(0.23);
    Shoot();
    EXPECT_THAT(Pixel(45, 140), Shows(Color(0, 0, 1, 1)));
    EXPECT_EQ(_notices, "");
    Run(0.1f);
    EXPECT_EQ(_notices, "ended;");
    Run(2);
    EXPECT_EQ(_notices, "ended;");
}

TEST_F(Video, ABrokenClipFailsOnceAndIsLoggedByName) {
    const std::string whole = EncodeClip();
    std::string holed = whole;
    // One flipped bit leaves the length and the beginning of the clip intact.
    holed[holed.size() - 100] ^= 1;
    for (const auto& [name, bytes] : {std::pair<std::string, std::string>{"empty", ""},
                                      {"rubbish", std::string(5000, 'x')},
                                      {"headless", whole.substr(0, 200)},
                                      {"cut", whole.substr(0, whole.size() - 10)},
                                      {"holed", holed}}) {
        Play(name, bytes);
        Run(2);
        // Emptying the string lets each clip be judged alone.
        EXPECT_EQ(std::exchange(_notices, ""), "failed;") << name;
        EXPECT_THAT(TakeErrors(), HasSubstr(name));
    }
}

} // namespace
} // namespace engine
