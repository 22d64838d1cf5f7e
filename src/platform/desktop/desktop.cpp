#include "platform/desktop/desktop.h"

#include "platform/desktop/desktop_device.h"
#include "platform/desktop/desktop_sharing.h"
#include "platform/desktop/file_preference_store.h"
#include "platform/desktop/rumble_haptics.h"
#include "platform/desktop/stored_notifications.h"
#include "platform/services.h"

namespace platform {

void InstallDesktopServices(const std::filesystem::path& dataFolder, bool hasPlayer) {
    Services& services = Current();
    services.Preferences = std::make_shared<FilePreferenceStore>(dataFolder);
    services.Device = std::make_shared<DesktopDevice>(dataFolder, hasPlayer);
    services.Haptics = std::make_shared<RumbleHaptics>(hasPlayer);

    const auto shell =
        hasPlayer ? std::make_shared<PlayersShell>(services.Device->Product().Name) : std::make_shared<Shell>();
    services.Links = std::make_shared<DesktopLinks>(shell);
    services.Sharing = std::make_shared<ClipboardShareSheet>(shell, dataFolder);
    services.Notifications = std::make_shared<StoredNotifications>(shell, dataFolder);
}

} // namespace platform
