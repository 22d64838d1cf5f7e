/*
 * Gathers one session's counters, games and events in a single report, and posts it when the
 * session ends. Reports from the game pass through GetSession, which opens a session on demand and
 * refreshes its attribution. A pause or a quit leads to EndSession, which measures, posts if
 * analytics are allowed, and drops the session; a resume opens the next. The frame totals live in
 * the manager and outlast the sessions, while the pointer to the running game must not.
 */
#include "game/services/loomkit/reports/analytics_manager.h"

#include "game/services/loomkit/ads_manager.h"
#include "game/services/loomkit/reports/mmp_manager.h"
#include "game/services/loomkit/reports/request_manager.h"
#include "game/services/loomkit/vx_manager.h"
#include "platform/device.h"
#include "platform/services.h"

namespace game::Loomkit {
namespace {

/// Frames a second, or 0 for none.
int Rate(int frames, float seconds) {
    // 300 frames in 5 seconds give 60. The test on the seconds also keeps the division from a zero
    // divisor, as before the first advertisement.
    return frames > 0 && seconds > 0 ? RoundToInt(static_cast<float>(frames) / seconds) : 0;
}

int MillisecondsSince(float gameTime) {
    // A start at 10.0 read at 12.5 gives 2500; fractions of a millisecond are cut off.
    return static_cast<int>((Time::Now() - gameTime) * 1000);
}

std::string InCapitals(std::string text) {
    // The letter is taken as unsigned because toupper is undefined for negative values other than
    // EOF.
    std::ranges::transform(text, text.begin(), [](unsigned char letter) { return std::toupper(letter); });
    return text;
}

/// A random one, of version 4.
std::string NewGuid() {
    RandomStream& random = Random::Cosmetic();
    // Hyphens and the 4, which marks the version, stay as they are. An x becomes any hexadecimal
    // digit, and the y becomes 8, 9, a or b, the variant that the GUID standard asks for.
    std::string guid = "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx";
    for (char& digit : guid)
        if (digit == 'x' || digit == 'y')
            digit = "0123456789abcdef"[digit == 'x' ? random.Range(0, 16) : random.Range(8, 12)];
    return guid;
}

} // namespace

REGISTER_CLASS(AnalyticsManager);

void AnalyticsManager::Bind(Fields& fields) {
    FIELDS(fields, SHOW_DEBUG);
}

void AnalyticsManager::OnWake() {
    Hub().analyticsManager = this;
}

void AnalyticsManager::OnStart() {
    const platform::DeviceInfo& device = platform::Current().Device->Info();
    // These facts are read once and serve every later session. The advertising identifier is left
    // out here, since it may arrive later and depends on consent; EndSession reads it.
    _appData.device_key = RequestManager::GetDeviceKey();
    _appData.device_platform = RequestManager::GetDevicePlatform();
    _appData.device_model = device.Model;
    _appData.device_os_version = device.OperatingSystem;
    _appData.device_memory_size = device.Memory;
    _appData.device_processor_count = device.ProcessorCount;
    _appData.device_processor_frequency = device.ProcessorFrequency;
    _appData.device_processor_type = device.ProcessorType;
    _appData.game_key = RequestManager::GetGameKey();
    _appData.game_version = RequestManager::GetGameVersion();
    _appData.game_ab_testing = RequestManager::GetGameAbTesting();
    _appData.sdk_version = VxConfig::VERSION;
    GetSession();
    _onStart = true;
}

void AnalyticsManager::OnFrame() {
    // The first frame after a pause is as long as the pause was.
    if (_isPaused || std::exchange(_isFirstFrameAfterPause, false))
        return;
    const float delta = Time::UnscaledDelta();
    // The first ten frames go to the loading time alone, which stays fixed afterwards. Later
    // frames fall into exactly one of the other two totals, so their sum gives the overall rate.
    if (_timeNb < TIME_LOAD_NB) {
        _timeLoad += delta;
        ++_timeNb;
    } else if (Hub().adsManager->IsInterstitialOrRewardedVisible()) {
        _fpsAdsTime += delta;
        ++_fpsAdsNb;
    } else {
        _fpsNoAdsTime += delta;
        ++_fpsNoAdsNb;
    }
}

void AnalyticsManager::OnApplicationPause(bool isPaused) {
    // Before the start the device's part of the report is still blank, so a pause then must
    // neither open nor post a session.
    if (!_onStart)
        return;
    _isPaused = isPaused;
    // Set on the pause and again on the resume. OnFrame tests the pause first, so the mark isn't
    // used up until a frame runs after the resume.
    _isFirstFrameAfterPause = true;
    if (isPaused) {
        EndSession();
        pauseTime = Calendar::UtcNow();
    } else {
        GetSession();
    }
}

void AnalyticsManager::OnApplicationQuit() {
    BaseManager::OnApplicationQuit();
    EndSession();
}

void AnalyticsManager::OnGameStarted(int level) {
    SessionData& session = GetSession();
    // A game still running when the next one starts gets its play time here, keeps the status
    // "START" and stays counted in nb_start.
    if (_gameD)
        _gameD->playtime = MillisecondsSince(_gamePlaytime);
    _gamePlaytime = Time::Now();
    // Growing the list may move its games, so the pointer is taken afresh from the new element.
    _gameD = &session.games.emplace_back(GameData{.level = level});
    ++session.nb_start;
    LogSession();
}

void AnalyticsManager::OnGameFinished(bool isWin, float score) {
    // Without a running game the call is ignored. That covers a second finish, and a game whose
    // session ended with a pause.
    if (!_gameD)
        return;
    SessionData& session = GetSession();
    GameData& game = *std::exchange(_gameD, nullptr);
    game.score = score;
    game.playtime = MillisecondsSince(_gamePlaytime);
    game.status = isWin ? "WIN" : "LOSE";
    // The game moves from one counter to another: two starts and one win leave nb_start at 1 and
    // nb_win at 1.
    --session.nb_start;
    ++(isWin ? session.nb_win : session.nb_lose);
    LogSession();
}

void AnalyticsManager::AddEvent(const std::string& name, int count) {
    GetSession().events[name] += count;
    LogSession();
}

void AnalyticsManager::AddCustomEvent(int id, int count) {
    if (id >= 0 && id <= LastCustomEvent)
        AddEvent(fmt::format("custom_event_{}", id), count);
    else
        Log::Error("[Analytics Manager] The custom event ID  you are trying to send is out of bounds. Please have it "
                   "between 0 and 63 included");
}

SessionData& AnalyticsManager::GetSession() {
    if (!_appData.session)
        StartSession();
    AttributionData& attribution = _appData.session->attribution;
    // Copied on each call, so that attribution data arriving during a session still reaches its
    // report. Without consent for advertising the identifier is removed from this copy only, and
    // can return once consent is given.
    attribution = Hub().mmpManager->attributionManager->attributionData;
    if (!Hub().dataManager->GetGdprAds())
        attribution.advertising_id.reset();
    return *_appData.session;
}

void AnalyticsManager::StartSession() {
    const platform::ProductInfo& product = platform::Current().Device->Product();
    _sessionPlaytime = Time::Now();
    // Assigning a whole new value puts the counters, events and games back to their defaults.
    _appData.session = {.key = NewGuid(),
                        .bundleID = product.Identifier,
                        .mmp = Config().MmpAttribution ? InCapitals(Config().AttributionName) : "",
                        .mediation = InCapitals(Config().MediationName),
                        .installerName = product.Installer,
                        .subplatform = Config().StoreName};
    LogSession();
}

void AnalyticsManager::EndSession() {
    if (!_appData.session)
        return;
    _appData.device_advertising_id = RequestManager::GetAdvertisingId();
    // GetSession is called once more to bring attribution and consent up to date before the report
    // is written. Measuring happens even if analytics are refused; only the post depends on that.
    Measure(GetSession());
    if (Hub().dataManager->GetGdprAnalytics()) {
        RequestManager& requests = *Hub().requestManager;
        requests.SendPost(requests.GetUrlEmpty("analytics/session"), Bound(_appData).ToJson());
    }
    LogSession();
    // The log needs a session, so it comes before the reset. The running game lies inside the
    // session's list, and its pointer has to go with it.
    _appData.session.reset();
    _gameD = nullptr;
}

void AnalyticsManager::Measure(SessionData& session) const {
    const AdsManager& ads = *Hub().adsManager;
    session.is_first = Hub().IsFirstTimeAppLaunched();
    session.is_consent_flow_shown = ads.isConsentFlowShown;
    session.consent_flow_status = ads.consentFlowStatus;
    session.app_tracking_status = ads.GetAppTrackingStatus();

    session.playtime = MillisecondsSince(_sessionPlaytime);
    session.time_load = RoundToInt(_timeLoad);
    session.time_no_ads = RoundToInt(_fpsNoAdsTime);
    session.time_ads = RoundToInt(_fpsAdsTime);
    session.fps = Rate(_fpsNoAdsNb + _fpsAdsNb, _fpsNoAdsTime + _fpsAdsTime);
    session.fps_no_ads = Rate(_fpsNoAdsNb, _fpsNoAdsTime);
    session.fps_ads = Rate(_fpsAdsNb, _fpsAdsTime);
    // A last game with no play time yet is taken as still running, and is measured up to now.
    if (!session.games.empty() && session.games.back().playtime == 0)
        session.games.back().playtime = MillisecondsSince(_gamePlaytime);
}

void AnalyticsManager::LogSession() {
    if (SHOW_DEBUG)
        Log::Info("DebugSession {0}", Bound(*_appData.session).ToJson());
}

} // namespace game::Loomkit
