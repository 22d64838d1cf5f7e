/*
 * Fills lists of tiles from the saved guns, hero items and attachments. Each UpdateView clears its
 * pool, takes one tile for every entry that passes the filter, and then sets the optional note.
 * The gun and hero item lists listen for changes themselves, while the attachment list is refilled
 * through Set, which GunGradesUpdater calls when guns or attachments change.
 */
#include "game/ui/menu/inventory/tiles/tile_lists.h"

#include "game/data/data_manager.h"

namespace game {

REGISTER_CLASS(GunIconsContainer);
REGISTER_CLASS(HeroItemIconsContainer);
REGISTER_CLASS(GunGradesContainer);
REGISTER_CLASS(GunGradesUpdater);

namespace {

// An unbound reference is skipped, which is what makes the notes and alerts optional.
void ShowIfPresent(Ref<SceneObject> object, bool isShown) {
    if (object)
        object->SetActive(isShown);
}

} // namespace

void GunIconsContainer::Bind(Fields& fields) {
    FIELDS(fields, _tile, _container, _emptyNote, _isRemoveEquippedItems);
}

void GunIconsContainer::UpdateView() {
    Clear();
    const GunDataManager& manager = Data().GunDataManager();
    // A local vector, so the erasing and reversing below leave the manager's own list and its
    // order alone.
    std::vector<std::shared_ptr<GunSave>> guns = manager.GunSaves();
    if (_isRemoveEquippedItems)
        std::erase_if(guns, [&](const auto& gun) { return std::ranges::count(manager.GunIds(), gun->Id) > 0; });
    std::ranges::reverse(guns);
    for (const std::shared_ptr<GunSave>& gun : guns)
        Get(_tile, _container->Object())->Set(gun);
    // Tested after the filter, so the note also appears when guns are owned but all of them are
    // carried and filtered out.
    ShowIfPresent(_emptyNote, guns.empty());
    _container->LayOutNow();
}

void GunIconsContainer::OnEnable() {
    Listen(Data().GunDataManager().EventDataChanged, &GunIconsContainer::UpdateView);
    // Listening stops while the list is disabled, so it is refilled here to catch up on changes
    // made meanwhile.
    UpdateView();
}

void HeroItemIconsContainer::Bind(Fields& fields) {
    FIELDS(fields, _tile, _container, _emptyNote, _alertIcon, _slotId);
}

void HeroItemIconsContainer::UpdateView() {
    Clear();
    bool isAnyListed = false;
    bool isAnyMarked = false;
    for (const auto& [id, item] : Data().SaveData().HeroItems) {
        const HeroItemSettings* settings = Data().StaticData().HeroItem(id);
        // A saved item without settings is passed over, and testing that first keeps the slot
        // comparison from following a null pointer.
        if (!settings || (_slotId != HeroItemSlotId::Any && settings->SlotId != _slotId))
            continue;
        const Ref<HeroItemView> tile = Get(_tile, _container->Object());
        tile->Set(item);
        isAnyListed = true;
        // Asked only after Set has given the tile its item; one yes is enough to keep the alert
        // on.
        isAnyMarked |= tile->IsCanEquip();
    }
    ShowIfPresent(_emptyNote, !isAnyListed);
    ShowIfPresent(_alertIcon, isAnyMarked);
    _container->LayOutNow();
}

void HeroItemIconsContainer::OnEnable() {
    Listen(Data().ItemsDataManager().EventDataChanged, &HeroItemIconsContainer::UpdateView);
    UpdateView();
}

void GunGradesContainer::Bind(Fields& fields) {
    FIELDS(fields, _tile, _gunGradeIconsContainer, _emptyNote, _alertIcon, _slotId);
}

bool GunGradesContainer::Set(std::shared_ptr<GunSave> gunSave, GunGradeSlotId slotId) {
    _gunSave = std::move(gunSave);
    _slotId = slotId;
    return UpdateView();
}

bool GunGradesContainer::UpdateView() {
    Clear();
    // The gun in hand is looked up at each update and not stored, so a null _gunSave keeps
    // following it.
    const std::shared_ptr<GunSave> gun = _gunSave ? _gunSave : Data().GunDataManager().Gun();
    bool isAnyListed = false;
    bool isAnyMarked = false;
    for (const auto& [id, grade] : Data().SaveData().GunGrades) {
        const GunGradeSettings* settings = Data().StaticData().GradeSettings(id);
        if (!settings || (_slotId != GunGradeSlotId::Any && settings->SlotId != _slotId))
            continue;
        const Ref<GunGradeView> tile = Get(_tile, _gunGradeIconsContainer);
        tile->Set(grade, gun);
        isAnyListed = true;
        isAnyMarked |= tile->IsCanEquip();
    }
    ShowIfPresent(_emptyNote, !isAnyListed);
    ShowIfPresent(_alertIcon, isAnyMarked);
    return isAnyListed;
}

void GunGradesContainer::OnEnable() {
    // Enabled before there is a DataManager, the list stays as it is until a later Set or
    // enabling.
    if (DataManager::Instance())
        UpdateView();
}

void GunGradesUpdater::OnEnable() {
    Listen(Data().GunDataManager().EventDataChanged, &GunGradesUpdater::OnDataChanged);
    Listen(Data().GradesDataManager().EventDataChanged, &GunGradesUpdater::OnDataChanged);
}

// Passing Any also drops a slot filter left by an earlier Set.
void GunGradesUpdater::OnDataChanged() {
    // The gun in hand is left unnamed, since it may be changed while the list is hidden.
    if (_gunGradesContainer)
        _gunGradesContainer->Set(nullptr, GunGradeSlotId::Any);
}

} // namespace game
