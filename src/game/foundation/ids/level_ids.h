#pragma once

namespace game {

/// A map. The numbered ones open one after another.
enum class MapId {
    Survival = -1,
    Map1 = 0,
    Map2 = 1,
    Map3 = 2,
    Map4 = 3,
    Map5 = 4,
    Map6 = 5,
    Map7 = 6,
};

/// Key of the older per-level settings and progress.
enum class LevelId {
    Tutorial = 0,
    Level1 = 1,
    Level2 = 2,
    Level3 = 3,
    Level4 = 4,
    Level5 = 5,
    Level6 = 6,
    Level7 = 7,
};

/// The kind of a wave.
enum class WaveTypeId {
    Normal = 0,
    Boss = 1,
    Bonus = 2,
    Completed = 3,
};

/// The state of a wave's icon on the progress bar.
enum class WaveIconStateId {
    Locked = 0,
    Current = 1,
    Completed = 2,
};

/// An enemy kind. In a balance pack `NotSet` is a pause.
enum class EnemyTypeId {
    NotSet = 0,
    Simple = 1,
    Slow = 2,
    Long = 3,
    Fast = 4,
    Fat = 5,
    FatSlow = 6,
    FatFast = 7,
    Snork = 8,
    Explosable = 9,
    Rugby = 10,
    OneHanded = 11,
    BossSpider = 12,
    BossTvHand = 13,
    Venom = 14,
    Test = 15,
    TestBig = 16,
    TestFat = 17,
    HeadThrower = 18,
    LaserZombie = 19,
    BonusFast_0 = 20,
    BonusFast_1 = 21,
    BonusFast_2 = 22,
    BonusFast_3 = 23,
    Megaphone = 24,
    Jumper = 25,
    JumperBoss = 26,
    RugbyBoss = 27,
    NoRewardSimple = 28,
    NoRewardFast = 29,
    Carrier = 30,
    GunTestSmall = 31,
    GunTestBig = 32,
    ExplosableBig = 33,
    BossBonusWave = 34,
    BonusFast_4 = 35,
    SurvivalBossSpider = 36,
    SurvivalFast = 37,
    Door = 38,
    Shield = 39,
    RocketLauncher = 40,
    TVFly = 41,
    ShieldBoss = 42,
    FastHarder = 43,
};

/// Something dropped for the hero to collect.
enum class PickUpId {
    Box = 0,
    Exp1 = 1,
    Exp3 = 3,
    Exp5 = 5,
    Exp10 = 10,
    Coin10 = 11,
    Coin100 = 12,
    Coin300 = 13,
    Health = 14,
    Ammo = 15,
    Weapon = 16,
    Trap = 17,
    Key = 18,
    Coin10Fast = 20,
    Coin100Fast = 21,
};

/// The kind of a hit. It picks the look of the floating number; `Saw` and `Brutal` kills knock the head off.
enum class DamageType {
    Default = 0,
    Heal = 1,
    Poison = 2,
    Critical = 3,
    Explosion = 4,
    Electricity = 5,
    Saw = 6,
    Brutal = 7,
    Flame = 8,
};

/// A drone made by a skill or an item.
enum class DroneType {
    GunDrone = 0,
    BombDrone = 1,
    LaserDrone = 2,
};

/// A rocket or a thrown projectile.
enum class RocketTypeId {
    Bombing = 1,
    Poison = 2,
    Drone = 3,
    Grenade = 4,
    FlashGrenade = 5,
    GunGrenade = 6,
};

/// A trap that can be placed, or the zone that places it.
enum class TrapId {
    Mine = 0,
    Turret = 1,
};

/// The icon of a level quest.
enum class QuestIconTypeId {
    None = 0,
    Bomb = 1,
    Turret = 2,
    Coin = 3,
    Exp = 4,
    EnemySimple = 10,
    EnemyFat = 11,
    EnemyExplosible = 12,
    EnemyOneHanded = 13,
    EnemyRugBy = 14,
    EnemyJumper = 15,
};

} // namespace game
