#pragma once

#include "game/data/record/save_data.h"
#include "game/data/settings/static_data.h"

namespace game {

/// The base of the progress managers, the only code that changes the player record. Unless it says otherwise, an
/// operation that changes something raises `EventDataChanged` and then writes the whole record.
class BaseDataManager : public Trackable {
public:
    BaseDataManager(game::SaveData& saveData, const game::StaticData& staticData)
        : SaveData(saveData), StaticData(staticData) {}
    BaseDataManager(const BaseDataManager&) = delete;

    /// A view follows it with `Listen(Data().ResourceDataManager().EventDataChanged, &View::Refresh)`.
    Event<> EventDataChanged;

    /// Whose equipment the menu shows and changes: the stored hero, or, if that is not owned or has no settings, the
    /// first owned one that has them. The stored id stays as it is.
    HeroId ActiveHero() const;
    /// Whether the hero is owned and has settings.
    bool IsPlayable(HeroId hero) const;

protected:
    void DataChanged();

    game::SaveData& SaveData;
    const game::StaticData& StaticData;
};

/// The base of the managers of what is won in parts and upgraded with them.
class EquipmentDataManager : public BaseDataManager {
public:
    using BaseDataManager::BaseDataManager;

    /// Spends the parts, and checks nothing: ask `ResourceDataManager::IsCanGrade` and pay there first.
    void LevelUp(LevelUpAble& save);

protected:
    /// Makes the entry if the thing is new.
    template <class Id, class Record>
    void AddParts(OrderedMap<Id, std::shared_ptr<Record>>& owned, Id id, int parts) {
        std::shared_ptr<Record>& save = owned[id];
        if (!save) {
            save = std::make_shared<Record>();
            save->Id = id;
        }
        AddParts(*save, parts);
    }

private:
    void AddParts(LevelUpAble& save, int parts);
};

} // namespace game
