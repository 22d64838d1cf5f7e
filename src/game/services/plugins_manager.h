#pragma once

#include "game/foundation/components/singleton_behaviour.h"
#include "game/services/analytics/analytics_manager.h"

namespace platform {
class Notifications;
}

namespace game {

class LocalNotifications;

/// Starts and owns the outside services that the game talks to on its own. It lasts as long as the process.
class PluginsManager final : public SingletonBehaviour<PluginsManager> {
public:
    /// Usable at once, though the service hears nothing until the device has had a network.
    game::Analytics::AnalyticsManager& Analytics() { return _analyticsManager; }
    /// Empty until its first frame.
    Ref<game::LocalNotifications> LocalNotifications() const;

private:
    void OnAwake() override;
    void OnStart() override;
    Routine StartServices();

    std::shared_ptr<platform::Notifications> _gameNotificationsManager; ///< The device's scheduler.
    std::shared_ptr<game::LocalNotifications> _localNotifications;
    game::Analytics::AnalyticsManager _analyticsManager;
};

/// As in `Plugins().Analytics().LogWinLevel()`. Throws before the loader scene has woken.
inline PluginsManager& Plugins() {
    return *PluginsManager::Instance();
}

} // namespace game
