/*
 * Builds the player's data managers around one loaded save and answers what heroes and guns are
 * worth with everything they carry. OnAwake loads, builds and then repairs the record, in that
 * order, since each step uses the one before. The value and skill queries share one path: PiecesOf
 * gathers the settings and levels that count, and the templates above the class code add up or
 * join what the pieces give. Nothing is cached, so an answer reflects the levels in the save at
 * the time of the call.
 */
#include "game/data/data_manager.h"

#include "game/hero/effects/effects_manager.h"
#include "game/services/social/social_data_manager.h"
#include "game/services/tasks/achievements_manager.h"
#include "game/skills/skill_manager.h"

namespace game {
namespace {

/// Something that a hero or a gun is made up of, at the level that the player has it.
template <class ParameterId>
struct Piece {
    // Refers to the static data without owning it, so a piece must not outlive those settings. The
    // queries here build their pieces and drop them again within one call.
    const LevelledSettings<ParameterId>& Settings;
    game::Level Level;
};

template <class ParameterId>
using Pieces = std::vector<Piece<ParameterId>>;

/// The gun, then its attachments.
Pieces<GunParameterId> PiecesOf(const DataManager& data, const GunSave& gun) {
    Pieces<GunParameterId> pieces;
    if (const GunSettings* settings = data.StaticData().GunSettings(gun.Id))
        pieces.push_back({*settings, gun.Level});
    for (const GunGradeId id : gun.GradeIds) {
        const GunGradeSettings* settings = data.StaticData().GradeSettings(id);
        // The save gives the level and the static data gives the values, so an attachment that
        // lacks either is left out and adds nothing.
        if (const auto owned = data.SaveData().GunGrades.ValueOr(id); owned && settings)
            pieces.push_back({*settings, owned->Level});
    }
    return pieces;
}

/// The hero, then the worn items.
Pieces<PlayerParameterId> PiecesOf(const DataManager& data, HeroId heroId) {
    // The hero needs an entry in the save, because the result is dereferenced at once. Missing
    // settings merely leave the hero's own piece out, and the worn items still count.
    const HeroSave& hero = *data.SaveData().Heroes.At(heroId);
    Pieces<PlayerParameterId> pieces;
    if (const HeroSettings* settings = data.StaticData().HeroSettings(heroId))
        pieces.push_back({*settings, hero.Level});
    for (const HeroItemId id : hero.HeroItemIds) {
        const HeroItemSettings* settings = data.StaticData().HeroItem(id);
        if (const auto owned = data.SaveData().HeroItems.ValueOr(id); owned && settings)
            pieces.push_back({*settings, owned->Level});
    }
    return pieces;
}

template <class T>
void Append(std::vector<T>& list, const std::vector<T>& more) {
    list.insert(list.end(), more.begin(), more.end());
}

template <class ParameterId>
int ValueOf(const Pieces<ParameterId>& pieces, ParameterId parameter) {
    // A gun that gives 10 with attachments that give 3 and 2 comes to 15. Without pieces the value
    // is 0.
    int value = 0;
    for (const Piece<ParameterId>& piece : pieces)
        value += piece.Settings.GetValue(parameter, piece.Level);
    return value;
}

template <class ParameterId>
std::vector<SkillId> SkillsOf(const Pieces<ParameterId>& pieces) {
    // Keeps the order of the pieces and any repeats, so a skill that two pieces give is listed
    // twice.
    std::vector<SkillId> skills;
    for (const Piece<ParameterId>& piece : pieces)
        Append(skills, piece.Settings.AllSkills(piece.Level));
    return skills;
}

template <class ParameterId>
std::vector<SkillLevel> StartSkillsOf(const Pieces<ParameterId>& pieces) {
    std::vector<SkillLevel> skills;
    for (const Piece<ParameterId>& piece : pieces)
        Append(skills, piece.Settings.GetStartSkills(piece.Level));
    return skills;
}

template <class Id, class Record>
void ClampLevels(const OrderedMap<Id, std::shared_ptr<Record>>& owned) {
    // Writes into the shared records themselves, so the save changes although the map is const. A
    // level below Level1 becomes Level1, and one above LastLevel becomes LastLevel.
    for (const auto& [id, save] : owned)
        save->Level = Clamp(save->Level, Level::Level1, StaticData::LastLevel);
}

} // namespace

REGISTER_CLASS(DataManager);

void DataManager::Bind(Fields& fields) {
    FIELDS(fields, _staticData, _saveData, _achievementsStaticData);
}

void DataManager::OnAwake() {
    Object().KeepAcrossScenes();
    SaveData().Load();
    _inLevelProgress.Load();

    // Deduces the manager's type from the pointer it is given. The managers built this way all
    // work on the same save and static data.
    const auto build = [this]<class Manager>(std::shared_ptr<Manager>& manager) {
        manager = std::make_shared<Manager>(SaveData(), StaticData());
    };
    // Comes first because the check of the current map just below already goes through this
    // manager.
    build(_levelsDataManager);
    // Before the tasks are drawn, which goes by the current map.
    if (LevelsDataManager().CurrentMap() != MapId::Map1 && !LevelsDataManager().Map())
        LevelsDataManager().SetCurrentMap(MapId::Map1);
    build(_gunDataManager);
    build(_itemsDataManager);
    build(_heroDataManager);
    build(_gradesDataManager);
    build(_resourceDataManager);
    build(_playerDataManager);
    build(_chestsDataManager);
    build(_dailyChestDataManager);
    build(_timersDataManager);
    _skillManager = std::make_shared<game::SkillManager>();
    build(_socialDataManager);
    _achievementsManager = std::make_shared<game::AchievementsManager>(SaveData(), AchievementsStaticData());
    // Both managers must exist by now, as the handler is bound to the achievements manager's
    // address.
    SocialDataManager().OnRecordRestored.Add(_achievementsManager.get(), &game::AchievementsManager::BindSavedLists);

    RepairRecord();
}

void DataManager::RepairRecord() {
    HeroDataManager().KeepAHeroAndAGun();
    GunDataManager().RemoveDisabledSlots();
    // Clamping comes last, so it covers the records as the two steps above leave them.
    ClampLevels(SaveData().HeroItems);
    ClampLevels(SaveData().Guns);
    ClampLevels(SaveData().GunGrades);
}

void DataManager::InitInLevelManagers() {
    if (const Ref<EffectsManager> effects = EffectsManager::Instance())
        effects->Clear();
    // Runs before Init, so that the in-level managers, which are handed this whole object, start
    // from a list without repeats.
    HeroDataManager().RemoveRepeatedHeroes();
    _inLevelManager.Init(*this);
    _skillManager->Init(*this);
    _prizeManager.ClearCashedWavePrizes();
}

int DataManager::GetHeroValue(HeroId hero, PlayerParameterId parameter) const {
    return ValueOf(PiecesOf(*this, hero), parameter);
}

int DataManager::GetGunValue(const GunSave& gun, GunParameterId parameter) const {
    return ValueOf(PiecesOf(*this, gun), parameter);
}

// A gun that the player does not own is worth 0.
int DataManager::GetGunValue(GunId gun, GunParameterId parameter) const {
    const std::shared_ptr<GunSave> owned = GunDataManager().GunSave(gun);
    return owned ? GetGunValue(*owned, parameter) : 0;
}

// Takes the first of the hero's guns, so the hero must have at least one.
int DataManager::GetGunValue(HeroId hero, GunParameterId parameter) const {
    return GetGunValue(GunDataManager().Guns(hero).front(), parameter);
}

std::vector<SkillId> DataManager::GunSkills(const GunSave& gun) const {
    return SkillsOf(PiecesOf(*this, gun));
}

// Includes the skills of the hero's gun, if there is one. HeroStartSkills does not: start skills
// of guns come from GunStartSkills and AllGunsStartSkills.
std::vector<SkillId> DataManager::HeroSkills(HeroId hero) const {
    std::vector<SkillId> skills = SkillsOf(PiecesOf(*this, hero));
    if (const std::shared_ptr<GunSave> gun = GunDataManager().Gun(hero))
        Append(skills, GunSkills(*gun));
    return skills;
}

std::vector<SkillLevel> DataManager::GunStartSkills(const GunSave& gun) const {
    return StartSkillsOf(PiecesOf(*this, gun));
}

std::vector<SkillLevel> DataManager::GunStartSkills(GunId gun) const {
    const std::shared_ptr<GunSave> owned = GunDataManager().GunSave(gun);
    return owned ? GunStartSkills(*owned) : std::vector<SkillLevel>();
}

std::vector<SkillLevel> DataManager::HeroStartSkills(HeroId hero) const {
    return StartSkillsOf(PiecesOf(*this, hero));
}

// Joins the lists in the order of GunIds(). A gun without a save record adds an empty list.
std::vector<SkillLevel> DataManager::AllGunsStartSkills() const {
    std::vector<SkillLevel> skills;
    for (const GunId gun : GunDataManager().GunIds())
        Append(skills, GunStartSkills(gun));
    return skills;
}

} // namespace game
