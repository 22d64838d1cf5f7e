/*
 * Looks ids up among the owned records and asks the resource manager whether one of them can be
 * upgraded; the check for an untried gun goes by a count and a flag instead.
 */
#include "game/ui/menu/screens/inventory_business.h"

#include "game/data/data_manager.h"

namespace game::InventoryBusiness {
namespace {

template <class Id, class Record>
bool CanUpgradeAny(const std::vector<Id>& ids, const OrderedMap<Id, std::shared_ptr<Record>>& owned) {
    return std::ranges::any_of(ids, [&](Id id) {
        // An id with no owned record yields null and is passed over, and an empty list gives
        // false.
        const std::shared_ptr<Record> save = owned.ValueOr(id);
        return save && Data().ResourceDataManager().IsCanGrade(*save);
    });
}

} // namespace

bool CanUpgradeGun(const std::vector<GunId>& guns) {
    return CanUpgradeAny(guns, Data().SaveData().Guns);
}

bool CanUpgradeAttachmentOn(const std::vector<GunId>& guns) {
    return std::ranges::any_of(guns, [](GunId id) {
        const std::shared_ptr<GunSave> gun = Data().GunDataManager().GunSave(id);
        return gun && CanUpgradeAny(gun->GradeIds, Data().SaveData().GunGrades);
    });
}

bool CanUpgradeWornItem() {
    return CanUpgradeAny(Data().HeroDataManager().HeroSave()->HeroItemIds, Data().SaveData().HeroItems);
}

bool HasUntriedGun() {
    // With a single gun there is nothing to change to, so the size has to be at least 2.
    return Data().SaveData().Guns.size() > 1 && !Data().IsCheckDone(CheckId::EquipNewGun);
}

} // namespace game::InventoryBusiness
