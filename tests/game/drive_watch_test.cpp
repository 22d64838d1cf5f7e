#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "game/data/data_manager.h"
#include "game/ui/level/pause/pause_menu.h"
#include "support/game_test.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using testing::ContainsRegex;
using testing::HasSubstr;
using testing::Not;

/// The driver's watch, in the first map's real scene.
class DriveWatch : public GameTest {
protected:
    DriveWatch() {
        StartData(R"({"Maps": {"0": {"Level": 3}}})");
        Data().SetCheckDone(CheckId::GloryKill);
        Scenes::Load(StaticData::MenuScene + 1);
        Run(2.5f);
    }
};

TEST_F(DriveWatch, ALookFindsTimeThatRanOnUnderTheWindowsThatHoldTheGameButNotTheirEases) {
    int pausesReached = 0;
    const LogListener listener(
        [&](LogLevel, std::string_view line) { pausesReached += line == "drive: reached PauseMenu"; });

    // The pause as it is meant to be: time eases out under it, and back once it has gone.
    EXPECT_THAT(Drive("tap UIManager._pauseButton\nwait 3\nstate\ntap PauseMenu._continueButton\nwait 0.5\nstate"),
                Not(HasSubstr("timeRanUnder")));

    // The same window up with nothing to stop time, as when it is opened under another that lets time go.
    World::Find<PauseMenu>(Search::IncludeInactive)->Object().SetActive(true);
    const std::string looks = Drive("wait 1\nstate\nwait 2\nstate\nstate");
    const std::vector<std::string_view> lines = Split(looks, '\n');
    ASSERT_GE(lines.size(), 3);
    EXPECT_THAT(lines[0], Not(HasSubstr("timeRanUnder"))) << "shorter than any ease";
    EXPECT_THAT(
        lines[1],
        ContainsRegex(R"("timeRanUnder":\{"window":"PauseMenu","seconds":(2\.9|3\.0)[0-9]*,"timeScale":1\.0\})"));
    EXPECT_THAT(lines[2], Not(HasSubstr("timeRanUnder"))) << "each look tells of what came since the one before";
    EXPECT_EQ(pausesReached, 2);
}

} // namespace
} // namespace game
