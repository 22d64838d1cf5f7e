/*
 * Copies the state of a running level into the resume record when a wave ends, and puts it back
 * when the level starts. Saving reads the run counters, skills, hero health and quest state.
 * Restoring waits until the fresh run is set up, then overwrites it in a fixed order: spawner,
 * skills, counters, events, health.
 */
#include "game/data/run/save_progress_in_level_manager.h"

#include "game/data/data_manager.h"
#include "game/foundation/components/initialization_waiter.h"
#include "game/foundation/events/events.h"
#include "game/hero/health/health_bar.h"
#include "game/hero/health/health_controller.h"
#include "game/hero/player_controller.h"
#include "game/level/enemy_generator.h"
#include "game/level/quests/quests_manager.h"
#include "game/skills/skill_manager.h"

namespace game {
namespace {

// The player, its health controller and its bar must exist by the time this is called.
HealthBar& LeaderHealth() {
    return *PlayerController::Instance()->HealthController()->HealthBar();
}

std::vector<SkillId> SkillIds() {
    std::vector<SkillId> ids;
    // The level is stored as repetition: one skill at level 2 and another at level 1 give three
    // ids. A negative level counts as 0, since `insert` would take it as a huge number of copies.
    for (const auto& [id, skill] : Data().SkillManager().Skills())
        ids.insert(ids.end(), std::max(0, skill->Level), id);
    return ids;
}

} // namespace

REGISTER_CLASS(SaveProgressInLevelManager);

void SaveProgressInLevelManager::OnEnable() {
    Listen(Bus<EventWaveEnded>(), &SaveProgressInLevelManager::OnWaveEnded);
}

void SaveProgressInLevelManager::OnSaveEvent() {
    const GameLevelData& run = RunData();
    InLevelProgress& saved = Data().InLevelProgress();
    saved.InProgress = true;
    saved.MapId = Data().LevelsDataManager().CurrentMap();
    saved.SkillIds = SkillIds();
    saved.Gold = run.Gold();
    saved.HC = run.HC();
    saved.Xp = run.Xp();
    saved.Level = run.Level();
    saved.Kills = run.Kills();
    saved.TotalKills = run.TotalKills();
    saved.Wave = run.Wave();
    saved.Time = run.TimeFromStartWave();
    saved.SkillsToChoose = run.Skills();
    saved.Hp = LeaderHealth().Hp();
    const Ref<QuestsManager> quests = QuestsManager::Instance();
    // A level without a quest manager stores 0 for both.
    saved.CurrentQuest = quests ? quests->CurrentQuestIndex() : 0;
    saved.CurrentQuestProgress = quests ? quests->CurrentQuestProgress() : 0;
    saved.Save();
}

Routine SaveProgressInLevelManager::RestoreWhenSetUp() {
    co_await DataReady();
    // The generator sets up a fresh run in these two frames, and then waits half a second.
    co_await NextFrame();
    co_await NextFrame();
    if (Data().InLevelProgress().InProgress)
        Init(Data().InLevelProgress());
}

void SaveProgressInLevelManager::Init(InLevelProgress& saved) {
    EnemyGenerator::Instance()->SetCurrentEnemy(saved.Kills);
    EnemyGenerator::Instance()->SetCurrentWave(saved.Wave);
    Data().SkillManager().SetSkills(saved.SkillIds, Data().HeroDataManager().ActiveHero());
    // Follows `SetSkills` because it assigns the counters outright, so the saved values win over
    // any change that setting the skills made to them.
    RunData().SetStartSettings(saved.Wave, saved.Level, saved.Xp, saved.Kills, saved.TotalKills, saved.Gold,
                               saved.SkillsToChoose, saved.Time, saved.HC);
    Log::Warning("Load {0}", Bound(saved).ToJson());

    if (!saved.SkillIds.empty())
        Broadcast(EventSkillGrade{});
    // Nothing was taken and nobody died: these make the displays refresh.
    Broadcast(EventTakeGold{});
    Broadcast(EventEnemyDeath{});
    // Last, because the skills may have raised the maximum.
    LeaderHealth().RestoreHealth(saved.Hp);
}

} // namespace game
