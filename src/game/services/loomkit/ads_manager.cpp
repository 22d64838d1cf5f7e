/*
 * Starts the ad mediation service, keeps interstitials and rewarded videos loaded, and passes
 * their events on to game time, analytics and saved data. OnWake starts the service, and its
 * initialized event leads to InitAds, which sets up the configured formats. A full-screen format
 * then goes round in a loop of load, show, hide and load again, with a failed load retried after a
 * pause. The caller's callback waits in aRewarded or aInterstitial until the ad ends. Paid
 * impressions go into the session's lists and, through a pool of small amounts, to the analytics
 * service.
 */
#include "game/services/loomkit/ads_manager.h"

#include "engine/ui/image.h"
#include "game/foundation/time_manager.h"
#include "game/services/loomkit/reports/analytics_manager.h"
#include "game/services/loomkit/reports/analytics_service.h"
#include "game/services/loomkit/reports/mmp_manager.h"
#include "game/services/loomkit/vx_manager.h"
#include "platform/links.h"
#include "platform/services.h"

namespace game::Loomkit {
namespace {

using platform::AdFormat;

constexpr float RetrySeconds = 2;
constexpr double SmallestReportedRevenue = 0.0001; ///< US dollars.
constexpr int BidWidth = 320;
constexpr int BannerBidHeight = 50;
constexpr int VideoBidHeight = 480;

platform::Advertisements& Mediation() {
    return *platform::Current().Advertisements;
}

const std::string& GetInterstitialKey() {
    return Config().AndroidInterstitial;
}

const std::string& GetRewardedKey() {
    return Config().AndroidRewarded;
}

const std::string& GetBannerKey() {
    return Config().AndroidBanner;
}

// The override wins unless it is NoOverride: a configured true gives false under False, and stays
// true under NoOverride.
bool Overridden(bool configured, BooleanOverride by) {
    return by == BooleanOverride::NoOverride ? configured : by == BooleanOverride::True;
}

Color BannerBacking(bool isTransparent) {
    return isTransparent ? Color::Clear : Color::White;
}

/// A task and not a tween, because leaving a level kills every tween.
Routine After(float seconds, Action<> call) {
    // This wait is in game time, so while that is stopped neither a retry nor a delayed
    // interstitial comes due.
    co_await Seconds(seconds);
    call();
}

} // namespace

REGISTER_CLASS(AdsManager);

bool AdsManager::HasUnits() {
    return !GetInterstitialKey().empty() || !GetRewardedKey().empty() || !GetBannerKey().empty();
}

void AdsManager::Bind(Fields& fields) {
    FIELDS(fields, DATA_PRIVACY_URL, iInterstitial, iBanner);
}

void AdsManager::OnWake() {
    Hub().adsManager = this;
    iBanner->Object().SetActive(false);
    iInterstitial->Object().SetActive(false);
    // Returning here means InitAds never runs and the enable flags stay false, so ShowRewarded
    // answers false and ShowInterstitial calls back at once.
    if (!HasUnits())
        return VxConfig::LogWarning("[Ads] not init");

    // The companion is started before the mediation service because the first loads ask it for a
    // bid.
    if (!Config().BidderAndroidAppID.empty())
        platform::Current().Bidder->Initialize(Config().BidderAndroidAppID, true);
    // Subscribed before Initialize, so that the event is caught however soon it comes.
    Mediation().Initialized.Add(this, &AdsManager::OnSdkInitializedEvent);
    Mediation().Initialize(Config().deviceKey(), Config().Logs(VxLogCategories::Mediation));
}

void AdsManager::OnFrame() {
    // Unscaled, so the interval also runs down while game time is stopped. It can end slightly
    // below zero, which is why IsInterstitial tests for zero or less.
    if (_delayInterstitial > 0)
        _delayInterstitial -= Time::UnscaledDelta();
}

void AdsManager::OnSdkInitializedEvent(const platform::MediationConfiguration& configuration) {
    // Kept before anything loads, because revenue reports take the country code from it.
    _sdkConfiguration = configuration;
    Hub().mmpManager->Init();
    InitAds();
}

void AdsManager::InitAds() {
    // The saved pool has to be read before any impression is reported: ReportRevenue writes the
    // whole pool back, and an empty one would wipe out the sums of earlier launches.
    _tooSmallRevenues = Hub().dataManager->GetQuarnelRevenue();
    if (Config().UseBanners)
        InitializeBannerAds();
    InitializeInterstitialAds();
    InitializeRewardedAds();
}

void AdsManager::InitializeBannerAds() {
    iBanner->SetColor(BannerBacking(Config().TransparentBannerBackground));
    if (GetBannerKey().empty())
        return;
    // Has to be set before the HideBanner call below, which does nothing while the banner is
    // disabled.
    _isEnableBanner = true;

    platform::AdNotices& notices = Mediation().Notices(AdFormat::Banner);
    notices.Clicked.Add(Hub().analyticsManager, &AnalyticsManager::BannerClick);
    notices.Loaded.Add(Hub().analyticsManager, &AnalyticsManager::BannerShow);
    notices.Loaded.Add(this, &AdsManager::ShowBannerBacking);
    ReportImpressions(AdFormat::Banner, &SessionData::ads_banner);

    Bid({AdFormat::Banner, Config().BidderAndroidBanner, BidWidth, BannerBidHeight}, GetBannerKey(),
        {this, [] { Mediation().CreateBanner(GetBannerKey(), "MY_BANNER_PLACEMENT"); }});
    // Asks for a visible banner straight away. The backing follows only when the Loaded notice
    // comes and ShowBannerBacking finds the banner ready.
    HideBanner(false);
}

void AdsManager::InitializeInterstitialAds() {
    if (GetInterstitialKey().empty())
        return;
    _isEnableInterstitial = true;
    // The first interstitial also has to wait a full interval, counted from this setup.
    _delayInterstitial = GetInterstitialDelay();

    platform::AdNotices& notices = Mediation().Notices(AdFormat::Interstitial);
    notices.LoadFailed.Add(this, [this] { StartTask(After(RetrySeconds, {this, &AdsManager::LoadInterstitial})); });
    // A display that fails still releases its caller and takes the backing image away, or both would wait for good.
    notices.DisplayFailed.Add(this, &AdsManager::EndInterstitial);
    notices.Displayed.Add(this, &AdsManager::OnInterstitialDisplayed);
    notices.Clicked.Add(Hub().analyticsManager, &AnalyticsManager::InterstitialClick);
    notices.Hidden.Add(this, &AdsManager::OnInterstitialHidden);
    ReportImpressions(AdFormat::Interstitial, &SessionData::ads_interstitial);
    LoadInterstitial();
}

void AdsManager::InitializeRewardedAds() {
    if (GetRewardedKey().empty())
        return;
    _isEnableRewarded = true;

    platform::AdNotices& notices = Mediation().Notices(AdFormat::Rewarded);
    notices.LoadFailed.Add(this, [this] { StartTask(After(RetrySeconds, {this, &AdsManager::LoadRewardedAd})); });
    // A display that fails ends the request unrewarded: the game waits for that answer to give its buttons back.
    notices.DisplayFailed.Add(this, [this] { EndRewarded(false); });
    notices.Displayed.Add(this, &AdsManager::OnRewardedDisplayed);
    notices.Clicked.Add(Hub().analyticsManager, &AnalyticsManager::RewardedClick);
    // Only noted here. The caller gets its answer when the video is hidden, once game time has
    // been let go.
    notices.RewardReceived.Add(this, [this] { _finishRewarded = true; });
    notices.Hidden.Add(this, &AdsManager::OnRewardedHidden);
    ReportImpressions(AdFormat::Rewarded, &SessionData::ads_rewarded);
    LoadRewardedAd();
}

void AdsManager::LoadInterstitial() {
    LoadFullScreen({AdFormat::Interstitial, Config().BidderAndroidInterstitial, BidWidth, VideoBidHeight},
                   GetInterstitialKey(), isInterstitialFirstLoad);
}

void AdsManager::LoadRewardedAd() {
    LoadFullScreen({AdFormat::Rewarded, Config().BidderAndroidRewarded, BidWidth, VideoBidHeight}, GetRewardedKey(),
                   isRewardedFirstLoad);
}

void AdsManager::LoadFullScreen(const platform::BidRequest& bid, const std::string& unit, bool& isFirstLoad) {
    // The unit is captured by value, because the bid may be answered after this method has
    // returned.
    const Action<> load(this, [format = bid.Format, unit] { Mediation().Load(format, unit); });
    // `isFirstLoad` refers to the member flag of the format and is cleared before the bid is
    // answered. Only the first load of a format in a process asks for a bid; reloads and retries
    // go straight to the mediation service.
    if (std::exchange(isFirstLoad, false))
        Bid(bid, unit, load);
    else
        load();
}

/// Hands the companion's answer to the mediation service's `unit`, and goes on. Without a companion it goes on at once.
void AdsManager::Bid(const platform::BidRequest& request, const std::string& unit, Action<> then) {
    if (request.UnitId.empty())
        return then();
    // A failed bid is passed on too, under another parameter name, and `then` runs either way, so
    // a missing bid does not keep the ad from loading.
    const auto passOn = [unit, then](const platform::BidAnswer& answer) {
        Mediation().SetExtraParameter(unit, answer.IsOk ? "companion_ad_response" : "companion_ad_error", answer.Text);
        then();
    };
    platform::Current().Bidder->RequestBid(request, {this, passOn});
}

bool AdsManager::ShowRewarded(Action<bool> callback) {
    if (!IsRewardedAdReady()) {
        callback(false);
        return false;
    }
    // Stored before Show, because the notices that end the video take the callback from this
    // member.
    aRewarded = std::move(callback);
    // Clears what an earlier video left behind, or closing this one early would still count as
    // earned.
    _finishRewarded = false;
    Mediation().Show(AdFormat::Rewarded);
    return true;
}

bool AdsManager::IsRewardedAdReady() const {
    return _isEnableRewarded && Mediation().IsReady(AdFormat::Rewarded);
}

void AdsManager::OnRewardedDisplayed() {
    _rewardedVisible = true;
    TimeScaleOff();
    Hub().analyticsManager->RewardedShow();
    Hub().dataManager->IncrementRewardedsNb();
}

// The visible flag and the time hold are cleared before the callback runs, so the game gets its
// answer in a state where no video is on screen.
void AdsManager::OnRewardedHidden() {
    _rewardedVisible = false;
    TimeScaleOn();
    EndRewarded(_finishRewarded);
    // When this is switched on, a rewarded video restarts the interstitial interval, so that an
    // interstitial does not follow closely on it.
    if (Overridden(Config().rewardedResetDelay, rewardedResetDelayOverride))
        _delayInterstitial = GetInterstitialDelay();
}

// Reached when a video is hidden and when its display fails. The next video starts loading before
// the caller is answered.
void AdsManager::EndRewarded(bool isEarned) {
    LoadRewardedAd();
    // The member is emptied before the call, so a callback that starts another video can store a
    // new one here without losing it.
    std::exchange(aRewarded, nullptr)(isEarned);
}

bool AdsManager::ShowInterstitial(Action<> callback, float delay, bool force) {
    if (!IsInterstitial(force)) {
        // A refused request opens the way for later ones. The flag starts false, so the first call
        // in a process ends here even with `force` and a loaded ad, and the next one can show.
        _canDisplayInterstitial = true;
        callback();
        return false;
    }
    // A delay of 0.5 puts up the image and waits half a second, 0 puts it up and shows the ad at
    // once, and -1 shows the ad at once without it.
    if (delay >= 0)
        iInterstitial->Object().SetActive(true);
    aInterstitial = std::move(callback);

    const Action<> show(this, [] { Mediation().Show(AdFormat::Interstitial); });
    if (delay > 0)
        StartTask(After(delay, show));
    else
        show();
    return true;
}

bool AdsManager::IsInterstitial(bool ignoreDelay) const {
    // `ignoreDelay` lifts the interval and nothing else: the format must still be configured, an
    // ad must be loaded, and an earlier request must have set the flag.
    return _canDisplayInterstitial && _isEnableInterstitial && (_delayInterstitial <= 0 || ignoreDelay) &&
           Mediation().IsReady(AdFormat::Interstitial);
}

float AdsManager::GetInterstitialDelay() const {
    // Zero counts as an override and removes the interval; the default of -1 leaves the configured
    // one in force.
    return delayInterstitialOverride >= 0 ? delayInterstitialOverride : Config().InterstitialInterval;
}

void AdsManager::OnInterstitialDisplayed() {
    _interstitialVisible = true;
    TimeScaleOff();
    Hub().analyticsManager->InterstitialShow();
    Hub().dataManager->IncrementInterstitialsNb();
}

void AdsManager::OnInterstitialHidden() {
    _interstitialVisible = false;
    TimeScaleOn();
    EndInterstitial();
    // The interval counts from the closing of the ad, not from its display.
    _delayInterstitial = GetInterstitialDelay();
}

// A failed display comes straight here. OnInterstitialDisplayed has not stopped the time in that
// case, so there is nothing to resume, and the interval is not restarted.
void AdsManager::EndInterstitial() {
    LoadInterstitial();
    iInterstitial->Object().SetActive(false);
    // Emptied before the call, so that a callback asking for another interstitial does not have
    // its own callback wiped.
    std::exchange(aInterstitial, nullptr)();
}

void AdsManager::HideBanner(bool hide) {
    if (!_isEnableBanner) {
        if (!std::exchange(_isBannerMissingLogged, true))
            VxConfig::LogWarning("[Ads] not init");
        return;
    }
    // Remembered even if no banner has loaded yet, because ShowBannerBacking reads it again when
    // one does.
    _bannerHide = hide;
    Mediation().SetBannerVisible(!_bannerHide);
    ShowBannerBacking();
}

// Only a banner that has loaded is shown: a backing of its own would cover the bottom of the screen for nothing.
void AdsManager::ShowBannerBacking() {
    iBanner->Object().SetActive(!_bannerHide && Mediation().IsReady(AdFormat::Banner));
}

void AdsManager::SetBannerTransparency() {
    iBanner->SetColor(BannerBacking(Overridden(Config().TransparentBannerBackground, _bannerTransparencyOverride)));
}

void AdsManager::SetBannerTransparencyOverride(BooleanOverride value) {
    _bannerTransparencyOverride = value;
    SetBannerTransparency();
}

void AdsManager::TimeScaleOff() {
    _onDisplayTimeScale = Time::Scale();
    // TimeScaleOn releases this same hold by name, so the two have to stay paired.
    TimeManager::StopTime(TimeHold::Video, 0);
}

void AdsManager::TimeScaleOn() const {
    TimeManager::StartTime(TimeHold::Video, 0);
}

void AdsManager::DisplayGDPR() const {
    if (_sdkConfiguration.IsGdprRegion)
        Mediation().ShowConsentScreen();
    else
        platform::Current().Links->Open(DATA_PRIVACY_URL);
}

AdData AdsManager::OnAdRevenuePaidEvent(const platform::AdImpression& impression) const {
    return {.revenue = static_cast<float>(impression.Revenue),
            .country_code = _sdkConfiguration.CountryCode,
            .network_name = impression.NetworkName,
            .ad_unit_id = impression.UnitId,
            .network_placement = impression.NetworkPlacement,
            .placement = impression.Placement,
            .creative_id = impression.CreativeId};
}

// `list` names the session list that belongs to the format. The session is looked up at each
// impression, so the entry goes to the one current at that moment.
void AdsManager::ReportImpressions(AdFormat format, std::vector<AdData> SessionData::* list) {
    Mediation().Notices(format).RevenuePaid.Add(this, [this, list](const platform::AdImpression& impression) {
        (Hub().analyticsManager->GetSession().*list).push_back(OnAdRevenuePaidEvent(impression));
        ReportRevenue(impression);
    });
}

/// Revenues too small for the analytics service add up, across launches too, until they are large enough.
void AdsManager::ReportRevenue(const platform::AdImpression& impression) {
    // Amounts are summed separately for each format, network and country.
    const std::string key = impression.Format + impression.NetworkName + _sdkConfiguration.CountryCode;
    const double value = impression.Revenue + _tooSmallRevenues.ValueOr(key);
    // With 0.00006 in the pool, an impression of 0.00005 makes 0.00011, which is reported whole
    // and leaves the pool. With nothing in the pool, the same 0.00005 would only be kept.
    if (value >= SmallestReportedRevenue) {
        _tooSmallRevenues.Remove(key);
        LogServiceEvent("ad_impression", {{"ad_platform", Config().MediationName},
                                          {"ad_source", impression.NetworkName},
                                          {"ad_unit_name", impression.UnitId},
                                          {"ad_format", impression.Format},
                                          {"value", value},
                                          {"currency", "USD"}});
    } else {
        _tooSmallRevenues[key] = value;
    }
    // Stored after both branches: a kept amount has to last, and a reported one has to vanish from
    // the saved pool or it would count again after the next launch.
    Hub().dataManager->SetQuarnelRevenue(_tooSmallRevenues);
}

} // namespace game::Loomkit
