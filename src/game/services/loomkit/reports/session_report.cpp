/*
 * Lists, for each part of the session report, the fields that are written to its JSON, with games,
 * advertisements and attribution nested in the session and the session in the whole.
 */
#include "game/services/loomkit/reports/session_report.h"

namespace game::Loomkit {

void GameData::Bind(Fields& fields) {
    FIELDS(fields, level, score, status, playtime);
}

void AdData::Bind(Fields& fields) {
    FIELDS(fields, revenue, country_code, currency, network_name, ad_unit_id, network_placement, placement,
           creative_id);
}

void AttributionData::Bind(Fields& fields) {
    FIELDS(fields, is_init, advertising_id, ad_network, campaign_id, campaign_name, site_id, referrer,
           deferred_deeplink_url, clicked_attribution_link, is_first_session);
}

void SessionData::Bind(Fields& fields) {
    // A new member of the struct has to be added here too, at the place where the server expects
    // it.
    FIELDS(fields, key, is_first, is_consent_flow_shown, consent_flow_status, nb_start, nb_win, nb_lose, playtime,
           time_load, time_no_ads, time_ads, fps, fps_no_ads, fps_ads, app_tracking_status, push_notif_status,
           attribution, bundleID, mmp, mediation, installerName, subplatform, events, games, ads_interstitial,
           ads_rewarded, ads_banner, ads_inapp);
}

void AppData::Bind(Fields& fields) {
    // The session is optional and is filled when the report is posted, as EndSession resets it
    // only afterwards.
    FIELDS(fields, device_key, device_platform, device_advertising_id, device_model, device_os_version,
           device_memory_size, device_processor_count, device_processor_frequency, device_processor_type, game_key,
           game_version, game_ab_testing, sdk_version, session);
}

} // namespace game::Loomkit
