#pragma once

#include "engine/core/calendar.h"
#include "game/foundation/prelude.h"

namespace platform {
class Notifications;
struct Notification;
} // namespace platform

namespace game {

/// The game's reminders. Scheduling one replaces the pending one of its kind. Until the device's scheduler is ready,
/// and on a device without one, requests are ignored.
class LocalNotifications final : public Trackable {
public:
    /// The one made last, or empty before the services have started.
    static Ref<LocalNotifications> Current();
    /// What the scheduler knows a reminder by. It is the same in every run, so that a later run can cancel it.
    static int32_t NumericId(std::string_view id);

    explicit LocalNotifications(std::shared_ptr<platform::Notifications> manager);

    /// Returns at once. A little after the scheduler is ready, it schedules the retention reminders.
    void Initialize();

    /// For one, three and seven days from now.
    void ScheduleRetention();
    void ScheduleDailyChest(int hours);
    /// For a day from now.
    void ScheduleDailyReward();
    void ScheduleEnergy(int minutes);
    void Cancel(std::string_view id);

private:
    void OnSchedulerReady(bool isSupported);
    Routine ScheduleRetentionLater();
    /// Replaces the pending one with that id.
    void ScheduleWithId(std::string_view id, std::string_view bodyKey, DateTime time, std::string_view largeIcon,
                        std::string_view smallIcon);
    void ScheduleNotification(platform::Notification& notification, std::string_view bodyKey, DateTime time,
                              std::string_view largeIcon, std::string_view smallIcon, std::string_view channelId);
    /// Local time.
    static DateTime ScheduleTime(std::chrono::minutes fromNow);

    std::shared_ptr<platform::Notifications> _manager;
    bool _initialized = false;
};

} // namespace game
