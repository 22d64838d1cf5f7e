/*
 * Changes and reports the player's currencies, energy and best progress. Currency and energy
 * amounts go through `Add`, which limits the sum to what an `int` holds and calls `DataChanged`;
 * coins, hard currency and tickets take the way through `AddAndReport`, which then broadcasts and
 * logs the change. `CheckAddEnergy` turns the time since the last refill into energy, up to the
 * maximum.
 */
#include "game/data/managers/resource_data_manager.h"

#include "game/data/record/stored_time.h"
#include "game/foundation/events/progress_events.h"
#include "game/foundation/extensions.h"
#include "game/services/plugins_manager.h"

namespace game {
namespace {

constexpr int FullProgress = 100;

// Marked as never returning, so that `CurrencyCount` can end in this call without a value.
[[noreturn]] void FailCurrency(CurrencyId currency) {
    throw std::out_of_range(fmt::format("currencyId {} is out of range", currency));
}

} // namespace

int ResourceDataManager::CurrencyCount(CurrencyId currency) const {
    switch (currency) {
    case CurrencyId::Soft: return SC();
    case CurrencyId::Hard: return HC();
    case CurrencyId::Energy: return Energy();
    case CurrencyId::Tickets: return AdsCoins();
    }
    FailCurrency(currency);
}

void ResourceDataManager::AddSC(int value, std::string_view reason) {
    // Spending leaves `Progress` alone: from zero, gaining 100 and spending 30 leaves 100 here and
    // 70 in `Gold`. The call below announces both changes.
    if (value > 0)
        AddSaturated(SaveData.Progress, value);
    AddAndReport(SaveData.Gold, value, CurrencyId::Soft, reason);
}

void ResourceDataManager::AddHC(int value, std::string_view reason) {
    AddAndReport(SaveData.HC, value, CurrencyId::Hard, reason);
}

void ResourceDataManager::AddAdsCoins(int value, std::string_view reason) {
    AddAndReport(SaveData.AdsCoins, value, CurrencyId::Tickets, reason);
}

void ResourceDataManager::AddCurrency(CurrencyId currency, int value, std::string_view reason) {
    switch (currency) {
    case CurrencyId::Soft: return AddSC(value, reason);
    case CurrencyId::Hard: return AddHC(value, reason);
    // The reason is dropped, as energy is neither broadcast nor logged.
    case CurrencyId::Energy: return AddEnergy(value);
    case CurrencyId::Tickets: return AddAdsCoins(value, reason);
    }
    FailCurrency(currency);
}

void ResourceDataManager::SetMainProgress(int value) {
    if (value <= SaveData.MainProgress)
        return;
    SaveData.MainProgress = std::min(value, FullProgress);
    DataChanged();
}

DateTime ResourceDataManager::LastUpdateEnergyTime() const {
    const DateTime now = Calendar::UtcNow();
    // With a period of 300 seconds, the fallback of a day counts as 288 periods in
    // `CheckAddEnergy`, before its limit.
    return ReadStoredTime(SaveData, SaveData.LastUpdateEnergyTime, now, "The last energy refill")
        .value_or(now - std::chrono::days(1));
}

void ResourceDataManager::CheckAddEnergy() {
    const DateTime now = Calendar::UtcNow();
    // Only whole periods count: 750 seconds at 300 a period give 2.
    const float periods =
        std::floor(static_cast<float>(TotalSeconds(now - LastUpdateEnergyTime())) / StaticData.UpdateEnergyTime());
    if (periods <= 0)
        return;
    // Written only once a period has passed; doing so on every call would restart the wait each
    // time.
    SaveData.LastUpdateEnergyTime = FormatDate(now);
    // Energy may already be above the maximum: with 35 of 30 the room is 0, not -5, so nothing is
    // taken away. The smaller value is chosen before the cast, so a very long absence cannot
    // overflow the `int`.
    const double room = std::max(0.0, static_cast<double>(StaticData.MaxEnergy()) - Energy());
    AddEnergy(static_cast<int>(std::min<double>(periods, room)));
    DataChanged();
}

bool ResourceDataManager::IsCanGrade(const LevelUpAble& save) const {
    // The last level is ruled out first, so the parts and cost of a further level are not asked
    // for.
    return save.Level != game::StaticData::LastLevel && save.Parts >= StaticData.PartsToLevelUp(save.Level) &&
           SC() >= StaticData.GradeCost(save);
}

void ResourceDataManager::PayForGrade(const LevelUpAble& save) {
    // Takes only the coins. The cost is worked out from `save` as it stands, so pay before
    // changing it.
    AddSC(-StaticData.GradeCost(save), "pay_fro_grade");
}

void ResourceDataManager::Add(int& total, int value) {
    AddSaturated(total, value);
    DataChanged();
}

void ResourceDataManager::AddAndReport(int& total, int value, CurrencyId currency, std::string_view reason) {
    Add(total, value);
    Broadcast(EventGetCurrency{.Count = value, .CurrencyId = currency});
    // A change of -50 is logged as 50 spent, and a change of zero also counts as spending.
    if (value > 0)
        Plugins().Analytics().LogGetCurrency(value, currency, reason);
    else
        Plugins().Analytics().LogSpendCurrency(-value, currency, reason);
}

} // namespace game
