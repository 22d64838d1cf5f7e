#pragma once

#include "engine/content/fields.h"
#include "platform/desktop/shell.h"
#include "platform/notifications.h"

namespace platform {

/// A schedule of reminders in the data folder. Nothing can show one while the game is not running, so several may be
/// due together; then only the latest is shown.
class StoredNotifications final : public Notifications, public engine::Trackable {
public:
    StoredNotifications(std::shared_ptr<Shell> shell, const std::filesystem::path& dataFolder);

    void Initialize(const NotificationChannel& channel, engine::Action<bool> answer) override;
    void Schedule(const Notification& notification) override;
    void Cancel(int32_t id) override;

    void Bind(engine::Fields& fields) { FIELDS(fields, _pending); }

private:
    struct Reminder {
        void Bind(engine::Fields& fields) { FIELDS(fields, Id, Body, Due); }

        int32_t Id = 0;
        std::string Body;
        int64_t Due = 0; ///< Milliseconds of local time since 1970.
    };

    void ShowDue();
    void WriteIfChanged();

    std::shared_ptr<Shell> _shell;
    std::filesystem::path _file;
    std::vector<Reminder> _pending; ///< Soonest first.
    bool _isChanged = false;
};

} // namespace platform
