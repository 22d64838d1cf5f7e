/*
 * Drives whole days from the menu and prints a table row for each. For the campaign, the next
 * unfinished day is looked up again after each win, so progress rests on the player's record and
 * not on a counter here. Each attempt takes gear, then pays energy, then plays. The comparison of
 * guns skips the outfitting and replays one day by putting the map's progress back.
 */
#include "campaign/campaign.h"

#include "campaign/attempt.h"
#include "campaign/outfitter.h"
#include "engine/scene/scenes.h"
#include "game/data/data_manager.h"
#include "game/foundation/localization/localization_manager.h"
#include "platform/preference_store.h"
#include "platform/services.h"

#include <fstream>

namespace campaign {

using namespace game;

namespace {

constexpr float StartPatience = 60; ///< Seconds for the loader and the intro.

void AwaitMenu(drive::Driver& driver) {
    if (!driver.WaitUntil([] { return Scenes::ActiveIndex() >= StaticData::MenuScene; }, StartPatience))
        throw drive::Failure("the game did not start");
    driver.Wait(1);
}

/// The first map with days left to play, which it opens. Nothing once all are done.
std::optional<MapId> NextMap() {
    // `Level` counts the days done on a map. With 5 days to unlock the next, a map at 4 is
    // returned and its day 5 is played, while a map at 5 is passed over. Unlocking comes first, so
    // the map returned is already open.
    LevelsDataManager& levels = Data().LevelsDataManager();
    for (const MapId map : Data().StaticData().MapsIds()) {
        if (map == MapId::Survival)
            continue;
        levels.UnlockMap(map);
        if (levels.MapProgress(map).Level < levels.Map(map)->DaysToUnlockNextMap)
            return map;
    }
    return std::nullopt;
}

void KeepRecord(const std::filesystem::path& file) {
    std::filesystem::create_directories(file.parent_path());
    // The stream is a temporary, so the file is flushed and closed by the end of this statement,
    // before the day begins.
    std::ofstream(file) << platform::Current().Preferences->GetString("SaveData") << '\n';
}

/// Plays the map's present day until it is won or given up, and prints its row. `gun` is what it started with.
bool Conquer(drive::Driver& driver, const Plan& plan, MapId map, GunId gun) {
    const int day = Data().LevelsDataManager().MapProgress(map).Level + 1;
    const int patience = plan.IsSurvival ? 1 : plan.Attempts;
    Attempt last;
    std::string gear;
    int attempts = 0;
    // Matters only when gear may change: with `KeepsGear` the same gun is put back before each
    // attempt.
    std::set<GunId> beaten; ///< As a player would, it tries another gun after two falls with one.
    std::map<GunId, int> falls;
    while (!last.IsWon && attempts < patience) {
        if (plan.KeepsGear)
            Data().GunDataManager().AddGunToCurrentGunsList(gun, false);
        else
            Outfit(plan.Favourite, beaten);
        // Only the first attempt writes the record, after the gear is on and before energy is
        // paid, so retries do not overwrite it.
        if (attempts++ == 0 && !plan.RecordsFolder.empty())
            KeepRecord(plan.RecordsFolder / fmt::format("{}_{}.json", map, day));
        gear = DescribeGear();
        SpendEnergy();
        // Read after outfitting, since the gun may differ from one attempt to the next and a fall
        // must count against the one in hand.
        const GunId carried = Data().GunDataManager().Gun()->Id;
        last = PlayDay(driver, map, !plan.StandsStill);
        if (!last.IsWon && ++falls[carried] >= 2)
            beaten.insert(carried);
    }
    const std::string health =
        last.IsWon ? fmt::format("{:.0f} %", last.LowestHealth * 100) : fmt::format("fell in wave {}", last.Wave + 1);
    // Wave and level are stored from 0 and shown from 1. The flush at the end puts the row out
    // before the next day, so it is there even if a later day throws.
    driver.Output() << fmt::format("| {} {} | {} | {:.1f} | {} | {} | {} | {} | {} |", LocalizedName(map), day,
                                   attempts, last.Seconds / 60, health, last.Level + 1, last.Kills, last.Coins, gear)
                    << std::endl;
    return last.IsWon;
}

/// Points of damage a second over a magazine and its reload, before skills and the hero's bonus.
float DamageASecond(const GunSave& gun) {
    const auto value = [&](GunParameterId parameter) { return static_cast<float>(Data().GetGunValue(gun, parameter)); };
    const float ammo = value(GunParameterId::Ammo);
    // The rate is in shots a minute and the reload in hundredths of a second. With 30 rounds, a
    // rate of 600 and a reload of 150, that is 3 + 1.5 = 4.5 seconds; at 10 damage a shot the
    // result is about 67.
    const float seconds = ammo * 60 / value(GunParameterId::Rate) + value(GunParameterId::Reloading) / 100;
    return value(GunParameterId::Damage) * ammo / seconds;
}

} // namespace

void Play(drive::Driver& driver, const Plan& plan) {
    AwaitMenu(driver);
    driver.Output() << "| Day | Attempts | Minutes | Lowest health | Level | Kills | Coins | Gear |\n"
                       "|---|---|---|---|---|---|---|---|\n";
    const GunId gun = Data().GunDataManager().Gun()->Id;
    if (plan.IsSurvival) {
        Data().LevelsDataManager().UnlockMap(MapId::Survival);
        // The result is ignored, as a survival run that ends in a fall is no failure.
        Conquer(driver, plan, MapId::Survival, gun);
        return;
    }
    // A lost day throws, so `days` counts wins alone.
    for (int days = 0; days < plan.Days; ++days) {
        const std::optional<MapId> map = NextMap();
        if (!map)
            return;
        if (!Conquer(driver, plan, *map, gun))
            throw drive::Failure("the bot gave up");
    }
}

void CompareGuns(drive::Driver& driver, const Plan& plan) {
    AwaitMenu(driver);
    const std::optional<MapId> map = NextMap();
    if (!map)
        return;
    GunDataManager& guns = Data().GunDataManager();
    // Kept because a win may move the map's progress on. It is put back before each gun, so that
    // they all face the same day.
    const int day = Data().LevelsDataManager().MapProgress(*map).Level;
    driver.Output() << fmt::format("On {} {}, each at level {}:\n\n", LocalizedName(*map), day + 1,
                                   plan.ComparedGunsLevel)
                    << "| Gun | Damage a second | Minutes | Lowest health | Kills |\n|---|---|---|---|---|\n";
    for (const GunId gun : EnumValues<GunId>()) {
        if (gun == GunId::None || !guns.GunSettings(gun))
            continue;
        guns.AddGun(gun, 0);
        // The plan counts levels from 1, the record from 0. This overwrites the level of a gun
        // that the player already owned as well.
        guns.GunSave(gun)->Level = static_cast<Level>(plan.ComparedGunsLevel - 1);
        guns.AddGunToCurrentGunsList(gun, false);
        Data().LevelsDataManager().MapProgress(*map).Level = day;
        SpendEnergy();
        const Attempt attempt = PlayDay(driver, *map, !plan.StandsStill);
        const std::string health = attempt.IsWon ? fmt::format("{:.0f} %", attempt.LowestHealth * 100)
                                                 : fmt::format("fell in wave {}", attempt.Wave + 1);
        driver.Output() << fmt::format("| {} | {:.0f} | {:.1f} | {} | {} |", EnumName(gun),
                                       DamageASecond(*guns.GunSave(gun)), attempt.Seconds / 60, health, attempt.Kills)
                        << std::endl;
    }
}

} // namespace campaign
