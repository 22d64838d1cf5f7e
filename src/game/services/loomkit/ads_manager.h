#pragma once

#include "game/services/loomkit/reports/session_report.h"
#include "game/services/loomkit/vx_data_manager.h"
#include "platform/advertisements.h"

namespace engine {
class Image;
}

namespace game::Loomkit {

enum class BooleanOverride { NoOverride, True, False };

/// Drives the mediation service. It keeps one advertisement of each configured format loaded, stops game time while
/// one fills the screen, and reports what is shown, clicked and paid for.
class AdsManager final : public BaseManager {
public:
    /// Without any, the mediation service is never started.
    static bool HasUnits();

    void Bind(Fields& fields) override;

    /// `callback` hears once whether the reward was earned. With no video ready it does so at once, and this is false.
    bool ShowRewarded(Action<bool> callback);
    bool IsRewardedAdReady() const;
    bool IsRewardBasedVideo() const { return IsRewardedAdReady(); }

    /// `callback` runs when it has closed, or at once if none can be shown, as is so for the first of a process.
    /// `delay` is game time; a negative one leaves out the backing image. `force` ignores the interval.
    bool ShowInterstitial(Action<> callback = nullptr, float delay = 0, bool force = false);
    bool IsInterstitial(bool ignoreDelay = false) const;
    float GetInterstitialDelay() const;
    /// Unscaled seconds until the next one may be shown.
    float delayInterstitial() const { return _delayInterstitial; }

    void HideBanner(bool hide);
    bool bannerHide() const { return _bannerHide; }
    void SetBannerTransparency();
    BooleanOverride bannerTransparencyOverride() const { return _bannerTransparencyOverride; }
    void SetBannerTransparencyOverride(BooleanOverride value);

    bool rewardedVisible() const { return _rewardedVisible; }
    bool interstitialVisible() const { return _interstitialVisible; }
    bool IsInterstitialOrRewardedVisible() const { return _rewardedVisible || _interstitialVisible; }

    /// Opens the service's consent screen where the law asks for one, and elsewhere the privacy policy.
    void DisplayGDPR() const;
    /// Only iOS has one.
    std::string GetAppTrackingStatus() const { return ""; }
    AdData OnAdRevenuePaidEvent(const platform::AdImpression& impression) const;

    /// While it is on screen the video holds the game's time, as a window does.
    void TimeScaleOff();
    void TimeScaleOn() const;

    std::string DATA_PRIVACY_URL;
    bool isConsentFlowShown = false;
    int consentFlowStatus = 0;
    float delayInterstitialOverride = -1; ///< From 0 up, it takes the place of the configured interval.
    BooleanOverride rewardedResetDelayOverride = BooleanOverride::NoOverride;

private:
    void OnWake() override;
    void OnFrame() override;

    void OnSdkInitializedEvent(const platform::MediationConfiguration& configuration);
    void InitAds();
    void InitializeBannerAds();
    void ShowBannerBacking();
    void InitializeInterstitialAds();
    void InitializeRewardedAds();

    void LoadInterstitial();
    void LoadRewardedAd();
    void LoadFullScreen(const platform::BidRequest& bid, const std::string& unit, bool& isFirstLoad);
    void Bid(const platform::BidRequest& request, const std::string& unit, Action<> then);

    void OnInterstitialDisplayed();
    void OnInterstitialHidden();
    void EndInterstitial();
    void OnRewardedDisplayed();
    void OnRewardedHidden();
    void EndRewarded(bool isEarned);
    void ReportImpressions(platform::AdFormat format, std::vector<AdData> SessionData::* list);
    void ReportRevenue(const platform::AdImpression& impression);

    Ref<Image> iInterstitial;
    Ref<Image> iBanner;

    Action<bool> aRewarded;
    Action<> aInterstitial;
    bool _finishRewarded = false;
    bool _rewardedVisible = false;
    bool _interstitialVisible = false;
    float _onDisplayTimeScale = 1;

    bool _isEnableRewarded = false;
    bool _isEnableInterstitial = false;
    bool _isEnableBanner = false;
    bool _bannerHide = true;             ///< As last asked, whether or not the banner has loaded yet.
    bool _isBannerMissingLogged = false; ///< Windows hide the banner each time they open: it is said once.
    bool isInterstitialFirstLoad = true;
    bool isRewardedFirstLoad = true;
    bool _canDisplayInterstitial = false;
    float _delayInterstitial = 0;
    BooleanOverride _bannerTransparencyOverride = BooleanOverride::NoOverride;

    platform::MediationConfiguration _sdkConfiguration;
    RevenuePool _tooSmallRevenues;
};

} // namespace game::Loomkit
