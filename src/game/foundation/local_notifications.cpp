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

constexpr std::string_view DailyChest = "DailyChest";
constexpr std::string_view DailyReward = "DailyReward";
constexpr std::string_view Energy = "Energy";
constexpr std::array<std::pair<std::string_view, std::chrono::hours>, 3> RetentionReminders{
    {{"RetentionIdDay1", 24h}, {"RetentionIdDay3", 72h}, {"RetentionIdDay7", 168h}}};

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
    if (_manager)
        _manager->Initialize({DefaultChannelId, "Default Game Channel", "Generic notifications"},
                             {this, &LocalNotifications::OnSchedulerReady});
}

void LocalNotifications::ScheduleRetention() {
    size_t text = Random::Range(0, static_cast<int>(RetentionKey.size()));
    for (const auto& [id, fromNow] : RetentionReminders)
        ScheduleWithId(id, RetentionKey[text++ % RetentionKey.size()], fromNow);
}

void LocalNotifications::ScheduleDailyChest(int hours) {
    ScheduleWithId(DailyChest, ArrayExtensions::Random(DailyChestKeys), std::chrono::hours(hours));
}

void LocalNotifications::ScheduleDailyReward() {
    ScheduleWithId(DailyReward, ArrayExtensions::Random(DailyChestKeys), 24h);
}

void LocalNotifications::ScheduleEnergy(int minutes) {
    ScheduleWithId(Energy, EnergyKey, std::chrono::minutes(minutes));
}

void LocalNotifications::Cancel(std::string_view id) {
    if (_initialized)
        _manager->Cancel(NumericId(id));
}

void LocalNotifications::OnSchedulerReady(bool isSupported) {
    _initialized = isSupported;
    if (isSupported)
        StartTask(this, ScheduleRetentionLater());
}

Routine LocalNotifications::ScheduleRetentionLater() {
    co_await Seconds(RetentionDelay);
    ScheduleRetention();
}

void LocalNotifications::ScheduleWithId(std::string_view id, std::string_view bodyKey, std::chrono::minutes fromNow) {
    if (!_initialized)
        return;
    Cancel(id);
    _manager->Schedule({.Id = NumericId(id),
                        .Data = std::string(id),
                        .Body = Localize(bodyKey),
                        .DeliveryTime = Calendar::LocalNow() + fromNow,
                        .SmallIcon = IconSmallName,
                        .LargeIcon = IconGameName,
                        .Group = DefaultChannelId,
                        .ShouldAutoCancel = true});
}

} // namespace game
