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

/// The first map with days left to play, which it opens. Nothing once all are done.
std::optional<MapId> NextMap() {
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
    std::ofstream(file) << platform::Current().Preferences->GetString("SaveData") << '\n';
}

/// Plays the map's present day until it is won or given up, and prints its row. `gun` is what it started with.
bool Conquer(drive::Driver& driver, const Plan& plan, MapId map, GunId gun) {
    const int day = Data().LevelsDataManager().MapProgress(map).Level + 1;
    const int patience = plan.IsSurvival ? 1 : plan.Attempts;
    Attempt last;
    std::string gear;
    int attempts = 0;
    while (!last.IsWon && attempts < patience) {
        if (plan.KeepsGear)
            Data().GunDataManager().AddGunToCurrentGunsList(gun, false);
        else
            Outfit(plan.Favourite);
        if (attempts++ == 0 && !plan.RecordsFolder.empty())
            KeepRecord(plan.RecordsFolder / fmt::format("{}_{}.json", map, day));
        gear = DescribeGear();
        SpendEnergy();
        last = PlayDay(driver, map, !plan.StandsStill);
    }
    const std::string health =
        last.IsWon ? fmt::format("{:.0f} %", last.LowestHealth * 100) : fmt::format("fell in wave {}", last.Wave + 1);
    driver.Output() << fmt::format("| {} {} | {} | {:.1f} | {} | {} | {} | {} | {} |", LocalizedName(map), day,
                                   attempts, last.Seconds / 60, health, last.Level + 1, last.Kills, last.Coins, gear)
                    << std::endl;
    return last.IsWon;
}

} // namespace

void Play(drive::Driver& driver, const Plan& plan) {
    if (!driver.WaitUntil([] { return Scenes::ActiveIndex() >= StaticData::MenuScene; }, StartPatience))
        throw drive::Failure("the game did not start");
    driver.Wait(1);
    driver.Output() << "| Day | Attempts | Minutes | Lowest health | Level | Kills | Coins | Gear |\n"
                       "|---|---|---|---|---|---|---|---|\n";
    const GunId gun = Data().GunDataManager().Gun()->Id;
    if (plan.IsSurvival) {
        Data().LevelsDataManager().UnlockMap(MapId::Survival);
        Conquer(driver, plan, MapId::Survival, gun);
        return;
    }
    for (int days = 0; days < plan.Days; ++days) {
        const std::optional<MapId> map = NextMap();
        if (!map)
            return;
        if (!Conquer(driver, plan, *map, gun))
            throw drive::Failure("the bot gave up");
    }
}

} // namespace campaign
