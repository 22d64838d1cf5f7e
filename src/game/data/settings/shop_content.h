#pragma once

#include "game/data/settings/prizes.h"

namespace game {

/// An amount of a currency, sold for gems.
template <class PackId>
struct ShopPack {
    void Bind(Fields& fields) { FIELDS(fields, Id, Price, Amount); }

    PackId Id{};
    int Price = 0;
    int Amount = 0;
};

using ShopScItem = ShopPack<GoldPackId>;
using ShopEnergyItem = ShopPack<EnergyPackId>;

struct ShopChestItem {
    void Bind(Fields& fields);

    RewardChestTypeId Id = RewardChestTypeId::None;
    GoldAble Value; ///< The price.
};

/// The cooldowns of the free and advertisement packs.
struct ShopData {
    void Bind(Fields& fields);

    /// The cooldown that the timer counts, or nothing for a timer of no pack.
    std::optional<int> Minutes(TimerId timer) const;

    int ScFreePackMinutes = 0;
    int EnergyFreePackMinutes = 0;
    int ScAdsPackMinutes = 0;
    int EnergyAdsPackMinutes = 0;
    int TicketsAdsPackMinutes = 0;
    int TicketsAdsMaxCount = 0; ///< Views before the ticket pack's cooldown starts.
};

/// The goods of the shop, authored in settings/shop.
class ShopContent final : public Settings {
public:
    static const ShopContent& Get();

    void Bind(Fields& fields) override;

    const std::vector<ShopScItem>& ScItems() const { return _scItems; }
    const std::vector<ShopChestItem>& ChestPackItems() const { return _chestPackItems; }
    const std::vector<ShopEnergyItem>& EnergyItems() const { return _energyItems; }
    const game::ShopData& ShopData() const { return _shopData; }

    /// Null for what is not sold.
    const ShopScItem* ScItem(GoldPackId id) const;
    const ShopEnergyItem* EnergyItem(EnergyPackId id) const;
    const ShopChestItem* ChestPackItem(RewardChestTypeId id) const;

private:
    std::vector<ShopScItem> _scItems;
    std::vector<ShopChestItem> _chestPackItems;
    std::vector<ShopEnergyItem> _energyItems;
    game::ShopData _shopData;
};

} // namespace game
