/*
 * Makes bus records available to content by name. For each record the macro defines a class that
 * is both an `AuthoredEvent` and the record itself, binds the listed fields, and registers a
 * factory for it during static initialization. Its `Broadcast` names the record type explicitly,
 * because the bus picks a channel by exact type: deduced from `*this`, the type would be the
 * derived class, and listeners of the record would hear nothing.
 */
#include "game/foundation/events/authored_event.h"

#include "game/data/record/save_records.h"
#include "game/data/settings/prizes.h"
#include "game/foundation/events/events.h"

/// Lets content write a record, with these of its fields, under the record's own name.
#define AUTHORED_EVENT(Record, ...)                                                                                    \
    struct Authored##Record final : AuthoredEvent, Record {                                                            \
        void Bind([[maybe_unused]] Fields& fields) override {                                                          \
            __VA_OPT__(FIELDS(fields, __VA_ARGS__);)                                                                   \
        }                                                                                                              \
        void Broadcast() const override {                                                                              \
            EventManager::Broadcast<Record>(*this);                                                                    \
        }                                                                                                              \
    };                                                                                                                 \
    [[maybe_unused]] const bool isRegistered##Record =                                                                 \
        Classes::Register(#Record, typeid(Authored##Record),                                                           \
                          []() -> std::unique_ptr<Bindable> { return std::make_unique<Authored##Record>(); })

namespace game {
namespace {

// The first argument is both the C++ type and, as a string, the class name in content, so renaming
// a record also changes what content has to write.
AUTHORED_EVENT(EventChangeScreen, ScreenId);
AUTHORED_EVENT(EventExplosion, Magnitude, Duration);
// With no fields listed, `__VA_OPT__` drops the `FIELDS` call and `Bind` is left empty.
AUTHORED_EVENT(EventHideAllPopups);
AUTHORED_EVENT(EventShowAchievementsMenu);
AUTHORED_EVENT(EventShowCoinAnimation, Count, From, CurrencyId);
AUTHORED_EVENT(EventShowDailyChestPopup);
AUTHORED_EVENT(EventShowGunInfo, Save, CloseOtherMenus, AddGunAsLast);
AUTHORED_EVENT(EventShowGunsToSelectList);
// `RestHeight` is not bound, so a hint written in content leaves it empty.
AUTHORED_EVENT(EventShowHint, IsShow, Text, Duration, Position);
AUTHORED_EVENT(EventShowInGameText, Text);
AUTHORED_EVENT(EventShowItemInfo, Save);
AUTHORED_EVENT(EventShowItems, SlotId);
AUTHORED_EVENT(EventShowKeyAnimation, Count, From);
AUTHORED_EVENT(EventShowReviewPopup);
AUTHORED_EVENT(EventShowReward, Prizes, RewardChestTypeId);
AUTHORED_EVENT(EventShowSelectWeaponMenu);
AUTHORED_EVENT(EventShowSettings);

} // namespace
} // namespace game
