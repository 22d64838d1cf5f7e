/*
 * Puts attachments on guns and takes them off, keeping each one that is equipped on a single owned
 * gun, and gathers their models by slot. Equipping checks the settings and the slot before it
 * touches any gun, so a refusal changes nothing.
 */
#include "game/data/managers/grades_data_manager.h"

#include "game/data/visual_data_manager.h"

namespace game {

void GradesDataManager::EquipGunGrade(const game::GunGradeSave& grade, GunSave& gun) {
    const GunGradeSettings* settings = GradeSettings(grade.Id);
    const GunSettings* gunSettings = StaticData.GunSettings(gun.Id);
    if (!settings || !gunSettings)
        return;
    if (!Contains(gunSettings->GunSlots, settings->SlotId)) {
        Log::Warning("No slot {0} in {1}", settings->SlotId, gun.Id);
        return;
    }

    // Silent, because the DataChanged at the end covers the whole move.
    for (const auto& [id, owned] : SaveData.Guns)
        UnEquipGunGrade(grade.Id, *owned, true);
    // An installed attachment without settings has no known slot, so it stays.
    std::erase_if(gun.GradeIds, [&](GunGradeId installed) {
        const GunGradeSettings* other = GradeSettings(installed);
        return other && other->SlotId == settings->SlotId;
    });
    gun.GradeIds.push_back(grade.Id);
    DataChanged();
}

void GradesDataManager::UnEquipGunGrade(GunGradeId grade, GunSave& gun, bool isSilent) {
    if (RemoveFirst(gun.GradeIds, grade) && !isSilent)
        DataChanged();
}

OrderedMap<GunGradeSlotId, MeshType> GradesDataManager::ItemMeshViews(const std::vector<GunGradeId>& grades) const {
    OrderedMap<GunGradeSlotId, MeshType> views;
    // When two attachments share a slot, the later one in the list wins.
    for (const GunGradeId grade : grades)
        if (const GunGradeSettings* settings = GradeSettings(grade))
            views[settings->SlotId] = Visuals().GunGradeMesh(grade);
    return views;
}

} // namespace game
