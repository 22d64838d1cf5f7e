/*
 * Registers the kit's settings with the engine's field binding, and fetches the device's unique id
 * from the platform layer, not from the settings.
 */
#include "game/services/loomkit/vx_config.h"

#include "platform/device.h"
#include "platform/services.h"

namespace game::Loomkit {

REGISTER_CLASS(VxConfig);

void VxConfig::Bind(Fields& fields) {
    // A setting missing from these lists would keep the default of its declaration whatever the
    // asset holds, so a new field has to be added here too.
    FIELDS(fields, gameVxId, ABVersion, ABForcedSample, ABSamples, ABDebugLog, activeLogs);
    FIELDS(fields, UseBanners, UseBannersInEditor, TransparentBannerBackground, InterstitialInterval,
           rewardedResetDelay);
    FIELDS(fields, Name, AppEventsAppId, AppEventsClientToken, appleId, MmpAttribution, MediationName, AttributionName,
           StoreName);
    FIELDS(fields, AdNetworkAndroidAppId, AdNetworkIosAppId, IosInterstitial, IosRewarded, IosBanner,
           AndroidInterstitial, AndroidRewarded, AndroidBanner);
    FIELDS(fields, BidderIosAppID, BidderIosInterstitial, BidderIosRewarded, BidderIosBanner, BidderAndroidAppID,
           BidderAndroidInterstitial, BidderAndroidRewarded, BidderAndroidBanner);
}

const std::string& VxConfig::deviceKey() const {
    return platform::Current().Device->Info().UniqueId;
}

} // namespace game::Loomkit
