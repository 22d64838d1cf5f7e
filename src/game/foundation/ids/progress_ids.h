#pragma once

namespace game {

/// Something that happens once in the life of a player record.
enum class CheckId {
    GradeGun = 1,
    GradeItem = 2,
    GradeGradeItem = 3,
    EquipHeroItem = 4,
    EquipNewGun = 5,
    SkillChose = 6,
    EquipGradeItem = 7,
    EquipFirstGun = 8,
    GloryKill = 9,
    X10ForOldPlayers = 10,
    AchForOldPlayers = 11,
    StartLevelHelp = 12,
    RegisterAfterInterstitialStarts = 13,
    NoMoreInterstitials = 14,
    HideSpeedButton = 15,
};

/// An achievement of the games service. `Default` is none.
enum class AchievementId {
    Default = 0,
    WinBonusWave = 1,
    Make1000Gold = 2,
    Make2000Gold = 3,
    Make5000Gold = 4,
    Make80000Gold = 5,
    Make100000Gold = 6,
    Map2 = 12,
    Map3 = 13,
    Map4 = 14,
    Map5 = 15,
    Map6 = 16,
    Map7 = 17,
    BossRugby = 30,
    BossJumper = 31,
    BossTV = 32,
    BossSpider = 33,
    BossVenom = 34,
    BossBonusWave = 35,
    WinLevelMelee = 40,
    WinBonusWaveMelee = 41,
};

/// A leaderboard of the games service.
enum class LeaderboardId {
    NotSet = 0,
    BonusWave = 1,
    Map1 = 2,
    Map2 = 3,
    Map3 = 4,
    Map4 = 5,
    Map5 = 6,
    Map6 = 7,
    Map7 = 8,
    Survival = 100,
    DaysDone = 101,
};

/// A graphics quality level. `Menu` is never the player's choice: a menu screen applies it while it is shown.
enum class QualityId {
    Low = 0,
    Medium = 1,
    High = 2,
    Menu = 3,
};

/// A screen of the menu.
enum class ScreenId {
    Shop = 0,
    Inventory = 1,
    Levels = 2,
    Survival = 3,
    PVP = 4,
};

} // namespace game
