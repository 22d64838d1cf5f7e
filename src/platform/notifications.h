#pragma once

#include "engine/core/action.h"
#include "engine/core/calendar.h"

#include <cstdint>
#include <string>

namespace platform {

struct NotificationChannel {
    std::string Id;
    std::string Name;
    std::string Description;
};

struct Notification {
    int32_t Id = 0;
    std::string Data;
    std::string Body;
    engine::DateTime DeliveryTime; ///< Local time.
    std::string SmallIcon;
    std::string LargeIcon;
    std::string Group;
    bool ShouldAutoCancel = false; ///< It goes away when tapped.
};

/// The device's scheduler of reminders. What is pending outlives the program.
class Notifications {
public:
    virtual ~Notifications() = default;

    /// Sets up the channel and asks for permission. Answers in a later frame whether notifications are supported.
    virtual void Initialize(const NotificationChannel& channel, engine::Action<bool> answer) = 0;

    virtual void Schedule(const Notification& notification) = 0;
    virtual void Cancel(int32_t id) = 0;
};

} // namespace platform
