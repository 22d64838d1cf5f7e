/*
 * Brings up local notifications and analytics for the whole process. Notifications are set up at
 * the start, while analytics waits in a task until the device reports a network.
 */
#include "game/services/plugins_manager.h"

#include "engine/core/application.h"
#include "game/foundation/local_notifications.h"
#include "platform/device.h"
#include "platform/services.h"

namespace game {
namespace {

constexpr int FrameRate = 60;
constexpr float NetworkCheckSeconds = 30; ///< Game time.

} // namespace

REGISTER_CLASS(PluginsManager);

Ref<LocalNotifications> PluginsManager::LocalNotifications() const {
    return _localNotifications.get();
}

void PluginsManager::OnAwake() {
    Object().KeepAcrossScenes();
    _gameNotificationsManager = platform::Current().Notifications;
}

void PluginsManager::OnStart() {
    Application::SetTargetFrameRate(FrameRate);
    StartTask(StartServices());
}

Routine PluginsManager::StartServices() {
    // The game:: is needed, since the method of the same name hides the class here.
    _localNotifications = std::make_shared<game::LocalNotifications>(_gameNotificationsManager);
    _localNotifications->Initialize();

    // The first check comes at once, then one every 30 seconds: a network that appears after 45 is
    // noticed at 60.
    while (!platform::Current().Device->IsNetworkReachable())
        co_await Seconds(NetworkCheckSeconds);
    Log::Warning("Internet connected !!!");
    _analyticsManager.Init();
}

} // namespace game
