/*
 * Keeps the reminders in a list sorted by due time, which is read from a JSON file at
 * construction. At the beginning of a frame the due ones are taken out, and changes only set a
 * flag, so that several of them share one write when the application settles.
 */
#include "platform/desktop/stored_notifications.h"

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "platform/desktop/data_folder.h"

namespace platform {

using namespace engine;

StoredNotifications::StoredNotifications(std::shared_ptr<Shell> shell, const std::filesystem::path& dataFolder)
    : _shell(std::move(shell)), _file(dataFolder / "notifications.json") {
    try {
        // With an error code, a failed check counts as no file instead of throwing; the list then
        // starts empty.
        if (std::error_code ignored; std::filesystem::exists(_file, ignored))
            Bound(*this).ReadJson(ReadFile(_file), _file.string());
    } catch (const ContentError& error) {
        Log::Warning("The pending notifications are lost: {0}", error.what());
    }
    Application::FrameBegan().Add(this, &StoredNotifications::ShowDue);
    Application::Settled().Add(this, &StoredNotifications::WriteIfChanged);
}

void StoredNotifications::Initialize(const NotificationChannel&, Action<bool> answer) {
    Application::Post({this, [answer] { answer(true); }});
}

void StoredNotifications::Schedule(const Notification& notification) {
    // An id is pending at most once: scheduling it again replaces the earlier reminder.
    Cancel(notification.Id);
    const int64_t due = notification.DeliveryTime.time_since_epoch().count();
    // Inserting at the upper bound keeps the order that ShowDue relies on, and puts equal times in
    // order of scheduling.
    _pending.insert(std::ranges::upper_bound(_pending, due, {}, &Reminder::Due),
                    {notification.Id, notification.Body, due});
    _isChanged = true;
}

void StoredNotifications::Cancel(int32_t id) {
    // The flag is only ever added to here, so cancelling an unknown id neither causes a write nor
    // hides an earlier change.
    _isChanged |= std::erase_if(_pending, [id](const Reminder& reminder) { return reminder.Id == id; }) > 0;
}

void StoredNotifications::ShowDue() {
    const int64_t now = Calendar::LocalNow().time_since_epoch().count();
    // With reminders due at 100, 200 and 300 and the time at 200, this points to the one at 300:
    // the one at 200 is shown, and both it and the one at 100 are removed.
    const auto firstToCome = std::ranges::upper_bound(_pending, now, {}, &Reminder::Due);
    if (firstToCome == _pending.begin())
        return;
    _shell->Notify(std::prev(firstToCome)->Body);
    _pending.erase(_pending.begin(), firstToCome);
    _isChanged = true;
}

void StoredNotifications::WriteIfChanged() {
    try {
        // The flag is cleared before writing, so a failed save is tried again only after another
        // change.
        if (std::exchange(_isChanged, false))
            ReplaceFile(_file, Bound(*this).ToJson());
    } catch (const std::system_error& error) {
        Log::Warning("The pending notifications were not saved: {0}", error.what());
    }
}

} // namespace platform
