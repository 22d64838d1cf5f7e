/*
 * Fills the shared Services with the desktop implementations, replacing what was there. The order
 * matters: the device comes before the shell, which takes the product name from it, and the
 * preferences come before the advertisements, which are given them. If a constructor throws, the
 * services assigned before it stay in place.
 */
#include "platform/desktop/desktop.h"

#include "platform/desktop/desktop_device.h"
#include "platform/desktop/desktop_sharing.h"
#include "platform/desktop/file_preference_store.h"
#include "platform/desktop/outside/curl_web.h"
#include "platform/desktop/outside/house_advertisements.h"
#include "platform/desktop/outside/local_games_service.h"
#include "platform/desktop/outside/report_files.h"
#include "platform/desktop/rumble_haptics.h"
#include "platform/desktop/stored_notifications.h"
#include "platform/services.h"

namespace platform {

void InstallDesktopServices(const std::filesystem::path& dataFolder, bool hasPlayer) {
    Services& services = Current();
    services.Preferences = std::make_shared<FilePreferenceStore>(dataFolder);
    services.Device = std::make_shared<DesktopDevice>(dataFolder, hasPlayer);
    services.Haptics = std::make_shared<RumbleHaptics>(hasPlayer);

    // Links, sharing and notifications use this one shell. Without a player it is the plain Shell,
    // so none of them needs to know hasPlayer.
    const auto shell =
        hasPlayer ? std::make_shared<PlayersShell>(services.Device->Product().Name) : std::make_shared<Shell>();
    services.Links = std::make_shared<DesktopLinks>(shell);
    services.Sharing = std::make_shared<ClipboardShareSheet>(shell, dataFolder);
    services.Notifications = std::make_shared<StoredNotifications>(shell, dataFolder);

    services.Advertisements = std::make_shared<HouseAdvertisements>(services.Preferences);
    services.Bidder = std::make_shared<HouseBidder>();
    services.Games = std::make_shared<LocalGamesService>(dataFolder / "games_service");
    // The three report writers share one folder, so their file names must not clash.
    services.Analytics = std::make_shared<FileAnalytics>(dataFolder / "reports");
    services.Attribution = std::make_shared<FileAttribution>(dataFolder / "reports");
    services.AppEvents = std::make_shared<FileAppEvents>(dataFolder / "reports");
    services.Web = std::make_shared<CurlWeb>();
}

} // namespace platform
