/*
 * Sends requests to the games server and hands back their answers. SendPost and SendGet start a
 * request and put it in a list; OnFrame looks for a finished one, takes it out and calls its
 * receiver. The static getters supply the facts that identify game, player and device, both for
 * GetUrl's query and for the session report. The advertising identifier is asked for at the start
 * and kept by the data manager.
 */
#include "game/services/loomkit/reports/request_manager.h"

#include "game/services/loomkit/ab_testing_manager.h"
#include "game/services/loomkit/vx_data_manager.h"
#include "platform/device.h"
#include "platform/links.h"
#include "platform/services.h"
#include "platform/web.h"

namespace game::Loomkit {
namespace {

using platform::PercentEncode;

/// The game's key is blotted out.
void LogRequest(std::string line) {
    if (!Config().Logs(VxLogCategories::Requests))
        return;
    // Replaced in both spellings: posted JSON can hold the key as it is, while GetUrl's query
    // holds it percent-encoded. An empty key offers nothing to search for.
    if (const std::string& key = Config().gameVxId; !key.empty())
        line = ReplaceAll(ReplaceAll(line, key, "***"), PercentEncode(key), "***");
    Log::Info("[Loomkit - Request]{0}", line);
}

} // namespace

REGISTER_CLASS(RequestManager);

void RequestManager::Bind(Fields& fields) {
    FIELDS(fields, URL_PROD, URL_DEV, DEV_MODE);
}

void RequestManager::OnWake() {
    Hub().requestManager = this;
}

void RequestManager::OnStart() {
    const auto store = [](const std::string& id) {
        // An empty answer leaves the stored identifier alone.
        if (!id.empty())
            Hub().dataManager->SetAdvertisingId(id);
    };
    platform::Current().Device->RequestAdvertisingId({this, store});
}

/// Completes one request at most.
void RequestManager::OnFrame() {
    const auto found = std::ranges::find_if(_requests, [](const Running& each) { return each.Request->IsDone; });
    if (found == _requests.end())
        return;
    // Copied out and erased before the receiver runs. The receiver may send another request, which
    // adds to the same list and could move its elements.
    const auto [method, request, onAnswer] = *found;
    _requests.erase(found);

    const bool hasFailed = !request->Error.empty();
    if (hasFailed)
        LogRequest(fmt::format("[{}][ERROR] {} {}", method, request->Url, request->Error));
    // The receiver can't tell a failure from an answer that is empty.
    onAnswer(hasFailed ? "" : request->Answer);
}

std::string RequestManager::GetUrlEmptyStatic(std::string_view path, bool forceProduction) const {
    // The base is followed directly by the version: "analytics/session" becomes the base plus
    // "6/analytics/session".
    return fmt::format("{}{}/{}", DEV_MODE && !forceProduction ? URL_DEV : URL_PROD, VERSION, path);
}

std::string RequestManager::GetUrl(std::string_view path, std::string_view extra) const {
    const std::pair<std::string_view, std::string> query[] = {
        {"game_key", GetGameKey()},
        {"game_version", GetGameVersion()},
        {"game_ab_testing", GetGameAbTesting()},
        {"device_platform", std::to_string(GetDevicePlatform())},
        {"device_key", GetDeviceKey()},
        {"device_advertising_id", GetAdvertisingId()},
    };
    std::string url = GetUrlEmpty(path) + "?";
    // Each pair brings its own ampersand, so the query begins with "?&". Empty values keep their
    // names. `extra` has to bring its ampersand and encoding itself.
    for (const auto& [name, value] : query)
        url += fmt::format("&{}={}", name, PercentEncode(value));
    return url.append(extra);
}

void RequestManager::SendPost(const std::string& url, const std::string& json, Action<const std::string&> onAnswer) {
    _requests.push_back({"POST", platform::Current().Web->Post(url, "application/json", json), std::move(onAnswer)});
    LogRequest(fmt::format("[POST] {} = {}", url, json));
}

void RequestManager::SendGet(const std::string& url, Action<const std::string&> onAnswer) {
    _requests.push_back({"GET", platform::Current().Web->Get(url), std::move(onAnswer)});
    LogRequest("[GET] " + url);
}

std::string RequestManager::GetDeviceKey() {
    return Config().deviceKey();
}

std::string RequestManager::GetAdvertisingId() {
    const VxDataManager& data = *Hub().dataManager;
    // Consent is asked at each call, so a refusal hides an identifier that is already stored.
    return data.GetGdprAds() ? data.GetAdvertisingId() : "";
}

std::string RequestManager::GetGameKey() {
    return Config().gameVxId;
}

std::string RequestManager::GetGameVersion() {
    return platform::Current().Device->Product().Version;
}

std::string RequestManager::GetGameAbTesting() {
    return Hub().abTestingManager->GetPlayerSample();
}

} // namespace game::Loomkit
