#pragma once

#include "game/foundation/prelude.h"

// The report that is posted at the end of each session. Its fields are named, and stand in the order, that the games
// server expects.
namespace game::Loomkit {

/// A text that is sent as null until it is set.
using OptionalText = std::optional<std::string>;

/// One run of a level.
struct GameData {
    void Bind(Fields& fields);

    int level = 0;
    float score = 0;
    std::string status = "START"; ///< Then "WIN" or "LOSE".
    int playtime = 0;             ///< Milliseconds of game time.
};

/// One paid impression.
struct AdData {
    void Bind(Fields& fields);

    float revenue = 0;
    std::string country_code;
    OptionalText currency;
    std::string network_name;
    std::string ad_unit_id;
    std::string network_placement;
    std::string placement;
    std::string creative_id;
};

/// The campaign that brought the player.
struct AttributionData {
    void Bind(Fields& fields);

    bool is_init = false;
    OptionalText advertising_id;
    OptionalText ad_network;
    OptionalText campaign_id;
    OptionalText campaign_name;
    OptionalText site_id;
    OptionalText referrer;
    OptionalText deferred_deeplink_url;
    bool clicked_attribution_link = false;
    bool is_first_session = false;
};

/// From a launch or a resume to the next pause or the quit.
struct SessionData {
    void Bind(Fields& fields);

    std::string key;
    bool is_first = false;
    bool is_consent_flow_shown = false;
    int consent_flow_status = 0;
    int nb_start = 0; ///< Games started and not finished.
    int nb_win = 0;
    int nb_lose = 0;
    int playtime = 0; ///< Milliseconds of game time.

    // Seconds and frame rates since the launch, and not of this session alone.
    int time_load = 0;
    int time_no_ads = 0;
    int time_ads = 0;
    int fps = 0;
    int fps_no_ads = 0;
    int fps_ads = 0;

    OptionalText app_tracking_status;
    OptionalText push_notif_status;
    AttributionData attribution;
    std::string bundleID;
    std::string mmp;
    std::string mediation;
    std::string installerName;
    std::string subplatform;
    OrderedMap<std::string, int> events;
    std::vector<GameData> games;
    std::vector<AdData> ads_interstitial;
    std::vector<AdData> ads_rewarded;
    std::vector<AdData> ads_banner;
    std::vector<AdData> ads_inapp;
};

/// The whole report.
struct AppData {
    void Bind(Fields& fields);

    std::string device_key;
    int device_platform = 0;
    std::string device_advertising_id;
    std::string device_model;
    std::string device_os_version;
    int device_memory_size = 0; ///< Megabytes.
    int device_processor_count = 0;
    int device_processor_frequency = 0; ///< Megahertz.
    std::string device_processor_type;
    std::string game_key;
    std::string game_version;
    std::string game_ab_testing;
    std::string sdk_version;
    std::optional<SessionData> session;
};

} // namespace game::Loomkit
