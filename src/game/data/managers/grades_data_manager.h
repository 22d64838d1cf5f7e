#pragma once

#include "game/data/managers/base_data_manager.h"
#include "game/data/settings/visual_settings.h"

namespace game {

/// The owned attachments, and which gun each is on.
class GradesDataManager final : public EquipmentDataManager {
public:
    using EquipmentDataManager::EquipmentDataManager;

    /// Null for an attachment that is not owned.
    std::shared_ptr<game::GunGradeSave> GunGradeSave(GunGradeId grade) const {
        return SaveData.GunGrades.ValueOr(grade);
    }
    const GunGradeSettings* GradeSettings(GunGradeId grade) const { return StaticData.GradeSettings(grade); }

    void AddGunGrade(GunGradeId grade, int parts) { AddParts(SaveData.GunGrades, grade, parts); }
    /// Moves the attachment from any other gun to this one, in place of what was in its slot.
    void EquipGunGrade(const game::GunGradeSave& grade, GunSave& gun);
    /// A silent change is neither announced nor saved.
    void UnEquipGunGrade(GunGradeId grade, GunSave& gun, bool isSilent = false);

    /// The attachments' models, by the slots that they take.
    OrderedMap<GunGradeSlotId, MeshType> ItemMeshViews(const std::vector<GunGradeId>& grades) const;
};

} // namespace game
