#pragma once

#include "game/data/record/save_records.h"
#include "game/data/settings/prizes.h"
#include "game/foundation/ids/daily_achievement_id.h"

namespace game {

enum class AchievementDifficulty { Daily = 0, Weekly = 1 };

/// How far a task has come, as a pair of numbers. The tasks themselves keep their counts in the player record.
struct AchievementData {
    int Count = 0;
    int MaxCount = 0;
};

/// A daily or weekly task; its class says what it counts. There is one object for each entry of the pool, which
/// `AchievementsManager` binds to a saved record whenever the task is in a list. Only then does it have a count.
class Achievement : public Bindable, public Trackable {
public:
    static constexpr std::string_view PREFIKS = "Achievement.";

    void Bind(Fields& fields) override;

    DailyAchievementId Id() const { return _id; }
    AchievementDifficulty Difficulty() const { return _difficulty; }
    const std::shared_ptr<CountAble>& Prize() const { return _prize; }
    int MaxCount() const { return _maxCount; }
    int Count() const { return _saveData->Count; }
    bool IsCompleted() const { return Count() >= _maxCount; }
    bool IsPrizeTaken() const { return _saveData->IsPrizeTaken; }
    bool IsClaimable() const { return IsCompleted() && !IsPrizeTaken(); }
    /// All tasks of one class share a text.
    std::string LocalizationKey() const;

    virtual std::string Description() const;
    /// Whether the player could do it, as things stand at a draw.
    virtual bool IsCanBeSelected() const { return true; }
    virtual void Init(std::shared_ptr<AchievementSaveData> saveData, DailyAchievementId id);
    /// Stop and start counting.
    virtual void RemoveListener() {}
    virtual void AddListener() {}

    /// At `MaxCount` it stops counting.
    void AddProgress(int count);
    /// Zeroes the record, and stops counting.
    void Reset();

    Event<const Achievement&> EventAchievementUpdated;

private:
    std::shared_ptr<CountAble> _prize = GoldAble::Make(CurrencyId::Hard, 10);
    int _maxCount = 1;
    AchievementDifficulty _difficulty = AchievementDifficulty::Daily;
    DailyAchievementId _id = DailyAchievementId::None;
    std::shared_ptr<AchievementSaveData> _saveData;
};

} // namespace game
