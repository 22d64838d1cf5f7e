/*
 * Plays long stretches of the real game with a bot, to show that each listed map can be won and
 * that the same seed gives the same game whether or not frames are drawn.
 */
#include "game/data/data_manager.h"
#include "support/game_test.h"

namespace game {
namespace {

/// What the bot carries by the last day of the campaign.
constexpr auto Veteran = R"({
    "Heroes": {"0": {"Id": 0, "HeroItemIds": [5, 15, 25, 35, 38], "GunId": 100, "GunIds": [100]}},
    "Guns": {"100": {"Id": 100, "Level": 10}},
    "HeroItems": {"5": {"Id": 5, "Level": 5}, "15": {"Id": 15, "Level": 7}, "25": {"Id": 25, "Level": 5},
                  "35": {"Id": 35, "Level": 6}, "38": {"Id": 38, "Level": 4}}})";

// Run once for every map in the list below.
struct EveryMapLong : GameTest, testing::WithParamInterface<MapId> {};

TEST_P(EveryMapLong, ADayCanBePlayedToItsWin) {
    StartData(Veteran);
    // Set before the map starts, so that the bot plays level 1; the win must move it on to 2.
    Data().LevelsDataManager().MapProgress(GetParam()).Level = 1;
    Data().LevelsDataManager().StartMap(GetParam());
    Drive("autoplay 900 WinMenu");
    EXPECT_EQ(Data().LevelsDataManager().MapProgress(GetParam()).Level, 2);
}

// The suite needs no prefix, and each test is named after its map.
INSTANTIATE_TEST_SUITE_P(, EveryMapLong,
                         testing::Values(MapId::Map1, MapId::Map2, MapId::Map3, MapId::Map4, MapId::Map5, MapId::Map6,
                                         MapId::Map7),
                         [](const auto& test) { return EnumName(test.param); });

using WholeGameLong = GameTest;

TEST_F(WholeGameLong, TheSameSeedAndScriptGiveTheSameGameDrawnOrNot) {
    const TemporaryFolder pictures;
    const auto play = [&](const std::string& frame) {
        // Both runs must start alike: engine stopped, stored data wiped, seed 7. Anything left by
        // the first run could change the second.
        StopEngine();
        std::filesystem::remove_all(DataFolder());
        RestartEngine();
        Restart(7);
        Launch();
        return Drive(fmt::format("autoplay 30\n{0}\nautoplay 10\n{0}\nmonkey 10\n{0}\nautoplay 20\nstate", frame));
    };
    // Waits for about one sixtieth of a second where the other run takes a picture, so both
    // scripts cover the same game time.
    const std::string undrawn = play("wait 0.0167");
    EXPECT_EQ(play(fmt::format("shot {}/frame.png", pictures.Path().string())), undrawn);
}

} // namespace
} // namespace game
