/*
 * Exercises the kit behind the Hub: session reports, milestones, consent, web requests, sample
 * groups, the settings panel and languages. Most tests replace the web, the phone, attribution and
 * mediation with fakes and read what those received, while the desktop tests use the real
 * services, down to a local HTTP server. Config values and device facts have to be set before
 * Start. A relaunch in the middle of a test shows what was stored and what lived only in memory.
 */
#include "engine/render/sprite.h"
#include "game/services/loomkit/ab_testing_manager.h"
#include "game/services/loomkit/panels/gdpr_manager.h"
#include "game/services/loomkit/panels/i18n_manager.h"
#include "game/services/loomkit/panels/setting_manager.h"
#include "game/services/loomkit/reports/analytics_manager.h"
#include "game/services/loomkit/reports/request_manager.h"
#include "game/services/loomkit/vx_data_manager.h"
#include "game/services/plugins_manager.h"
#include "platform/preference_store.h"
#include "support/game/services_test.h"
#include "support/loopback_server.h"

namespace game::Loomkit {
namespace {

using namespace testing;
using platform::SystemLanguage;

// Joins the keys in the order of the map, so a single comparison checks names, completeness and
// order.
std::string KeysOf(const Node& map) {
    std::string keys;
    for (const Node& entry : map.Entries())
        keys += (keys.empty() ? "" : " ") + entry.Key();
    return keys;
}

class Kit : public ServicesTest {
protected:
    /// Goes to the background for half a minute.
    void Pause() {
        // Both switches happen without a frame between them; the one long step afterwards stands
        // for the time away.
        TheEngine().SetPaused(true);
        TheEngine().SetPaused(false);
        TheEngine().Step(30);
    }
    Node LastReport() const { return ParseJson(Web->Bodies.at(Web->Bodies.size() - 1), "report"); }

