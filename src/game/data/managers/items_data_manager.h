#pragma once

#include "game/data/managers/base_data_manager.h"
#include "game/data/settings/visual_settings.h"

namespace game {

/// The owned hero items, and which ones are worn. Where no hero is named, it is the active one.
class ItemsDataManager final : public EquipmentDataManager {
public:
    using EquipmentDataManager::EquipmentDataManager;

    /// Null for an item that is not owned.
    std::shared_ptr<game::HeroItemSave> HeroItemSave(HeroItemId item) const { return SaveData.HeroItems.ValueOr(item); }
    /// What is worn in the slot, or null.
    std::shared_ptr<game::HeroItemSave> HeroItemSave(HeroItemSlotId slot) const;
    const game::HeroItemSettings* HeroItemSettings(HeroItemId item) const { return StaticData.HeroItem(item); }

    void AddHeroItem(HeroItemId item, int parts) { AddParts(SaveData.HeroItems, item, parts); }
    /// In place of what was in its slot.
    void EquipItem(HeroItemId item);
    /// A silent change is neither announced nor saved.
    void UnEquipItem(HeroItemId item, bool isSilent = false);
    void UnEquipItemBySlot(HeroItemSlotId slot, bool isSilent = false);

    /// Whether the item's slot is free.
    bool IsCanEquipHeroItem(HeroId hero, HeroItemId item) const;
    /// Whether that is so for any owned item.
    bool IsCanEquipHeroItem() const;

    /// The meshes that the items put on a hero. Where two cover the same part, the later wins.
    VisualItemSettings::Meshes Meshes(const std::vector<HeroItemId>& items, bool isLowPoly) const;

    const std::vector<HeroItemSlotId> AllSlotIds = EnumValues<HeroItemSlotId>();

private:
    std::vector<HeroItemId>& Worn(HeroId hero) const { return SaveData.Heroes.At(hero)->HeroItemIds; }
    std::vector<HeroItemId> WornIn(HeroId hero, HeroItemSlotId slot) const;
};

} // namespace game
