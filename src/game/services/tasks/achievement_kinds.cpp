/*
 * Defines how the tasks word their text, when a draw may pick them and how much one event is
 * worth. Bind fills a task's own fields after the shared ones, and IsCanBeSelected judges it
 * against the player's guns, enemies and maps. Once AddListener has run, CountingAchievement
 * passes each event to Worth and adds a positive result to the count; the yes-or-no tests below
 * return bool, which becomes 1 or 0. Player state is looked up at each call, not stored.
 */
#include "game/services/tasks/achievement_kinds.h"

#include "game/data/data_manager.h"
#include "game/hero/guns/shooter.h"
#include "game/hero/player_controller.h"
#include "game/skills/skill_manager.h"

namespace game {

REGISTER_CLASS(CompleteQuest);
REGISTER_CLASS(GetCurrency);
REGISTER_CLASS(KillEnemyAchievement);
REGISTER_CLASS(KillTypeWithGunId);
REGISTER_CLASS(KillWithGun);
REGISTER_CLASS(LevelPass);
REGISTER_CLASS(LevelPassWithTheGun);
REGISTER_CLASS(LevelUpAnyGun);
REGISTER_CLASS(LevelUpGun);
REGISTER_CLASS(LocationUnlocked);
REGISTER_CLASS(MaxAllSkills);
REGISTER_CLASS(MaxLevelAnyGun);
REGISTER_CLASS(MaxSkill);
REGISTER_CLASS(MaxSkillRandom);

namespace {

constexpr Level NearLastLevel = Level::Level15;

bool IsOwned(GunId gun) {
    return Data().GunDataManager().GunSave(gun) != nullptr;
}

// No hero means no gun in hand, so kills heard while the instance is missing count for nothing in
// the tasks that ask for a held gun.
bool IsInHand(GunId gun) {
    const Ref<PlayerController> hero = PlayerController::Instance();
    return hero && hero->Shooter()->GunId() == gun;
}

// The whole count must fit under the last level. Were that level 20, a gun at 17 would pass for 3
// upgrades, since 17 + 3 is 20, and fail for 4.
bool HasLevelsLeft(const GunSave& gun, int count) {
    return static_cast<int>(gun.Level) + count <= static_cast<int>(StaticData::LastLevel);
}

bool IsAnyInPresentDay(const std::vector<EnemyTypeId>& kinds) {
    const OrderedSet<EnemyTypeId> present = Data().LevelsDataManager().EnemyTypes();
    return std::ranges::any_of(kinds, [&](EnemyTypeId kind) { return present.Contains(kind); });
}

std::string EnemyName(EnemyTypeId kind) {
    return Localize(fmt::format("EnemyType.{}", kind));
}

MapId NextMap() {
    const LevelsDataManager& levels = Data().LevelsDataManager();
    return levels.Next(levels.CurrentMap());
}

// A null skill is not at its top grade; MaxSkill::Worth relies on that before it reads the skill.
bool IsAtTopGrade(const std::shared_ptr<Skill>& skill) {
    return skill && skill->IsMax(skill->Level);
}

} // namespace

std::string CompleteQuest::Description() const {
    return Localize(LocalizationKey(), MaxCount());
}

// The base call reads prize, count and difficulty; an override that left it out would keep their
// defaults.
void GetCurrency::Bind(Fields& fields) {
    Achievement::Bind(fields);
    FIELDS(fields, CurrencyId);
}

std::string GetCurrency::Description() const {
    return Localize(LocalizationKey(), MaxCount(), LocalizedName(CurrencyId));
}

void KillEnemyAchievement::Bind(Fields& fields) {
    Achievement::Bind(fields);
    FIELDS(fields, _enemyTypeIds);
}

std::string KillEnemyAchievement::Description() const {
    // An empty list stands for any enemy, here as in IsCanBeSelected and Worth; the three must
    // agree.
    const std::string enemies = _enemyTypeIds.empty() ? Localize("EnemyType.Any") : EnemyName(_enemyTypeIds[0]);
    return Localize(LocalizationKey(), MaxCount(), enemies);
}

bool KillEnemyAchievement::IsCanBeSelected() const {
    return _enemyTypeIds.empty() || IsAnyInPresentDay(_enemyTypeIds);
}

int KillEnemyAchievement::Worth(const EventEnemyDeath& event) const {
    return _enemyTypeIds.empty() || Contains(_enemyTypeIds, event.EnemyTypeId);
}

void KillTypeWithGunId::Bind(Fields& fields) {
    Achievement::Bind(fields);
    FIELDS(fields, _enemyTypeIds, _gunId);
}

std::string KillTypeWithGunId::Description() const {
    // The call to at(0) throws on an empty list, so this task's data must name at least one kind.
    return Localize(LocalizationKey(), MaxCount(), EnemyName(_enemyTypeIds.at(0)), LocalizedName(_gunId));
}

bool KillTypeWithGunId::IsCanBeSelected() const {
    return IsOwned(_gunId) && IsAnyInPresentDay(_enemyTypeIds);
}

int KillTypeWithGunId::Worth(const EventEnemyDeath& event) const {
    return IsInHand(_gunId) && Contains(_enemyTypeIds, event.EnemyTypeId);
}

void KillWithGun::Bind(Fields& fields) {
    Achievement::Bind(fields);
    FIELDS(fields, _gunId);
}

std::string KillWithGun::Description() const {
    return Localize(LocalizationKey(), MaxCount(), LocalizedName(_gunId));
}

bool KillWithGun::IsCanBeSelected() const {
    return IsOwned(_gunId);
}

int KillWithGun::Worth(const EventEnemyDeath&) const {
    return IsInHand(_gunId);
}

std::string LevelPass::Description() const {
    return Localize(LocalizationKey(), MaxCount());
}

void LevelPassWithTheGun::Bind(Fields& fields) {
    Achievement::Bind(fields);
    FIELDS(fields, _gunId);
}

std::string LevelPassWithTheGun::Description() const {
    return Localize(LocalizationKey(), MaxCount(), LocalizedName(_gunId));
}

bool LevelPassWithTheGun::IsCanBeSelected() const {
    return IsOwned(_gunId);
}

int LevelPassWithTheGun::Worth(const EventLevelEnded&) const {
    return Contains(Data().GunDataManager().GunIds(), _gunId);
}

bool LevelUpAnyGun::IsCanBeSelected() const {
    // One gun must have room for the whole count: two guns with 2 levels left each do not make a
    // task of 3 possible.
    return std::ranges::any_of(Data().GunDataManager().GunSaves(),
                               [this](const auto& gun) { return HasLevelsLeft(*gun, MaxCount()); });
}

void LevelUpGun::Bind(Fields& fields) {
    Achievement::Bind(fields);
    FIELDS(fields, GunId);
}

std::string LevelUpGun::Description() const {
    return Localize(LocalizationKey(), LocalizedName(GunId));
}

bool LevelUpGun::IsCanBeSelected() const {
    const std::shared_ptr<GunSave> gun = Data().GunDataManager().GunSave(GunId);
    return gun && HasLevelsLeft(*gun, MaxCount());
}

std::string LocationUnlocked::Description() const {
    return Localize(LocalizationKey(), LocalizedName(NextMap()));
}

bool LocationUnlocked::IsCanBeSelected() const {
    // When Next gives back the current map, there is nothing further to open.
    return NextMap() != Data().LevelsDataManager().CurrentMap();
}

std::string MaxAllSkills::Description() const {
    return Localize(LocalizationKey(), MaxCount());
}

int MaxAllSkills::Worth(const EventSkillUp&) const {
    const SkillManager& skills = Data().SkillManager();
    // A test of all grades is true for an empty list, so it would not do alone; the limit test
    // must hold too.
    return skills.IsSkillLimitExcited() &&
           std::ranges::all_of(skills.SkillsLimits(), [&](SkillId id) { return IsAtTopGrade(skills.GetSkill(id)); });
}

bool MaxLevelAnyGun::IsCanBeSelected() const {
    return std::ranges::any_of(Data().GunDataManager().GunSaves(), [](const auto& gun) {
        return gun->Level >= NearLastLevel && gun->Level <= StaticData::LastLevel;
    });
}

int MaxLevelAnyGun::Worth(const EventLevelUpGun& event) const {
    return event.Level >= StaticData::LastLevel;
}

void MaxSkill::Bind(Fields& fields) {
    Achievement::Bind(fields);
    FIELDS(fields, _skillId);
}

std::string MaxSkill::Description() const {
    return Localize(LocalizationKey(), LocalizedName(_skillId), MaxCount());
}

int MaxSkill::Worth(const EventSkillUp& event) const {
    // IsAtTopGrade has to come first, since it rejects a null skill before its Id is read.
    return IsAtTopGrade(event.Skill) && event.Skill->Id == _skillId;
}

void MaxSkillRandom::Init(std::shared_ptr<AchievementSaveData> saveData, DailyAchievementId id) {
    MaxSkill::Init(std::move(saveData), id);
    const std::vector<SkillId> general =
        SkillManager::SkillsArray(Data(), false, Data().HeroDataManager().ActiveHero()).Keys();
    // Replaces the skill read by Bind. InitAchievements calls Init before AddListener, so the pick
    // is in place when counting starts, and Description and Worth both use it.
    _skillId = general[Random::Range(0, static_cast<int>(general.size()))];
}

} // namespace game
