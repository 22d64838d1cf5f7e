#pragma once

#include <memory>

namespace platform {

class AdBidder;
class Advertisements;
class AnalyticsService;
class AppEventsService;
class AttributionService;
class Device;
class GamesService;
class Haptics;
class Links;
class Notifications;
class PreferenceStore;
class ShareSheet;
class Web;

/// The device and the outside services, as the application has set them up. A test may put a fake in place of any.
struct Services {
    std::shared_ptr<PreferenceStore> Preferences;
    std::shared_ptr<platform::Device> Device;
    std::shared_ptr<platform::Haptics> Haptics;
    std::shared_ptr<platform::Links> Links;
    std::shared_ptr<ShareSheet> Sharing;
    std::shared_ptr<platform::Notifications> Notifications;
    std::shared_ptr<platform::Advertisements> Advertisements;
    std::shared_ptr<AdBidder> Bidder;
    std::shared_ptr<GamesService> Games;
    std::shared_ptr<AnalyticsService> Analytics;
    std::shared_ptr<AttributionService> Attribution;
    std::shared_ptr<AppEventsService> AppEvents;
    std::shared_ptr<platform::Web> Web;
};

Services& Current();

} // namespace platform
