/*
 * Dresses the active hero, one item to a slot, and gathers the meshes of a set of items. An item's
 * slot is known only through its settings, so WornIn, which the slot checks share, passes over
 * items that have none. Equipping empties the slot, adds the item and then announces and saves
 * once.
 */
#include "game/data/managers/items_data_manager.h"

#include "game/data/visual_data_manager.h"

namespace game {

std::shared_ptr<HeroItemSave> ItemsDataManager::HeroItemSave(HeroItemSlotId slot) const {
    const std::vector<HeroItemId> worn = WornIn(ActiveHero(), slot);
    // If the record holds several items for one slot, the first counts.
    return worn.empty() ? nullptr : HeroItemSave(worn.front());
}

void ItemsDataManager::EquipItem(HeroItemId item) {
    const game::HeroItemSettings* settings = HeroItemSettings(item);
    if (!settings)
        return;
    // Silent, so that listeners never see the slot empty between the two items.
    UnEquipItemBySlot(settings->SlotId, true);
    Worn(ActiveHero()).push_back(item);
    DataChanged();
}

void ItemsDataManager::UnEquipItem(HeroItemId item, bool isSilent) {
    RemoveFirst(Worn(ActiveHero()), item);
    if (!isSilent)
        DataChanged();
}

void ItemsDataManager::UnEquipItemBySlot(HeroItemSlotId slot, bool isSilent) {
    // WornIn returns a list of its own, so taking items off does not disturb this loop. Unless
    // silent, each item removed is announced and saved separately.
    for (const HeroItemId item : WornIn(ActiveHero(), slot))
        UnEquipItem(item, isSilent);
}

bool ItemsDataManager::IsCanEquipHeroItem(HeroId hero, HeroItemId item) const {
    const game::HeroItemSettings* settings = HeroItemSettings(item);
    // An item that is already worn fills its own slot, so it gives false too.
    return settings && Contains(AllSlotIds, settings->SlotId) && WornIn(hero, settings->SlotId).empty();
}

bool ItemsDataManager::IsCanEquipHeroItem() const {
    return std::ranges::any_of(SaveData.HeroItems.Keys(),
                               [this](HeroItemId item) { return IsCanEquipHeroItem(ActiveHero(), item); });
}

VisualItemSettings::Meshes ItemsDataManager::Meshes(const std::vector<HeroItemId>& items, bool isLowPoly) const {
    VisualItemSettings::Meshes meshes;
    // Where two items supply the same cloth, the later one's mesh replaces the earlier.
    for (const HeroItemId item : items)
        if (const VisualItemSettings* visual = Visuals().Item(item))
            for (const auto& [cloth, mesh] : isLowPoly ? visual->MeshLP : visual->Mesh)
                meshes[cloth] = mesh;
    return meshes;
}

std::vector<HeroItemId> ItemsDataManager::WornIn(HeroId hero, HeroItemSlotId slot) const {
    std::vector<HeroItemId> items;
    for (const HeroItemId item : Worn(hero))
        if (const game::HeroItemSettings* settings = HeroItemSettings(item); settings && settings->SlotId == slot)
            items.push_back(item);
    return items;
}

} // namespace game
