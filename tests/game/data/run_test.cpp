/*
 * Checks the state that lives for the length of one run: gun bonuses, experience, kill counts and
 * skill commands. The fixture swaps in a small game configuration with round numbers and sets up
 * the in-level managers without launching a level. The tests then call RunData and the
 * InLevelManager directly and compare values and events.
 */
#include "game/behaviour/interfaces.h"
#include "game/data/data_manager.h"
#include "game/foundation/events/events.h"
#include "support/game_test.h"

namespace game {
namespace {

using testing::ElementsAre;

/// A run with a pistol of 25 damage, and three levels to gain.
class RunState : public GameTest {
protected:
    // The content has to be written before StartData, which reads it. The data manager's template
    // is copied with its settings pointed at short_game, which extends the real settings and
    // replaces the experience table and two pistol values.
    RunState() {
        WriteContent("templates/services/data_manager.yaml",
                     ReplaceAll(ReadFile(ContentFiles::Require("templates/services/data_manager", {".yaml"})),
                                "settings/game", "short_game"));
        WriteContent("short_game.yaml", R"({extends: settings/game, LevelXp: [10, 25, 45],
            _gunSettings: {Pistol: {_parametersToGenerate: {Damage: {Start: 25}, Ammo: {Start: 35}}}}})");
        StartData();
        Data().InitInLevelManagers();
    }

    static InLevelManager& Store() { return Data().InLevelManager(); }
    static int Pistol(GunParameterId parameter) { return Store().GetGunValue(HeroId::Hero1, parameter, GunId::Pistol); }
};

TEST_F(RunState, BonusesGrowFromTheStartValueAndRoundHalvesToEven) {
    // A bonus is a tenth of the start value, rounded by itself. For damage 2.5 becomes 2, twice,
    // so 25 goes to 29; for ammo 3.5 becomes 4, so 35 goes to 39. Taking the second tenth from 27
    // would give 30.
    Store().MultiplyStartGunValue(GunParameterId::Damage, 0.1f, GunId::Pistol);
    Store().MultiplyStartGunValue(GunParameterId::Damage, 0.1f, GunId::Pistol);
    Store().MultiplyStartGunValue(GunParameterId::Ammo, 0.1f, GunId::Pistol);
    EXPECT_EQ(Pistol(GunParameterId::Damage), 29);
    EXPECT_EQ(Pistol(GunParameterId::Ammo), 39);

    // A negative bonus rounds the same way, -2.5 to -2, so it undoes one earlier bonus exactly.
    Store().MultiplyStartGunValue(GunParameterId::Damage, -0.1f, GunId::Pistol);
    EXPECT_EQ(Pistol(GunParameterId::Damage), 27);
    // Setting the managers up again drops the bonuses of the run.
    Data().InitInLevelManagers();
    EXPECT_EQ(Pistol(GunParameterId::Damage), 25);

    EXPECT_EQ(Store().GetHeroValue(HeroId::Hero3, PlayerParameterId::Hp), 0);
    EXPECT_EQ(TakeErrors(), "No Hero Data heroId Hero3\n");
}

TEST_F(RunState, AGainPassesOneLevelAtATimeAndStopsAtTheEndOfTheTable) {
    std::vector<std::string> heard;
    Bus<EventLevelUp>().Add(Forever(),
                            [&](const EventLevelUp& event) { heard.push_back(fmt::format("level {}", event.Level)); });
    Bus<EventTakeExp>().Add(Forever(), [&](const EventTakeExp& event) {
        heard.push_back(fmt::format("+{} in {}-{}", event.count, event.prevMaxExp, event.maxExp));
    });
    // The table holds running totals. 30 passes 10 and 25 but not 45, so two levels are gained.
    // The amount is announced once, and the later steps say +0 so that a listener can move to the
    // next range.
    RunData().AddXp(30);
    EXPECT_THAT(heard, ElementsAre("+30 in 0-10", "level 1", "+0 in 10-25", "level 2", "+0 in 25-45"));
    // 45 less the 30 gained leaves 15.
    EXPECT_EQ(RunData().XpToNextLevel(5), 15);

    // The total stops at INT32_MAX instead of wrapping round, and one more point changes nothing.
    // Level 3 is the end of the table, with nothing left to gain.
    RunData().AddXp(INT32_MAX);
    RunData().AddXp(1);
    EXPECT_EQ(RunData().Level(), 3);
    EXPECT_EQ(RunData().Xp(), INT32_MAX);
    EXPECT_EQ(RunData().XpToNextLevel(), 0);
}

TEST_F(RunState, TheLastWavesKillsAreKeptForTheEndScreen) {
    RunData().EnemyKilled(3);
    RunData().SetWave(1);
    RunData().EnemyKilled(2);
    // A wave number equal to the count of waves means that the last one is over. Moving there
    // keeps its 2 kills, while the earlier move to wave 1 cleared the 3 before them.
    RunData().SetWave(static_cast<int>(Data().LevelsDataManager().BalanceForLevel().Waves.size()));
    EXPECT_EQ(RunData().Kills(), 2);
    EXPECT_EQ(RunData().TotalKills(), 5);
}

TEST_F(RunState, ASkillsNewCommandEndsItsOldOne) {
    struct Counting final : ILineCommand {
        void OnEnter() override {}
        bool Execute() override { return false; }
        void OnExit() override { ++Exits; }
        int Exits = 0;
    };
    const auto first = std::make_shared<Counting>();
    const auto second = std::make_shared<Counting>();
    // Commands are stored by type and hero. The second of the same type takes the place of the
    // first, whose OnExit must run once so that it can end its effect.
    Store().AddSpellCommand(typeid(Counting), first, HeroId::Hero1);
    Store().AddSpellCommand(typeid(Counting), second, HeroId::Hero1);

    EXPECT_EQ(std::pair(first->Exits, second->Exits), std::pair(1, 0));
    EXPECT_FALSE(Contains(Store().SpellCommands(HeroId::Hero1), first));
    EXPECT_TRUE(Contains(Store().SpellCommands(HeroId::Hero1), second));
}

} // namespace
} // namespace game
