/*
 * Sells a run for energy: a tap is dropped once a run has started, refused when the energy falls
 * short, and otherwise paid for before the map starts. The reminder is scheduled after the
 * payment, so it counts the energy just spent.
 */
#include "game/ui/menu/levels/run_starter.h"

#include "game/data/data_manager.h"
#include "game/foundation/foundation.h"
#include "game/foundation/local_notifications.h"

namespace game {
namespace {

void RemindOfFullEnergy() {
    const ResourceDataManager& resources = Data().ResourceDataManager();
    const StaticData& settings = Data().StaticData();
    const auto missing = static_cast<float>(settings.MaxEnergy() - resources.Energy());
    // With 3 units missing at 600 s each, full is 1800 s after the last update; 100 s into that,
    // 1700 s remain, which the cast cuts to 28 minutes.
    const DateTime full = resources.LastUpdateEnergyTime() + FromSeconds(settings.UpdateEnergyTime() * missing);
    const auto wait = std::chrono::duration_cast<std::chrono::minutes>(full - Calendar::UtcNow());
    if (const Ref<LocalNotifications> notifications = LocalNotifications::Current())
        notifications->ScheduleEnergy(static_cast<int>(wait.count()));
}

} // namespace

void RunStarter::Start(MapId map) {
    if (_hasStarted)
        return;
    const int cost = Data().StaticData().StartLevelEnergy();
    if (Data().ResourceDataManager().Energy() < cost) {
        Broadcast(EventNoEnergy{});
        Feedback::Refused();
        return;
    }
    // Set past the energy check, so that a refused tap can be tried again.
    _hasStarted = true;
    Feedback::Accepted();
    Data().ResourceDataManager().AddEnergy(-cost);
    RemindOfFullEnergy();
    Data().LevelsDataManager().StartMap(map);
}

} // namespace game
