/*
 * Binds the shop's goods and cooldowns and looks them up by id. The three item lookups share one
 * linear search, and cooldowns are chosen by timer.
 */
#include "game/data/settings/shop_content.h"

namespace game {
namespace {

// The first item with the id wins if there are duplicates. The pointer leads into the vector, so
// it is valid only while that vector is unchanged.
template <class Item, class Id>
const Item* FindById(const std::vector<Item>& items, Id id) {
    const auto found = std::ranges::find(items, id, &Item::Id);
    return found == items.end() ? nullptr : &*found;
}

} // namespace

REGISTER_CLASS(ShopContent);

void ShopChestItem::Bind(Fields& fields) {
    FIELDS(fields, Id, Value);
}

void ShopData::Bind(Fields& fields) {
    FIELDS(fields, ScFreePackMinutes, EnergyFreePackMinutes, ScAdsPackMinutes, EnergyAdsPackMinutes,
           TicketsAdsPackMinutes, TicketsAdsMaxCount);
}

std::optional<int> ShopData::Minutes(TimerId timer) const {
    switch (timer) {
    case TimerId::ShopScPackFree: return ScFreePackMinutes;
    case TimerId::ShopScPackAds: return ScAdsPackMinutes;
    case TimerId::ShopEnergyPackAds: return EnergyAdsPackMinutes;
    case TimerId::ShopEnergyPackFree: return EnergyFreePackMinutes;
    case TimerId::ShopTicketsPackAds: return TicketsAdsPackMinutes;
    // These timers have no cooldown in the settings, so they give nothing, which differs from a
    // configured cooldown of 0 minutes.
    case TimerId::ShopHcPackFree:
    case TimerId::ShopHcPackAds: break;
    }
    return std::nullopt;
}

const ShopContent& ShopContent::Get() {
    // The asset handle is a temporary, so the returned reference relies on the settings object
    // being kept alive outside it.
    return *Asset<ShopContent>("settings/shop");
}

void ShopContent::Bind(Fields& fields) {
    FIELDS(fields, _scItems, _chestPackItems, _energyItems, _shopData);
}

const ShopScItem* ShopContent::ScItem(GoldPackId id) const {
    return FindById(_scItems, id);
}

const ShopEnergyItem* ShopContent::EnergyItem(EnergyPackId id) const {
    return FindById(_energyItems, id);
}

const ShopChestItem* ShopContent::ChestPackItem(RewardChestTypeId id) const {
    return FindById(_chestPackItems, id);
}

} // namespace game
