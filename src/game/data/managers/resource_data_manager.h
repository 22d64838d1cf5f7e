#pragma once

#include "engine/core/calendar.h"
#include "game/data/managers/base_data_manager.h"

namespace game {

/// The player's wallet and energy. Nothing here refuses to go below zero, so look before spending.
class ResourceDataManager final : public BaseDataManager {
public:
    using BaseDataManager::BaseDataManager;

    int SC() const { return SaveData.Gold; }
    int HC() const { return SaveData.HC; }
    int AdsCoins() const { return SaveData.AdsCoins; }
    int Energy() const { return SaveData.Energy; }
    int Keys() const { return SaveData.Keys; }
    int KillCoins() const { return SaveData.KillCoins; }
    int MainProgress() const { return SaveData.MainProgress; }
    int CurrencyCount(CurrencyId currency) const;

    /// A negative value spends. These also broadcast `EventGetCurrency`, and report to analytics with the reason.
    void AddSC(int value, std::string_view reason);
    void AddHC(int value, std::string_view reason);
    void AddAdsCoins(int value, std::string_view reason);
    /// May go above what time refills to.
    void AddEnergy(int value) { Add(SaveData.Energy, value); }
    void AddCurrency(CurrencyId currency, int value, std::string_view reason);
    void AddKeys(int value) { Add(SaveData.Keys, value); }
    void AddKillCoins(int value) { Add(SaveData.KillCoins, value); }
    /// A percentage, kept only if it is the best so far.
    void SetMainProgress(int value);

    /// UTC. If it was never stored, a day ago.
    DateTime LastUpdateEnergyTime() const;
    /// Adds a point for each whole period since then. What is left of a period is lost.
    void CheckAddEnergy();

    /// Whether there is a next level, and the parts and coins for it.
    bool IsCanGrade(const LevelUpAble& save) const;
    void PayForGrade(const LevelUpAble& save);

private:
    void Add(int& total, int value);
    void AddAndReport(int& total, int value, CurrencyId currency, std::string_view reason);
};

} // namespace game
