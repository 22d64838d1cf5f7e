#pragma once

#include "game/foundation/prelude.h"

// The pieces of the player record.
namespace game {

/// Something that is upgraded with parts.
struct LevelUpAble {
    virtual ~LevelUpAble() = default;
    void Bind(Fields& fields);

    game::Level Level = game::Level::Level1;
    int Parts = 0; ///< Collected towards the next level.

protected:
    LevelUpAble() = default;
    LevelUpAble(const LevelUpAble&) = default;
};

/// An owned gun. Copies share the list of attachments.
struct GunSave final : LevelUpAble {
private:
    std::shared_ptr<std::vector<GunGradeId>> _gradeIds = std::make_shared<std::vector<GunGradeId>>();

public:
    void Bind(Fields& fields);

    /// The same gun at another level, for a preview of its values.
    std::shared_ptr<GunSave> CopyForLevel(game::Level level) const;

    GunId Id = GunId::None;
    std::vector<GunGradeId>& GradeIds = *_gradeIds; ///< Installed, at most one to a slot.
};

/// An owned attachment.
struct GunGradeSave final : LevelUpAble {
    void Bind(Fields& fields);

    GunGradeId Id = GunGradeId::None;
};

/// An owned hero item.
struct HeroItemSave final : LevelUpAble {
    void Bind(Fields& fields);

    HeroItemId Id = HeroItemId::None;
};

struct HeroSave {
    void Bind(Fields& fields);

    HeroId Id = HeroId::Hero1;
    game::Level Level = game::Level::Level1;
    std::vector<HeroItemId> HeroItemIds;   ///< Worn, at most one to a slot.
    game::GunId GunId = game::GunId::None; ///< In hand.
    std::vector<game::GunId> GunIds;       ///< Carried; the first is the one in hand.
};

struct MapProgressSave {
    void Bind(Fields& fields);
    MapProgressSave Clone() const { return *this; }

    int Level = 0;    ///< The day to play next, from 0.
    int Progress = 0; ///< Within that day.
    int Wave = 0;     ///< Reached within that day.
};

struct LevelProgressSave {
    void Bind(Fields& fields);

    int Progress = 0;
};

/// Something that can be taken once a day.
struct DailyChestSave {
    void Bind(Fields& fields);

    std::string LastChestTime; ///< Local time.
    int ChestIndex = 0;        ///< How many were taken.
    int GradeIndex = 0;        ///< How many steps the reward has been raised.
};

/// The key chest of the daily and weekly tasks, and when they were last drawn.
struct AchievementsSaveData {
    void Bind(Fields& fields);

    int ChestIndex = 0;
    int KeysCount = 0;
    std::string LastDayCheckTime;  ///< Local time.
    std::string LastWeekCheckTime; ///< Local time.
};

/// The progress of one daily or weekly task.
struct AchievementSaveData {
    void Bind(Fields& fields);

    int Count = 0;
    bool IsPrizeTaken = false;
};

} // namespace game
