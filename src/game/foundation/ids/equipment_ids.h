#pragma once

namespace game {

/// A gun, counting melee weapons and things that are thrown.
enum class GunId {
    None = 0,
    Bat = 1,
    Katana = 2,
    Axe = 3,
    Pistol = 10,
    Revolver = 11,
    AutoPistol = 12,
    ShortGun = 20,
    DoubleBarrel = 21,
    MP5 = 30,
    AK = 31,
    SubMGun = 32,
    Arrow = 40,
    Rocket = 50,
    Arbalest = 60,
    Snipre = 70,
    Saw = 80,
    FlameThrower = 90,
    GausGun = 100,
    Disintegrator = 110,
    Grenade = 120,
    FlashGrenade = 121,
};

/// A number that describes a gun.
enum class GunParameterId {
    Damage = 0,    ///< Points per hit.
    Ammo = 1,      ///< Rounds per magazine.
    Reloading = 2, ///< Hundredths of a second.
    Rate = 3,      ///< Shots per minute.
    Range = 4,     ///< Centimetres.
    Miss = 5,      ///< Centimetres of spread to either side.
};

/// A gun attachment ("grade"). The tens digit is its family: ammunition, sights, butts, barrels.
enum class GunGradeId {
    None = 0,
    AmmoMp5 = 1,
    AmmoPistolLong = 2,
    AmmoLong = 3,
    AmmoCylinder = 4,
    AmmoAk = 5,
    Aim = 10,
    SniperSmall = 11,
    SniperNormal = 12,
    SniperBig = 13,
    SniperHuge = 14,
    ButtMachineGun = 20,
    ButtMetalSimple = 21,
    ButtColored = 22,
    ButtAkm = 23,
    ButtCrutch = 24,
    SDots = 30,
    SLongest = 31,
    SSniper = 32,
    SSilencer = 33,
};

/// The place on a gun that an attachment takes.
enum class GunGradeSlotId {
    Any = 0,
    Ammo = 1,
    Aim = 2,
    Butt = 3,
    Barrel = 4,
};

/// A hero. Up to three take part in a level.
enum class HeroId {
    Hero1 = 0,
    Hero2 = 1,
    Hero3 = 2,
};

/// Something a hero wears, or a drone that follows.
enum class HeroItemId {
    None = 0,
    HeadHelmet = 1,
    HeadCowboyHat = 2,
    HeadHokeyMask = 3,
    HeadHunterHat = 4,
    HeadRiotCop = 5,
    BodyShirt1 = 10,
    BodyShirt2 = 11,
    BodyShirt3 = 12,
    BodyShirt4 = 13,
    BodyShirt5 = 14,
    BodyShirt6 = 15,
    Pents1 = 20,
    Pents2 = 21,
    Pents3 = 22,
    Pents4 = 23,
    Pents5 = 24,
    Pents6 = 25,
    Boots1 = 30,
    Boots2 = 31,
    Boots3 = 32,
    Boots4 = 33,
    Boots5 = 34,
    Boots6 = 35,
    Drone1 = 36,
    Drone2 = 37,
    Drone3 = 38,
};

/// The place on a hero that an item takes. Drones take `Amulet`.
enum class HeroItemSlotId {
    Any = 0,
    Head = 1,
    Body = 2,
    Pents = 3,
    Boots = 4,
    Amulet = 5,
};

/// A mesh of a hero's model that an item can replace.
enum class ClothId {
    Main = 0,
    Boots = 1,
    Pents = 2,
    Shirt = 3,
    Hat = 4,
};

/// A number that describes a hero.
enum class PlayerParameterId {
    Hp = 0,          ///< Maximum health.
    Speed = 1,       ///< Centimetres per second.
    Magnet = 2,      ///< Pick-up radius in centimetres.
    BonusDamage = 3, ///< Per cent, added to the damage of placed turrets.
};

/// How rare a gun, attachment or item is, in rising order.
enum class RarityId {
    Common = 0,
    Uncommon = 1,
    Rare = 2,
    Epic = 3,
    Legendary = 4,
    Mythic = 5,
};

/// The upgrade level of a gun, attachment, item or hero. It indexes the per-level lists of the settings.
enum class Level {
    Level1 = 0,
    Level2 = 1,
    Level3 = 2,
    Level4 = 3,
    Level5 = 4,
    Level6 = 5,
    Level7 = 6,
    Level8 = 7,
    Level9 = 8,
    Level10 = 9,
    Level11 = 10,
    Level12 = 11,
    Level13 = 12,
    Level14 = 13,
    Level15 = 14,
    Level16 = 15,
    Level17 = 16,
    Level18 = 17,
    Level19 = 18,
    Level20 = 19,
};

} // namespace game
