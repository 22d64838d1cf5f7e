/*
 * Chooses tasks, ties each to its saved record and replaces the lists when their time is up. The
 * ids in DailyAchievementsProgress decide which tasks are listed after loading, while the task
 * objects come from the static data and are reused from draw to draw. Progress comes back through
 * EventAchievementUpdated, and OnDataUpdate passes it on to listeners such as the menu. The lists
 * must be bound before CheckReset, because a draw starts from the current list to keep prizes
 * still to be claimed.
 */
#include "game/services/tasks/achievements_manager.h"

#include "game/data/record/stored_time.h"

namespace game {

AchievementsManager::AchievementsManager(SaveData& save, const AchievementsStaticData& achievementsStaticData)
    : _achievementsStaticData(achievementsStaticData), _save(save) {
    BindSavedLists();
    CheckReset();
}

void AchievementsManager::BindSavedLists() {
    _dailyAchievements.clear();
    _weeklyAchievements.clear();
    for (const auto& [id, task] : _achievementsStaticData.Achievements()) {
        // Task objects outlive the lists, so one bound earlier could still be counting into an old
        // record.
        task->RemoveListener();
        if (!_save.DailyAchievementsProgress.Contains(id))
            continue;
        const bool isWeekly = task->Difficulty() == AchievementDifficulty::Weekly;
        (isWeekly ? _weeklyAchievements : _dailyAchievements)[id] = task;
        InitAchievements(id, *task);
    }
    OnDataUpdate.Raise(DailyAchievementId::None);
}

void AchievementsManager::InitAchievements(DailyAchievementId id, Achievement& task) {
    std::shared_ptr<AchievementSaveData>& record = _save.DailyAchievementsProgress[id];
    if (!record)
        record = std::make_shared<AchievementSaveData>();
    task.Init(record, id);
    // A completed task gets no listener, so it does not count further after a reload.
    if (task.IsCompleted())
        return;
    task.EventAchievementUpdated.Add(this, &AchievementsManager::OnAchievementUpdated);
    task.AddListener();
}

void AchievementsManager::OnAchievementUpdated(const Achievement& task) {
    const DailyAchievementId id = _achievementsStaticData.GetAchievementId(task);
    if (id == DailyAchievementId::None)
        return;
    // The task counts in the player record itself. Short of completion, that waits for someone else's save.
    if (task.IsCompleted())
        _save.Save();
    OnDataUpdate.Raise(id);
}

void AchievementsManager::TakePrize(DailyAchievementId id) {
    _save.DailyAchievementsProgress.At(id)->IsPrizeTaken = true;
    ++_save.DailyAchievementsChestSave.KeysCount;
    SaveAndAnnounce(id);
}

void AchievementsManager::OpenChest() {
    // The price depends on ChestIndex, so it is paid before the index moves. Keys left over stay:
    // 7 less a price of 5 leaves 2.
    _save.DailyAchievementsChestSave.KeysCount -= ChestKeysToOpen();
    ++_save.DailyAchievementsChestSave.ChestIndex;
    SaveAndAnnounce(DailyAchievementId::None);
}

void AchievementsManager::CheckReset() {
    const DateTime now = Calendar::LocalNow();
    // Strictly later: a list drawn at 10:00 is still kept at exactly 10:00 the next day.
    if (now > ResetDate(false))
        ResetDay();
    if (now > ResetDate(true))
        ResetWeek();
}

DateTime AchievementsManager::ResetDate(bool isWeekly) const {
    return isWeekly ? LastWeekTime() + std::chrono::weeks(1) : LastDayTime() + std::chrono::days(1);
}

DateTime AchievementsManager::DateTimeByString(std::string_view time) {
    // A month is longer than either period, so text that does not parse makes its list due.
    return ParseDate(time).value_or(Calendar::LocalNow() - std::chrono::months(1));
}

DateTime AchievementsManager::LastCheck(std::string& stored, std::string_view list) const {
    const std::optional<DateTime> time =
        ReadStoredTime(_save, stored, Calendar::LocalNow(), Format("The last draw of the {0} tasks", list));
    return time ? *time : DateTimeByString(stored);
}

void AchievementsManager::ResetDay() {
    _save.DailyAchievementsChestSave.LastDayCheckTime = FormatDate(Calendar::LocalNow());
    _dailyAchievements =
        GetNewAchievements(_achievementsStaticData.MaxDailyCount, AchievementDifficulty::Daily, _dailyAchievements);
    SaveAndAnnounce(DailyAchievementId::None);
}

void AchievementsManager::ResetWeek() {
    _save.DailyAchievementsChestSave.LastWeekCheckTime = FormatDate(Calendar::LocalNow());
    _weeklyAchievements =
        GetNewAchievements(_achievementsStaticData.MaxWeeklyCount, AchievementDifficulty::Weekly, _weeklyAchievements);
    SaveAndAnnounce(DailyAchievementId::None);
}

AchievementList AchievementsManager::GetNewAchievements(int totalCount, AchievementDifficulty difficulty,
                                                        const AchievementList& current) {
    AchievementList list;
    for (const auto& [id, task] : current) {
        if (task->IsClaimable()) {
            list[id] = task;
        } else {
            // The saved id must go too, or BindSavedLists would list the task again.
            _save.DailyAchievementsProgress.Remove(id);
            // Dropped because a redrawn task is given a new handler by InitAchievements.
            task->EventAchievementUpdated.RemoveAll(this);
            task->Reset();
        }
    }

    std::vector<std::pair<float, DailyAchievementId>> candidates;
    for (const auto& [id, task] : _achievementsStaticData.Achievements())
        if (task->Difficulty() == difficulty && !list.Contains(id) && task->IsCanBeSelected())
            candidates.emplace_back(Random::Value(), id);
    // Sorting by random keys shuffles without repeats: with A at 0.8, B at 0.1 and C at 0.5, and
    // room for two, B and C are drawn.
    std::ranges::sort(candidates);

    for (const auto& [key, id] : candidates) {
        // Kept tasks count towards the total; with too few candidates the list is simply shorter.
        if (std::ssize(list) >= totalCount)
            break;
        list[id] = GetAchievement(id);
        InitAchievements(id, *list[id]);
    }
    return list;
}

void AchievementsManager::SaveAndAnnounce(DailyAchievementId id) {
    _save.Save();
    OnDataUpdate.Raise(id);
}

} // namespace game
