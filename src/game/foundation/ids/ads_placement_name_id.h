#pragma once

namespace game {

/// Where a rewarded advertisement is offered. The name is what analytics is told, and the number is the id of the
/// services kit's counter.
enum class AdsPlacementNameId {
    Revive,
    ShopEnergy,
    ShopSc,
    Reshuffle,
    WaveEndHeal,
    WaveEnd2XReward,
    Sc2X,
    Ticket,
    ExtraParts,
    ExtraCoins,
    BonusSkill,
    BonusStartSkill,
    InLevelLootBox,
    InLevelTurretActivation,
    DailyPrizeGrade,
};

} // namespace game