    // A complete game with a score of 0.
    static void Play(int level, bool isWin) {
        Hub().OnGameStarted(level);
        Hub().OnGameFinished(isWin, 0);
    }
};

using KitOnDesktop = GameTest;

TEST_F(KitOnDesktop, TheReportAtQuitReachesARealServer) {
    platform::LoopbackServer server("HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n");
    // The config is filled before the data starts; the address can be replaced only afterwards,
    // once a request manager exists.
    VxConfig::Create()->gameVxId = "secret-key";
    VxConfig::Create()->activeLogs = static_cast<int>(VxLogCategories::Requests);
    StartData();
    Hub().requestManager->URL_PROD = server.Url;
    Step();
    // The finished game must appear as a win and no longer as a start, hence nb_start 0 beside
    // nb_win 1 further down.
    Hub().OnGameStarted(3);
    Run(2);
    Hub().OnGameFinished(true, 0);
    // Quitting sends the report, and the engine must not stop before the request is out.
    StopEngine();

    const std::string request = server.Request();
    EXPECT_THAT(request, StartsWith("POST /6/analytics/session HTTP/1.1\r\n"));
    ASSERT_THAT(request, HasSubstr("\r\nContent-Type: application/json\r\n"));
    // The cut starts at the blank line that ends the headers; JSON allows the leading line breaks
    // as white space.
    const Node report = ParseJson(request.substr(request.find("\r\n\r\n")), "report");
    EXPECT_EQ(KeysOf(report), "device_key device_platform device_advertising_id device_model device_os_version "
                              "device_memory_size device_processor_count device_processor_frequency "
                              "device_processor_type game_key game_version game_ab_testing sdk_version session");
    EXPECT_EQ(
        KeysOf(report.At("session")),
        "key is_first is_consent_flow_shown consent_flow_status nb_start nb_win nb_lose playtime time_load time_no_ads "
        "time_ads fps fps_no_ads fps_ads app_tracking_status push_notif_status attribution bundleID mmp mediation "
        "installerName subplatform events games ads_interstitial ads_rewarded ads_banner ads_inapp");
    for (const char* part :
         {R"("device_platform":2,)", R"("game_key":"secret-key")", R"("sdk_version":"2.2.1")", R"("is_first":true)",
          R"("nb_start":0,"nb_win":1,"nb_lose":0)",
          R"("time_no_ads":2,"time_ads":0,"fps":60,"fps_no_ads":60,"fps_ads":0)",
          R"("app_tracking_status":"","push_notif_status":null)", R"("mediation":"HOUSE")", R"("status":"WIN")"})
        EXPECT_THAT(request, HasSubstr(part));
    EXPECT_THAT(report.At("session").At("key").Text(), MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));
    // Playtime is in milliseconds: the two seconds run above, give or take about one frame.
    EXPECT_NEAR(report.At("session").At("games").Items().at(0).At("playtime").Number(), 2000, 20);
    // Request logging is switched on, so the key would show here if it were logged along with the
    // request.
    EXPECT_THAT(Logged(), Not(HasSubstr("secret-key")));
}

TEST_F(Kit, APauseEndsTheSessionAndItsLengthIsInNoSum) {
    Attribution->Link = {{"campaign_id", "7"}, {"is_first_session", "TRUE"}};
    Start();
    Hub().OnGameStarted(1);
    // A start while another game is open adds nothing: the report has one game, at level 1.
    Hub().OnGameStarted(2);
    // The two valid calls add up to 2 + 2 = 4 under one name; 64 and -1 lie outside the range and
    // leave an error.
    for (const int id : {3, 3, 64, -1})
        Hub().analyticsManager->AddCustomEvent(id, 2);
    EXPECT_THAT(TakeErrors(), HasSubstr("out of bounds"));
    Run(2);
    Pause();
    const Node first = LastReport().At("session");
    EXPECT_EQ(first.At("nb_start").Integer(), 1);
    EXPECT_THAT(ToJson(first.At("games")),
                MatchesRegex(R"(..\"level\":1,\"score\":0(\.0)?,\"status\":\"START\",\"playtime\":(19|20)..\}.)"));
    EXPECT_EQ(ToJson(first.At("events")), R"({"banner_show":1,"custom_event_3":4})");
    // Names the link does not give are sent as null, and the text TRUE becomes a JSON boolean.
    EXPECT_THAT(ToJson(first.At("attribution")),
                AllOf(HasSubstr(R"("campaign_id":"7","campaign_name":null)"), HasSubstr(R"("is_first_session":true)")));

    Hub().OnGameFinished(true, 0);
    // The advertisement is displayed and not closed, so the second that follows counts as time
    // with ads.
    Mediation->Notices(platform::AdFormat::Rewarded).Displayed.Raise();
    Run(1);
    Pause();
    Pause();
    const Node last = LastReport().At("session");
    EXPECT_NE(last.At("key").Text(), first.At("key").Text());
    // The times run on over sessions, 2 seconds without ads from the first and 1 with an ad, while
    // events and games begin empty. None of the half minutes in the background is included.
    EXPECT_THAT(ToJson(last), AllOf(HasSubstr(R"("time_no_ads":2,"time_ads":1,"fps":60,"fps_no_ads":60,"fps_ads":60)"),
                                    HasSubstr(R"("events":{},"games":[])")));
}

TEST_F(Kit, MilestonesAreSentOnceForTheInstallation) {
    Start();
    // Three games finish at level 10 or above, but the milestone goes out once to each service.
    Play(10, false);
    Play(10, true);
    Play(11, true);
    EXPECT_THAT(Attribution->Events, ElementsAre("10_level_reached"));
    EXPECT_THAT(Reports->Events,
                ElementsAre("vx_level_finished", "vx_10_level_reached", "vx_level_finished", "vx_level_finished"));
    // The mark is kept in the preferences, which is what holds the event back in later launches.
    EXPECT_EQ(platform::Current().Preferences->GetInt("MMP_EVENT_10_level_reached1"), 1);

    // Starting from 18, the next three launches are numbers 19, 20 and 21, one on either side of
    // the milestone.
    Hub().dataManager->SetPlayerLaunchCount(18);
    for (const int launch : {19, 20, 21}) {
        Relaunch();
        // A service answers only once the hub has had its first frame.
        Mediation->IsSlow = true;
        Start();
        Mediation->Release();
        Step();
        Play(10, true);
        // The comparison serves as the element count: one event at launch 20 and an empty list
        // otherwise. Level 10 is won again each time and adds nothing.
        EXPECT_EQ(Attribution->Events, std::vector<std::string>(launch == 20, "20_game_launch"));
    }
}

TEST_F(KitOnDesktop, TheMediationNoticeComesAfterTheHubsFirstFrame) {
    // The stored count makes the coming launch the twentieth.
    ADataManager::SetInt("Vx_PLAYER_LAUNCH_COUNT", 19);
    StartData();
    Step(3);
    EXPECT_THAT(ReadFile(DataFolder() / "reports/attribution.jsonl"), HasSubstr("20_game_launch"));
}

TEST_F(Kit, ASecondHubLeavesTheFirstAlone) {
    Start();
    const auto data = Hub().dataManager;
    // Runs the bootstrap again while a hub exists. The data manager must remain the same object
    // and the launch must not be counted twice.
    VxBootstrapper::ExecuteVxManager();
    Step(2);
    EXPECT_EQ(Hub().dataManager, data);
    EXPECT_EQ(Hub().GetPlayerLaunchCount(), 1);
}

TEST_F(Kit, RefusedConsentsAreKept) {
    Phone->AdvertisingId = "advertising-id";
    // The identifier reaches the report by two ways, from the device and from the attribution
    // link, and a refusal has to close both.
    Attribution->Link = {{"advertising_id", "advertising-id"}};
    Start();
    Pause();
    EXPECT_EQ(LastReport().At("device_advertising_id").Text(), "advertising-id");

    // Declines on the first page, moves on to the choices, flips the given toggle and accepts.
    const auto refuse = [this](std::string_view use) {
        Hub().gdprManager->Show();
        EXPECT_THAT(Drive("wait 0.1\nui"), HasSubstr("May Quelmark keep"));
        Drive(fmt::format(
            "tap GdprManager.bS1No\ntap GdprManager.bS2Next\ntap GdprManager.{}\ntap GdprManager.bS3Accept", use));
    };
    refuse("togAds");
    Pause();
    // The first report was sent before the refusal and may contain the identifier; the second must
    // not have it anywhere.
    EXPECT_THAT(Web->Bodies, ElementsAre(_, Not(HasSubstr("advertising-id"))));

    refuse("togAnalytics");
    EXPECT_FALSE(Attribution->IsOptedIn);
    // The relaunch begins with empty fakes, so whatever they hold below was sent in spite of the
    // stored refusal.
    Relaunch();
    Start();
    Play(3, true);
    Plugins().Analytics().LogStoryEnded();
    Pause();
    EXPECT_THAT(Web->Bodies, IsEmpty());
    EXPECT_THAT(Reports->Events, IsEmpty());
    EXPECT_FALSE(Reports->IsCollecting);
    EXPECT_EQ(Attribution->Connections, 0);
    // The earlier refusal of ads is still in place beside that of analytics.
    EXPECT_FALSE(Hub().dataManager->GetGdprAds());
}

TEST_F(Kit, RequestsEncodeTheirQueryAndCompleteOneAFrame) {
    // An ampersand and a space in the key would break the query unless encoded, as %26 and %20.
    KitConfig().gameVxId = "a&b c";
    Start();
    RequestManager& requests = *Hub().requestManager;
    requests.URL_PROD = "https://example.org/";
    EXPECT_EQ(requests.GetUrl("ping", "&x=1"), "https://example.org/6/"
                                               "ping?&game_key=a%26b%20c&game_version=1.0.0&game_ab_testing=&device_"
                                               "platform=2&device_key=device-1&device_advertising_id=&x=1");

    std::vector<std::string> answers;
    for (const char* error : {"down", ""}) {
        requests.SendGet("url", {Forever(), [&](const std::string& answer) { answers.push_back(answer); }});
        *Web->Requests.back() = {"url", true, error, "answer"};
    }
    // One frame completes one request; the second answer has to wait for a later frame.
    Step();
    EXPECT_THAT(answers, ElementsAre(""));
    Step(2);
    EXPECT_THAT(answers, ElementsAre("", "answer"));
}

TEST_F(Kit, TheSampleIsDrawnEvenlyAndOnlyOnce) {
    Start();
    EXPECT_EQ(SettingManager::VersionText(), "v1.0.0  sdk2.2.1");
    EXPECT_EQ(StaticData::EachNextMapMoreDamageAddConst(), 0.3f);

    // The spaces around the name are dropped when the sample is drawn.
    KitConfig().ABSamples = {" LessDamage "};
    std::map<std::string, int> counts;
    for (int i = 0; i < 200; ++i) {
        // The drawn sample is stored, so without deleting it every pass would return the first
        // result.
        Hub().dataManager->DeletePlayerSample();
        ++counts[ABTestingManager().GetPlayerSample()];
    }
    // An even draw gives about 100 of each in 200. The bound of 70 is some four standard
    // deviations below that, so chance hardly ever fails it.
    EXPECT_THAT(counts, ElementsAre(Pair("1-LessDamage", Gt(70)), Pair("1-control", Gt(70))));

    // The stored sample takes effect at the next launch, where it shows in the version text and
    // halves the constant from 0.3 to 0.15.
    ABTestingManager::SetSample("1-LessDamage");
    Relaunch();
    Start();
    EXPECT_EQ(SettingManager::VersionText(), "v1.0.0  sdk2.2.1 (1-LessDamage)");
    EXPECT_EQ(StaticData::EachNextMapMoreDamageAddConst(), 0.15f);
}

TEST_F(Kit, TheSettingsPanelLeadsToPrivacyAndOnADoubleTapToDebugging) {
    auto& links = platform::Install<platform::FakeLinks>(platform::Current().Links);
    // In such a region the privacy button opens the mediation's consent screen and no link.
    Mediation->Configuration.IsGdprRegion = true;
    Start("{}", "  Open: {extends: ui/widgets/privacy_button}");
    Drive("tap DataPrivacyButton\ntap SettingManager.bDataPrivacy");
    EXPECT_EQ(Mediation->ConsentScreens, 1);
    EXPECT_THAT(links.Opened, IsEmpty());

    // Two taps half a second apart are too slow for a double tap. The second still counts as the
    // first of the next pair, so one quick tap more is enough.
    Drive("tap SettingManager.bVersion\nwait 0.5\ntap SettingManager.bVersion");
    EXPECT_EQ(Mediation->DebugScreens, 0);
    Drive("tap SettingManager.bVersion");
    EXPECT_EQ(Mediation->DebugScreens, 1);
    // The last tap shows that the closed panel no longer covers the button.
    Drive("tap SettingManager.bClose\ntap DataPrivacyButton");
}

TEST_F(Kit, ItsLanguageFollowsTheDeviceOnceAndThenTheButton) {
    Phone->Facts.Language = SystemLanguage::Ukrainian;
    Start();
    Hub().settingManager->Show();
    // A Ukrainian device gets the Russian texts.
    EXPECT_THAT(Drive("wait 0.1\nui"), HasSubstr("Настройки"));
    EXPECT_THAT(Drive("tap SettingManager.bLang\ntap SettingManager.bLang\nui"), HasSubstr("Einstellungen"));

    Relaunch();
    Start();
    // The language chosen with the button is stored and now goes before that of the device.
    EXPECT_EQ(Hub().i18nManager->GetLanguage(), "DE");
    // A language without texts falls back to English.
    Hub().i18nManager->SetLanguage("ES");
    EXPECT_EQ(Hub().i18nManager->GetLanguage(), "EN");
    EXPECT_EQ(Hub().i18nManager->GetString("Settings"), "Settings");
}

TEST_F(Kit, EveryLabelHasATextAndEveryLanguageAFlag) {
    Start();
    // The codes come from the loaded resources, so a language added there is checked without a
    // change here.
    for (const std::string& code : Hub().i18nManager->i18NResourcesManager->i18ns.Keys()) {
        Hub().i18nManager->SetLanguage(code);
        EXPECT_TRUE(Hub().i18nManager->GetCurrentStrite().Get()) << code;
        // A missing text logs an error as its label appears.
        for (const char* step : {"//Step1", "//Step2", "//Step3"})
            Hub().gdprManager->ShowStep(Hub().Object().Find(step));
    }
}

} // namespace
} // namespace game::Loomkit
