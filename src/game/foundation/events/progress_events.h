#pragma once

#include "game/foundation/events/event_manager.h"

namespace game {

class Skill;

/// At every gain of experience, and again with a gain of 0 after each level-up. All but `count` are totals.
struct EventTakeExp : GameEvent {
    int count = 0;
    int exp = 0;
    int prevExp = 0;
    int maxExp = 0;     ///< Where the present level ends.
    int prevMaxExp = 0; ///< Where it began.
};

struct EventLevelUp : GameEvent {
    int Level = 0; ///< The hero's new level in the run, which starts at 0.
};

/// Coins collected in the run.
struct EventTakeGold : GameEvent {
    int Count = 0;
};

/// Gems collected in the run.
struct EventTakeHC : GameEvent {
    int Count = 0;
};

struct EventInGameSkillChanged : GameEvent {
    game::SkillId SkillId{};
    int Count = 0; ///< The skill's counter after the change.
};

/// The run's set of skills has changed.
struct EventSkillGrade : GameEvent {};

/// The player has chosen a skill.
struct EventSkillUp : GameEvent {
    std::shared_ptr<game::Skill> Skill;
};

struct EventGradeWindowClosed : GameEvent {};

/// Coins, gems or tickets in the player record have changed.
struct EventGetCurrency : GameEvent {
    int Count = 0; ///< Negative when spent.
    game::CurrencyId CurrencyId{};
};

struct EventLevelUpGun : GameEvent {
    GunId Id{};
    game::Level Level{}; ///< After the upgrade.
};

struct EventMapOpened : GameEvent {
    MapId Id{};
};

/// A start was refused for lack of energy.
struct EventNoEnergy : GameEvent {};

struct EventNotEnoughGold : GameEvent {
    bool IsHardCurrency = false;
    int Count = 0; ///< How much is missing.
};

} // namespace game
