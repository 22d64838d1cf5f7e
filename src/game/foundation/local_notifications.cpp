/*
 * Hands the game's reminders to the device's scheduler. Initialising registers one channel and
 * passes a callback; only after that callback reports support do scheduling and cancelling have
 * any effect, and it also starts the delayed retention reminders. The public scheduling methods
 * differ in id, text and time, and share one path that turns the id into a number, cancels what is
 * pending under it and submits a new notification. A request made too early is dropped, not
 * queued.
 */
#include "game/foundation/local_notifications.h"

#include "game/foundation/extensions.h"
#include "game/foundation/localization/localization_manager.h"
#include "platform/notifications.h"

namespace game {
namespace {

using namespace std::chrono_literals;

constexpr const char* DefaultChannelId = "DefaultChannelId";
constexpr const char* IconSmallName = "ic_notification";
constexpr const char* IconGameName = "ic_large";

// The scheduler's numbers are computed from these ids. If one is respelt, a reminder already
// pending under its old number can no longer be cancelled or replaced.
constexpr std::string_view DailyChest = "DailyChest";
constexpr std::string_view DailyReward = "DailyReward";
constexpr std::string_view Energy = "Energy";
constexpr std::string_view RetentionIdDay1 = "RetentionIdDay1";
constexpr std::string_view RetentionIdDay3 = "RetentionIdDay3";
constexpr std::string_view RetentionIdDay7 = "RetentionIdDay7";
constexpr std::chrono::hours RetentionHoursDay1 = 24h;
constexpr std::chrono::hours RetentionHoursDay3 = 72h;
constexpr std::chrono::hours RetentionHoursDay7 = 168h;

constexpr std::string_view EnergyKey = "Notifications.Energy";
constexpr std::array RetentionKey{"Notifications.Day1", "Notifications.Day3", "Notifications.Day7"};
constexpr std::array DailyChestKeys{"Notifications.DailyChest1", "Notifications.DailyChest2",
                                    "Notifications.DailyChest3", "Notifications.DailyChest4"};

constexpr float RetentionDelay = 2; ///< Seconds of game time, by which the language has been chosen.

Global<Ref<LocalNotifications>> current;

} // namespace

Ref<LocalNotifications> LocalNotifications::Current() {
    return *current;
}

int32_t LocalNotifications::NumericId(std::string_view id) {
    // Even and odd characters feed separate hashes, which are then combined; "a" alone turns the
    // first lane into 177604. Unsigned arithmetic lets overflow wrap in a defined way, and the
    // cast to a byte keeps the result independent of whether char is signed. std::hash would not
    // do, as it need not give the same value in another run.
    std::array<uint32_t, 2> lanes{5381, 5381};
    for (size_t i = 0; i < id.size(); ++i)
        lanes[i % 2] = (lanes[i % 2] * 33) ^ static_cast<uint8_t>(id[i]);
    return static_cast<int32_t>(lanes[0] + lanes[1] * 1566083941u);
}

LocalNotifications::LocalNotifications(std::shared_ptr<platform::Notifications> manager)
    : _manager(std::move(manager)) {
    *current = this;
}

void LocalNotifications::Initialize() {
    // Without a manager the callback is never registered, so `_initialized` stays false and the
    // methods that check it never reach the null pointer.
    if (_manager)
        _manager->Initialize({DefaultChannelId, "Default Game Channel", "Generic notifications"},
                             {this, &LocalNotifications::OnSchedulerReady});
}

void LocalNotifications::ScheduleRetention() {
    const std::array<std::pair<std::string_view, DateTime>, 3> reminders{{
        {RetentionIdDay1, ScheduleTime(RetentionHoursDay1)},
        {RetentionIdDay3, ScheduleTime(RetentionHoursDay3)},
        {RetentionIdDay7, ScheduleTime(RetentionHoursDay7)},
    }};
    // A random start followed by steps in turn gives the three reminders different texts: a start
    // of 2 yields texts 2, 0 and 1.
    size_t text = Random::Range(0, static_cast<int>(RetentionKey.size()));
    for (const auto& [id, time] : reminders)
        ScheduleWithId(id, RetentionKey[text++ % RetentionKey.size()], time, IconGameName, IconSmallName);
}

void LocalNotifications::ScheduleDailyChest(int hours) {
    ScheduleWithId(DailyChest, ArrayExtensions::Random(DailyChestKeys), ScheduleTime(std::chrono::hours(hours)),
                   IconGameName, IconSmallName);
}

void LocalNotifications::ScheduleDailyReward() {
    ScheduleWithId(DailyReward, ArrayExtensions::Random(DailyChestKeys), ScheduleTime(24h), IconGameName,
                   IconSmallName);
}

void LocalNotifications::ScheduleEnergy(int minutes) {
    ScheduleWithId(Energy, EnergyKey, ScheduleTime(std::chrono::minutes(minutes)), IconGameName, IconSmallName);
}

void LocalNotifications::Cancel(std::string_view id) {
    if (_initialized)
        _manager->Cancel(NumericId(id));
}

void LocalNotifications::OnSchedulerReady(bool isSupported) {
    // Set before the task starts, since scheduling checks it.
    _initialized = isSupported;
    if (isSupported)
        StartTask(this, ScheduleRetentionLater());
}

Routine LocalNotifications::ScheduleRetentionLater() {
    co_await Seconds(RetentionDelay);
    ScheduleRetention();
}

void LocalNotifications::ScheduleWithId(std::string_view id, std::string_view bodyKey, DateTime time,
                                        std::string_view largeIcon, std::string_view smallIcon) {
    if (!_initialized)
        return;
    // Keeps at most one reminder pending for each id.
    Cancel(id);
    platform::Notification notification{.Id = NumericId(id), .Data = std::string(id)};
    ScheduleNotification(notification, bodyKey, time, largeIcon, smallIcon, DefaultChannelId);
}

void LocalNotifications::ScheduleNotification(platform::Notification& notification, std::string_view bodyKey,
                                              DateTime time, std::string_view largeIcon, std::string_view smallIcon,
                                              std::string_view channelId) {
    // Localised when scheduled, not when shown, so a pending reminder keeps the language it was
    // made in.
    notification.Body = Localize(bodyKey);
    notification.DeliveryTime = time;
    notification.LargeIcon = largeIcon;
    notification.SmallIcon = smallIcon;
    notification.ShouldAutoCancel = true;
    notification.Group = channelId;
    _manager->Schedule(notification);
}

// Hours convert to minutes without loss, so callers may pass either: 24h arrives as 1440 minutes.
DateTime LocalNotifications::ScheduleTime(std::chrono::minutes fromNow) {
    return Calendar::LocalNow() + fromNow;
}

} // namespace game
