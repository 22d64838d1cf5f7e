/*
 * Gives the kit typed access to values that live in a key-value store under fixed keys. The object
 * caches none of them: a getter reads the store and a setter writes it, so the values outlast the
 * process. The counters for interstitials and rewarded videos, and the level report, also pass
 * through a milestone check, whose sent marks lie in the same store.
 */
#pragma once

#include "game/services/loomkit/a_data_manager.h"
#include "game/services/loomkit/base_manager.h"

namespace game::Loomkit {

/// Revenues in US dollars, by format, network and country.
using RevenuePool = OrderedMap<std::string, double>;

/// What the kit remembers of this installation, apart from the player record, and the milestones that it reports as
/// the counts grow.
class VxDataManager final : public BaseManager {
    using Store = ADataManager;

public:
    int GetPlayerLaunchCount() const { return Store::GetInt(PLAYER_LAUNCH_COUNT); }
    void SetPlayerLaunchCount(int count) { Store::SetInt(PLAYER_LAUNCH_COUNT, count); }
    // Raised once per process by the hub's start, so the count reads 1 during the first launch
    // only after that.
    void IncrementPlayerLaunchCount() { Increment(PLAYER_LAUNCH_COUNT); }
    int GetPlayerGameCount() const { return Store::GetInt(PLAYER_GAME_COUNT); }
    void SetPlayerGameCount(int count) { Store::SetInt(PLAYER_GAME_COUNT, count); }
    void IncrementPlayerGameCount() { Increment(PLAYER_GAME_COUNT); }

    std::string GetAdvertisingId() const { return Store::GetString(ADVERTISING_ID); }
    void SetAdvertisingId(std::string_view id) { Store::SetString(ADVERTISING_ID, id); }
    bool GetIosConsentFlowShown() const { return Store::GetBool(IOS_CONSENT_SHOWN); }
    void SetIosConsentFlowShown(bool isShown) { Store::SetBool(IOS_CONSENT_SHOWN, isShown); }
    // Both GDPR consents count as given until an answer is stored.
    bool GetGdprAds() const { return Store::GetBool(GDPR_ADS, true); }
    void SetGdprAds(bool consents) { Store::SetBool(GDPR_ADS, consents); }
    bool GetGdprAnalytics() const { return Store::GetBool(GDPR_ANALYTICS, true); }
    void SetGdprAnalytics(bool consents) { Store::SetBool(GDPR_ANALYTICS, consents); }

    // Tells a player who has no sample yet from one whose stored sample is an empty string;
    // GetPlayerSample alone can't.
    bool HasPlayerSample() const { return Store::HasKey(AB_PLAYER_SAMPLE); }
    std::string GetPlayerSample() const { return Store::GetString(AB_PLAYER_SAMPLE); }
    void SetPlayerSample(std::string_view sample) { Store::SetString(AB_PLAYER_SAMPLE, sample); }
    void DeletePlayerSample() { Store::DeleteKey(AB_PLAYER_SAMPLE); }

    bool HasLanguage() const { return Store::HasKey(LANGUAGE); }
    // Falls back to EN, so only HasLanguage shows whether a language was ever stored.
    std::string GetLanguage() const { return Store::GetString(LANGUAGE, "EN"); }
    void SetLanguage(std::string_view code) { Store::SetString(LANGUAGE, code); }

    // Reads the whole pool from the store. A change to the result is kept only once it is passed
    // to SetQuarnelRevenue, which replaces the stored pool.
    RevenuePool GetQuarnelRevenue() const;
    void SetQuarnelRevenue(const RevenuePool& pool);

    int GetInterstitialsNb() const { return Store::GetInt(INTERSTITIALS_NB); }
    int GetRewardedsNb() const { return Store::GetInt(REWARDEDS_NB); }
    /// These three report any milestone that they reach, once for the installation.
    void IncrementInterstitialsNb();
    void IncrementRewardedsNb();
    // No stored counter grows here: the level's own number is what is held against the milestones,
    // so replaying a level can meet the same one again, and the sent mark stops the repeat.
    void IncrementLevelPlayed(int level, bool isWin);
    // Each event has its own key, such as MMP_EVENT_10_interstitials_watched.
    bool IsMmpEventSent(const std::string& name) const { return Store::GetBool(MMP_EVENT + name); }
    void SetMmpEventSent(const std::string& name, bool isSent) { Store::SetBool(MMP_EVENT + name, isSent); }

    /// Now, in Unix seconds.
    static int GetTimestamp();
    /// Seconds since the first launch.
    int GetDiffTimestamp() const { return GetTimestamp() - Store::GetInt(TIMESTAMP); }

private:
    // These strings are the names under which installed games have already stored their values.
    // Changing one makes the old value unreachable, and its getter then answers as if nothing had
    // been stored.
    static constexpr auto PLAYER_LAUNCH_COUNT = "Vx_PLAYER_LAUNCH_COUNT";
    static constexpr auto PLAYER_GAME_COUNT = "Vx_PLAYER_GAME_COUNT";
    static constexpr auto ADVERTISING_ID = "ADVERTISING_ID";
    static constexpr auto IOS_CONSENT_SHOWN = "IOS_CONSENT_SHOWN";
    static constexpr auto AB_PLAYER_SAMPLE = "Vx_PLAYER_SAMPLE";
    static constexpr auto QUARNEL_REVENUE = "QUARNEL_REVENUE";
    static constexpr auto LANGUAGE = "LANGUAGE";
    static constexpr auto GDPR_ADS = "GDPR_ADS";
    static constexpr auto GDPR_ANALYTICS = "GDPR_ANALYTICS";
    static constexpr auto INTERSTITIALS_NB = "INTERSTITIALS_NB";
    static constexpr auto REWARDEDS_NB = "REWARDEDS_NB";
    static constexpr auto TIMESTAMP = "TIMESTAMP";
    static constexpr auto MMP_EVENT = "MMP_EVENT_";

    void OnWake() override;

    /// Answers the new count.
    static int Increment(std::string_view key);
    // The event's name is the count followed by the suffix, so 5 and _level_reached give
    // 5_level_reached.
    void CheckMmpEvent(int count, const std::vector<int>& milestones, std::string_view suffix);

    // Counts are compared for equality, so a milestone added below a player's present count is
    // never reported for that player.
    std::vector<int> _interstitialsWatchedMilestones{10, 15, 20};
    std::vector<int> _rewardedsWatchedMilestones{2, 5, 7};
    std::vector<int> _levelsReachedMilestones{3, 5, 7, 10, 15, 20, 25, 30, 40, 50, 100, 150, 200, 250, 300, 400, 500};
};

} // namespace game::Loomkit
