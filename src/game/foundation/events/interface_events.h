#pragma once

#include "game/foundation/events/event_manager.h"

namespace game {

class CountAble;
struct GunGradeSave;
struct GunSave;
struct HeroItemSave;

struct EventChangeScreen : GameEvent {
    game::ScreenId ScreenId{};
};

struct EventShowGunInfo : GameEvent {
    std::shared_ptr<GunSave> Save;
    bool CloseOtherMenus = true;
    bool AddGunAsLast = false;
};

struct EventShowItemInfo : GameEvent {
    std::shared_ptr<HeroItemSave> Save;
};

struct EventShowGunItemInfo : GameEvent {
    std::shared_ptr<GunGradeSave> GradeSave;
    std::shared_ptr<game::GunSave> GunSave; ///< The gun that the attachment is on, or is offered for.
};

/// Asks for the attachments that fit an empty slot.
struct EventShowGunItemsList : GameEvent {
    game::GunGradeSlotId GunGradeSlotId{};
    std::shared_ptr<game::GunSave> GunSave;
};

struct EventShowItems : GameEvent {
    HeroItemSlotId SlotId{};
};

struct EventShowSelectWeaponMenu : GameEvent {};

struct EventShowGunsToSelectList : GameEvent {};

struct EventGunSelected : GameEvent {
    game::GunId GunId{};
};

struct EventGunGradeSelected : GameEvent {
    std::shared_ptr<game::GunGradeSave> GunGradeSave;
};

struct EventShowAchievementsMenu : GameEvent {};

struct EventShowSettings : GameEvent {};

struct EventShowDailyChestPopup : GameEvent {};

struct EventShowReward : GameEvent {
    std::vector<std::shared_ptr<CountAble>> Prizes; ///< Already granted.
    game::RewardChestTypeId RewardChestTypeId{};
};

struct EventShowReviewPopup : GameEvent {};

struct EventShowTutorial : GameEvent {
    Ref<SceneObject> TargetRect; ///< The interface element to point at.
    Action<> OnClose;
};

struct EventShowHint : GameEvent {
    bool IsShow = false; ///< False hides the hint.
    std::string Text;    ///< Already localised.
    float Duration = 0;  ///< Seconds.
    Vector3 Position;
    /// The height in screen pixels at which the bubble comes to rest, where resting above `Position` would hide what
    /// lies there.
    std::optional<float> RestHeight;
};

struct EventHideAllPopups : GameEvent {};

/// Flies icons from a point to the currency's counter.
struct EventShowCoinAnimation : GameEvent {
    int Count = 0;
    Vector3 From;
    game::CurrencyId CurrencyId{};
};

struct EventShowKeyAnimation : GameEvent {
    int Count = 0;
    Vector3 From;
};

} // namespace game
