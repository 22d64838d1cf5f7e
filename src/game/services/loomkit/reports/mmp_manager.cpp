/*
 * Passes start, events and consent from one manager to the attribution clients in its list. The
 * list is filled on waking and only if attribution is configured, so otherwise the calls reach no
 * client. The attribution client connects once consent allows it, and gathers what the service's
 * deep links tell it in attributionData, which the session report copies.
 */
#include "game/services/loomkit/reports/mmp_manager.h"

#include "game/services/loomkit/vx_data_manager.h"
#include "game/services/loomkit/vx_manager.h"
#include "platform/services.h"

namespace game::Loomkit {
namespace {

platform::AttributionService& Service() {
    return *platform::Current().Attribution;
}

bool SaysTrue(std::string_view text) {
    // The whole text must match, in whatever case: "True" passes, "1" and "true " don't.
    return std::ranges::equal(text, std::string_view("true"), {},
                              [](unsigned char letter) { return std::tolower(letter); });
}

} // namespace

REGISTER_CLASS(AttributionManager);
REGISTER_CLASS(MmpManager);

void AttributionManager::Bind(Fields& fields) {
    FIELDS(fields, _apiKey);
}

void AttributionManager::Init() {
    // Callable again and again, yet it connects once at most. A refusal leaves the flag unset, so
    // a later call can still connect.
    if (_isConnected || !Hub().dataManager->GetGdprAnalytics())
        return;
    _isConnected = true;
    Service().Connect(_apiKey, Config().deviceKey(), {this, &AttributionManager::OnDeepLink});
    Service().FollowAdRevenue();
}

void AttributionManager::SendEvent(const std::string& name) {
    if (_isConnected && Hub().dataManager->GetGdprAnalytics())
        Service().SendEvent(name);
}

void AttributionManager::SetConsent(bool isOptedIn) {
    if (_isConnected)
        Service().SetConsent(isOptedIn);
}

void AttributionManager::OnApplicationPause(bool isPaused) {
    // A resume retries the connection, for a player who has allowed analytics since.
    if (!isPaused && Object().IsActive())
        Init();
}

void AttributionManager::OnDeepLink(const platform::TextMap& link) {
    // A key missing from the link leaves the field as an earlier link set it.
    const auto copy = [&](const char* key, OptionalText& field) {
        if (link.contains(key))
            field = link.at(key);
    };
    const auto isTrue = [&](const char* key) { return link.contains(key) && SaysTrue(link.at(key)); };

    AttributionData& data = attributionData;
    data.is_init = true;
    copy("advertising_id", data.advertising_id);
    copy("ad_network", data.ad_network);
    copy("campaign_id", data.campaign_id);
    copy("campaign_name", data.campaign_name);
    copy("site_id", data.site_id);
    copy("referrer", data.referrer);
    copy("deferred_deeplink_url", data.deferred_deeplink_url);
    // Joined with the old value, so a later link without the mark can't take it back.
    data.clicked_attribution_link |= isTrue("clicked_attribution_link");
    data.is_first_session |= isTrue("is_first_session");
}

void MmpManager::Bind(Fields& fields) {
    FIELDS(fields, attributionManager);
}

void MmpManager::OnWake() {
    Hub().mmpManager = this;
    if (Config().MmpAttribution)
        _mmps.push_back(attributionManager);
}

void MmpManager::Init() {
    for (const Ref<MmpBaseManager>& mmp : _mmps) {
        // The object is made active first, since the client's retry on resume asks for an active
        // one.
        mmp->Object().SetActive(true);
        mmp->Init();
    }
    OnMmpsInit.Raise();
    _isInit = true;
}

void MmpManager::SendEvent(const std::string& name) const {
    for (const Ref<MmpBaseManager>& mmp : _mmps)
        mmp->SendEvent(name);
}

void MmpManager::SetConsent(bool isOptedIn) const {
    for (const Ref<MmpBaseManager>& mmp : _mmps)
        mmp->SetConsent(isOptedIn);
}

} // namespace game::Loomkit
