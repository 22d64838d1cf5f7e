/*
 * Checks that a run cut off in the middle of a level is taken up after the game is launched again.
 * A test starts the second day of the first map, changes the run, relaunches and compares. What
 * comes back is the state stored when a wave ended, not the state at the moment of leaving.
 */
#include "game/data/data_manager.h"
#include "game/foundation/events/events.h"
#include "game/hero/health/health_bar.h"
#include "game/hero/health/health_controller.h"
#include "game/hero/player_controller.h"
#include "game/level/enemy_generator.h"
#include "game/skills/skill_manager.h"
#include "support/game_test.h"

namespace game {
namespace {

class Resume : public GameTest {
protected:
    /// Long enough for a run to be taken up, and too short for its first wave to start.
    void WaitForLevel() {
        // A failed ASSERT leaves this helper and not the calling test, which then goes on without
        // a player.
        ASSERT_TRUE(RunUntil([] { return static_cast<bool>(PlayerController::Instance()); }));
        Run(0.25f);
    }

    void StartSecondDay() {
        StartData(R"({"Maps":{"0":{"Level":1}}})");
        // Written out before the level starts, so that a relaunch finds the same second day in the
        // store.
        Data().PlayerDataManager().Save();
        Data().LevelsDataManager().StartMap(MapId::Map1);
        WaitForLevel();
    }

    void Relaunch() {
        Restart();
        Launch();
        WaitForLevel();
    }

    // Looked up on each call because a relaunch replaces the player and its health bar. A
    // reference kept from before would dangle.
    static HealthBar& Health() { return *PlayerController::Instance()->HealthController()->HealthBar(); }
};

TEST_F(Resume, ARunGoesOnFromItsLastClearedWaveWithItsHealthDespiteShieldAndArmour) {
    StartSecondDay();
    for (const SkillId skill :
         {SkillId::MaxHp, SkillId::MaxHp, SkillId::Shield, SkillId::Armor, SkillId::OneMoreSkillToChoose})
        Data().SkillManager().GradeSkill(skill, HeroId::Hero1);
    // The skills were graded directly, so the event is sent by hand before the maximum health is
    // read.
    Broadcast(EventSkillGrade{});
    const int maxHealth = Health().MaxHp();
    Health().RestoreHealth(37);
    RunData().AddGold(120);
    RunData().AddHC(3);
    RunData().AddXp(7);
    RunData().EnemyKilled(40);
    RunData().SetWave(2);
    // The end of the wave is when the run is stored. The 999 gold added afterwards is lost, and
    // the run resumes with 120.
    Broadcast(EventWaveEnded{.Wave = 1});
    RunData().AddGold(999);

    Relaunch();
    const GameLevelData& run = RunData();
    EXPECT_EQ(EnemyGenerator::Instance()->CurrentWave(), 2);
    // SetWave(2) came after the 40 kills, so the wave's own count is 0 and the total is 40.
    EXPECT_EQ(std::tuple(run.Gold(), run.HC(), run.Xp(), run.Kills(), run.TotalKills()), std::tuple(120, 3, 7, 0, 40));
    EXPECT_EQ(run.Skills(), Data().StaticData().SkillsAmount() + 1);
    EXPECT_EQ(Data().SkillManager().GetSkill(SkillId::MaxHp)->Level, 2);
    // Putting the skills back must not heal the hero or raise the maximum a second time.
    EXPECT_EQ(std::pair(Health().Hp(), Health().MaxHp()), std::pair(37, maxHealth));
}

TEST_F(Resume, StoredHealthIsHeldWithinOneAndTheMaximum) {
    StartSecondDay();
    for (const auto& [stored, restored] : {std::pair(-5, 1), std::pair(100000, Health().MaxHp())}) {
        // No wave has ended here, so the run is marked as in progress by hand; without the mark
        // the stored health would not be taken up.
        Data().InLevelProgress().InProgress = true;
        Data().InLevelProgress().Hp = stored;
        Data().InLevelProgress().Save();
        Relaunch();
        EXPECT_EQ(Health().Hp(), restored);
    }
}

} // namespace
} // namespace game
