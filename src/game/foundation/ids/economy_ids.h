#pragma once

namespace game {

/// Coins, gems, the energy that starts a run, and advertisement tickets.
enum class CurrencyId {
    Soft = 0,
    Hard = 1,
    Energy = 2,
    Tickets = 3,
};

/// The kind of a random prize, and of its icon.
enum class PrizeId {
    Gun = 0,
    GunGrade = 1,
    HeroItem = 2,
    Hero = 3,
    Gold = 4,
};

/// A kind of chest.
enum class RewardChestTypeId {
    None = 0,
    AdsChest = 1,
    DailyChest = 2,
    ShopChestCommon = 3,
    ShopChestUncommon = 4,
    ShopChestRare = 5,
    ShopChestEpic = 6,
    ShopChestAdsBig = 7,
};

/// A coin pack of the shop: `Free` on a cooldown, `Ads` for an advertisement, the others for gems.
enum class GoldPackId {
    Free = 0,
    Ads = 1,
    Pack1 = 2,
    Pack2 = 3,
    Pack3 = 4,
    Pack4 = 5,
};

/// An energy pack of the shop.
enum class EnergyPackId {
    None = 0,
    Ads = 1,
    Pack1 = 2,
    Pack2 = 3,
    Free = 4,
};

/// The cooldown of a free or advertisement pack.
enum class TimerId {
    ShopHcPackFree = 0,
    ShopHcPackAds = 1,
    ShopScPackFree = 2,
    ShopScPackAds = 3,
    ShopEnergyPackAds = 4,
    ShopEnergyPackFree = 5,
    ShopTicketsPackAds = 6,
};

} // namespace game
