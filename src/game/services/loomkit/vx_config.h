#pragma once

#include "game/foundation/prelude.h"

namespace game::Loomkit {

/// The bits of `VxConfig::activeLogs`.
enum class VxLogCategories { Resources = 1, Requests = 2, Mediation = 4 };

/// The kit's configuration. An empty id or key leaves its service or unit unused.
class VxConfig final : public Settings {
public:
    static constexpr std::string_view VERSION = "2.2.1";

    /// The one that the game ships with.
    static Asset<VxConfig> Create() { return Asset<VxConfig>("VxConfigData"); }
    static void LogWarning(std::string_view text) { Log::Warning("[Loomkit][CONFIG]{0}", text); }

    void Bind(Fields& fields) override;

    bool Logs(VxLogCategories category) const { return (activeLogs & static_cast<int>(category)) != 0; }
    const std::string& deviceKey() const;

    std::string gameVxId; ///< The game's key at the games server.

    unsigned ABVersion = 1;
    std::string ABForcedSample; ///< Takes the place of the drawn sample in a debug build.
    std::vector<std::string> ABSamples;
    bool ABDebugLog = false;

    bool UseBanners = true;
    bool UseBannersInEditor = true;
    bool TransparentBannerBackground = false;
    float InterstitialInterval = 20; ///< Unscaled seconds.
    bool rewardedResetDelay = false; ///< A rewarded video starts that interval afresh.
    int activeLogs = 0;

    std::string Name;
    std::string AppEventsAppId;
    std::string AppEventsClientToken;
    std::string appleId;
    bool MmpAttribution = true;

    // What reports call the outside services and the store.
    std::string MediationName;
    std::string AttributionName;
    std::string StoreName;

    std::string AdNetworkAndroidAppId;
    std::string AdNetworkIosAppId;
    std::string IosInterstitial;
    std::string IosRewarded;
    std::string IosBanner;
    std::string AndroidInterstitial;
    std::string AndroidRewarded;
    std::string AndroidBanner;

    std::string BidderIosAppID;
    std::string BidderIosInterstitial;
    std::string BidderIosRewarded;
    std::string BidderIosBanner;
    std::string BidderAndroidAppID;
    std::string BidderAndroidInterstitial;
    std::string BidderAndroidRewarded;
    std::string BidderAndroidBanner;
};

} // namespace game::Loomkit
