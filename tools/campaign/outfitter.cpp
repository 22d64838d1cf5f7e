/*
 * Prepares the hero between two days: it turns currency into chests, chooses the gear with the
 * best prospects, and spends coins on upgrades. Gear is ranked by the level it could reach, not
 * the one it has, so the choice depends on the coins in hand at that moment. Energy is handled
 * separately, by moving the calendar and not by waiting.
 */
#include "campaign/outfitter.h"

#include "engine/core/calendar.h"
#include "game/data/data_manager.h"
#include "game/data/settings/shop_content.h"

namespace campaign {

using namespace game;

namespace {

constexpr RewardChestTypeId WantedChest = RewardChestTypeId::ShopChestEpic;
constexpr float RarityGain = 1.2f; ///< From one rarity to the next.
constexpr float LevelGain = 0.14f; ///< A share of the first level's worth.

void OpenChests() {
    ResourceDataManager& wallet = Data().ResourceDataManager();
    const GoldAble price = Asset<ShopContent>("settings/shop")->ChestPackItem(WantedChest)->Value;
    // The balance is read again on each pass, so currency won from a chest can pay for the next.
    while (wallet.CurrencyCount(price.Id) >= price.Count) {
        wallet.AddCurrency(price.Id, -price.Count, "chest");
        const PrizeList prizes = Data().ChestsDataManager().ChestReward(WantedChest);
        Data().ChestsDataManager().NextChest(WantedChest);
        Data().PrizeManager().GivePrizes(prizes);
    }
}

/// At the level that its parts and the player's coins could take it to.
template <class Record>
float Worth(Record record, RarityId rarity) {
    // `record` is a copy, so these trial upgrades leave the save alone. Each candidate is weighed
    // as if all the coins were its own.
    const StaticData& settings = Data().StaticData();
    for (int coins = Data().ResourceDataManager().SC(); record.Level != StaticData::LastLevel;) {
        coins -= settings.GradeCost(record);
        record.Parts -= settings.PartsToLevelUp(record.Level);
        if (coins < 0 || record.Parts < 0)
            break;
        record.Level = static_cast<Level>(static_cast<int>(record.Level) + 1);
    }
    // Levels can outweigh rarity: rarity value 2 at level value 3 gives 1.44 * 1.42 = 2.04, while
    // rarity 0 at level 8 gives 2.12.
    return std::pow(RarityGain, static_cast<float>(rarity)) * (1 + LevelGain * static_cast<float>(record.Level));
}

/// The worthiest owned record for each slot.
template <class Id, class Record, class Settings>
auto BestBySlot(const OrderedMap<Id, std::shared_ptr<Record>>& owned,
                const Settings* (StaticData::*settingsOf)(Id) const) {
    std::map<decltype(Settings::SlotId), std::pair<float, std::shared_ptr<Record>>> best;
    for (const auto& [id, record] : owned) {
        const Settings& settings = *(Data().StaticData().*settingsOf)(id);
        // A new slot starts at worth 0 and a worth is above 0, so the first record is taken. On a
        // tie the earlier one stays.
        if (const float worth = Worth(*record, settings.RarityId); worth > best[settings.SlotId].first)
            best[settings.SlotId] = {worth, record};
    }
    return best;
}

/// False if it cannot be paid for.
bool Upgrade(EquipmentDataManager& manager, LevelUpAble& record) {
    if (!Data().ResourceDataManager().IsCanGrade(record))
        return false;
    // Paid while the record still has the level that was checked, since the cost is worked out
    // from the record.
    Data().ResourceDataManager().PayForGrade(record);
    manager.LevelUp(record);
    return true;
}

GunSave& TakeGun(GunId favourite, const std::set<GunId>& beaten) {
    GunDataManager& guns = Data().GunDataManager();
    // Tuples compare from the left, so not being beaten outranks being the favourite, and that
    // outranks worth. A beaten favourite loses to a weak unbeaten gun, but comes first again once
    // all are beaten. At least one gun must be owned, as `max` needs a range that is not empty.
    const std::shared_ptr<GunSave> best = std::ranges::max(guns.GunSaves(), {}, [&](const auto& gun) {
        return std::tuple(!beaten.contains(gun->Id), gun->Id == favourite,
                          Worth(*gun, guns.GunSettings(gun->Id)->RarityId));
    });
    guns.AddGunToCurrentGunsList(best->Id, false);
    return *best;
}

} // namespace

void Outfit(GunId favourite, const std::set<GunId>& beaten) {
    OpenChests();
    GunSave& gun = TakeGun(favourite, beaten);
    // Runs until a grade cannot be paid for, so the other gear is ranked and upgraded with what
    // the gun leaves.
    while (Upgrade(Data().GunDataManager(), gun)) {
    }

    // Plain pointers: the records must stay in the save data until the upgrades below are done.
    std::vector<std::pair<EquipmentDataManager*, LevelUpAble*>> worn;
    for (const auto& [slot, best] : BestBySlot(Data().SaveData().HeroItems, &StaticData::HeroItem)) {
        Data().ItemsDataManager().EquipItem(best.second->Id);
        worn.emplace_back(&Data().ItemsDataManager(), best.second.get());
    }
    // A part for a slot that this gun lacks is left out, so no coins go into it.
    for (const auto& [slot, best] : BestBySlot(Data().SaveData().GunGrades, &StaticData::GradeSettings))
        if (Data().GunDataManager().IsHaveSlot(gun.Id, slot)) {
            Data().GradesDataManager().EquipGunGrade(*best.second, gun);
            worn.emplace_back(&Data().GradesDataManager(), best.second.get());
        }
    // The cheapest upgrades first.
    for (const Level level : EnumValues<Level>())
        for (const auto& [manager, record] : worn)
            if (record->Level == level)
                Upgrade(*manager, *record);
}

void SpendEnergy() {
    ResourceDataManager& wallet = Data().ResourceDataManager();
    const int cost = Data().StaticData().StartLevelEnergy();
    // Moves on one refill interval at a time and then has the wallet credit it. Short by 2, with 1
    // gained each time, it takes two passes.
    for (; wallet.Energy() < cost; wallet.CheckAddEnergy())
        Calendar::Shift(FromSeconds(Data().StaticData().UpdateEnergyTime()));
    wallet.AddEnergy(-cost);
}

std::string DescribeGear() {
    const GunSave& gun = *Data().GunDataManager().Gun();
    return fmt::format("{} {}, {} hp", EnumName(gun.Id), static_cast<int>(gun.Level) + 1,
                       Data().GetHeroValue(PlayerParameterId::Hp));
}

} // namespace campaign
