/*
 * Keeps counts, revenues and the time of the first launch in the key-value store, and reports
 * milestones. A counter method raises its stored number and passes the result to the milestone
 * check, which sends an event through the hub's MMP manager and then marks it as sent in the
 * store. The hub must be awake before this object, which registers itself there on waking.
 */
#include "game/services/loomkit/vx_data_manager.h"

#include "engine/core/calendar.h"
#include "game/services/loomkit/reports/analytics_service.h"
#include "game/services/loomkit/reports/mmp_manager.h"
#include "game/services/loomkit/vx_manager.h"

/// Revenues are the only doubles that anything stores.
template <>
struct engine::Codec<double> {
    static void Read(double& value, const Node& node, const Reading&) {
        const std::optional<double> number = ParseNumber(node.Text());
        if (!number)
            node.Fail("expected a number");
        value = *number;
    }
    // Without a precision, fmt writes the shortest digits that read back as the same double, so
    // saving doesn't make the sums drift.
    static Node Write(double value) { return Node::Plain(fmt::format("{}", value)); }
};

namespace game::Loomkit {

REGISTER_CLASS(VxDataManager);

void VxDataManager::OnWake() {
    Hub().dataManager = this;
    // Written once; a second write would restart what GetDiffTimestamp measures.
    if (!Store::HasKey(TIMESTAMP))
        Store::SetInt(TIMESTAMP, GetTimestamp());
}

RevenuePool VxDataManager::GetQuarnelRevenue() const {
    return Store::GetObject<RevenuePool>(QUARNEL_REVENUE);
}

void VxDataManager::SetQuarnelRevenue(const RevenuePool& pool) {
    Store::SetObject(QUARNEL_REVENUE, pool);
}

void VxDataManager::IncrementInterstitialsNb() {
    CheckMmpEvent(Increment(INTERSTITIALS_NB), _interstitialsWatchedMilestones, "_interstitials_watched");
}

void VxDataManager::IncrementRewardedsNb() {
    CheckMmpEvent(Increment(REWARDEDS_NB), _rewardedsWatchedMilestones, "_rewardeds_watched");
}

void VxDataManager::IncrementLevelPlayed(int level, bool isWin) {
    // A lost level reaches no milestone, yet is logged below like a won one.
    if (isWin)
        CheckMmpEvent(level, _levelsReachedMilestones, "_level_reached");
    LogServiceEvent("vx_level_finished");
}

int VxDataManager::GetTimestamp() {
    return static_cast<int>(Calendar::UtcNow().time_since_epoch() / std::chrono::seconds(1));
}

int VxDataManager::Increment(std::string_view key) {
    const int count = Store::GetInt(key) + 1;
    Store::SetInt(key, count);
    return count;
}

void VxDataManager::CheckMmpEvent(int count, const std::vector<int>& milestones, std::string_view suffix) {
    const std::string name = fmt::format("{}{}", count, suffix);
    // The count must match exactly: the 15th interstitial sends 15_interstitials_watched and logs
    // vx_15_interstitials_watched, while the 16th does nothing.
    if (!Contains(milestones, count) || IsMmpEventSent(name))
        return;
    Hub().mmpManager->SendEvent(name);
    SetMmpEventSent(name, true);
    LogServiceEvent("vx_" + name);
}

} // namespace game::Loomkit
