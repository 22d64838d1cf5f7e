/*
 * Answers what to show or spawn for an id, out of a separate table for each purpose: templates,
 * meshes, sprites, colours and materials. `Bind` ties the tables to the authored settings, and the
 * lookups then only read them. Most lookups go through `LookUp`, so their callers must cope with
 * an empty result; a few answer a miss with a fallback of their own. `Validate` goes over many of
 * the tables in one pass and changes nothing.
 */
#include "game/data/settings/visual_static_data.h"

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/sprite.h"
#include "game/data/settings/lookup.h"
#include "game/foundation/extensions.h"
#include "game/foundation/pool.h"
#include "game/hero/health/indicators.h"
#include "game/hero/pickups/pick_up.h"
#include "game/hero/player_controller.h"
#include "game/hero/projectiles/rocket.h"
#include "game/level/drones/drone.h"
#include "game/level/enemies/enemy.h"
#include "game/level/zones/action_zone.h"

namespace game {
namespace {

// Opaque light grey, so that something with an unlisted rarity still shows.
constexpr Color UnknownRarityColor{0.8f, 0.8f, 0.8f, 1};

// Checks a table of mesh pairs for entries that are only half filled. Each message below needs one
// mesh present and the other absent, so a pair without both meets neither condition and is a
// matter for `RequireValues` alone. The loop does not stop at a bad entry, so one run reports all
// the half-filled pairs.
template <class Id>
void RequireMeshes(const OrderedMap<Id, MeshType>& entries, std::string_view ifEmpty) {
    RequireValues(entries, ifEmpty);
    for (const auto& [id, meshes] : entries) {
        if (!meshes.Normal && meshes.LowPoly)
            Log::Error("Normal mesh for {0} == null", id);
        if (meshes.Normal && !meshes.LowPoly)
            Log::Error("LowPoly mesh for {0} == null", id);
    }
}

} // namespace

REGISTER_CLASS(VisualStaticData);

// A table has to stand in one of these lists to be filled from the settings; the grouping into
// several lists has no effect on the lookups.
void VisualStaticData::Bind(Fields& fields) {
    FIELDS(fields, EnemyLayerMask, WallsLayerMask, RicochetLayerMask, PLayerLayerMask, DeathWaitTime);
    FIELDS(fields, GroundProgressTemplate, _heroModels, _enemies, _pickUps, _drones, _rockets);
    FIELDS(fields, ActionZoneTemplate, _actionZones, _traps);
    FIELDS(fields, _guns, _heros, _items, _gunGradeMeshes, _gunMeshes, _enemyMeshes);
    FIELDS(fields, _gunsByRarityIcons, _itemsByRarityIcons, _questIcons, _waveStateIcons, _goldPackIcons, _energyIcons,
           _chestIcons, _enemiesIcons, _prizeIcons, _gunIcons, _heroItemIcons, _currencyIcons, _heroItemSlotIcons,
           _gunParanmeterIcons, _playerParameterIcons, _skillIcons, _gunGradeIcons, _gunGradeSlotIcons, _mapIcons,
           _gunSprite, _gradeSprite, _itemSprite);
    FIELDS(fields, _iconsColors, _rarityColors, _bulletDamageMaterials);
}

// `LookUp` is given the catalogue as well as the table, because the message names both the id, as
// {0}, and the catalogue, as {1}. The other lookups follow the same pattern.
const Template<PlayerController>& VisualStaticData::Hero(HeroId id) const {
    return LookUp(*this, _heroModels, id, "No Hero id {0} in StaticData SO {1}");
}

const Template<Enemy>& VisualStaticData::Enemy(EnemyTypeId id) const {
    return LookUp(*this, _enemies, id, "No enemy id {0} in VisualStaticData SO {1}");
}

const Template<PickUp>& VisualStaticData::PickUp(PickUpId id) const {
    return LookUp(*this, _pickUps, id, "No _randomPickUps id {0} in VisualStaticData SO {1}");
}

const Template<Pooled>& VisualStaticData::Trap(TrapId id) const {
    return LookUp(*this, _traps, id, "No _traps id {0} in StaticData SO {1}");
}

// Keyed by `TrapId` just as `Trap` is, but from a table of its own: a trap that has a template
// gets no zone here until it is listed in `_actionZones` too.
const Template<ActionZone>& VisualStaticData::ActionZone(TrapId id) const {
    return LookUp(*this, _actionZones, id, "No _actionZones id {0} in StaticData SO {1}");
}

const Template<Rocket>& VisualStaticData::Rocket(RocketTypeId id) const {
    return LookUp(*this, _rockets, id, "No _rockets id {0} in StaticData SO {1}");
}

const Template<Drone>& VisualStaticData::Drone(DroneType id) const {
    return LookUp(*this, _drones, id, "No _drones id {0} in StaticData SO {1}");
}

// `Get` turns the table's asset into a plain pointer, which does not own the settings. It is null
// for an id without an entry, so test it before use. `HeroSettings` and `Item` work alike.
const VisualGunSettings* VisualStaticData::Gun(GunId id) const {
    return LookUp(*this, _guns, id, "No Gun id {0} in StaticData SO {1}").Get();
}

const VisualItemSettings* VisualStaticData::HeroSettings(HeroId id) const {
    return LookUp(*this, _heros, id, "No Hero id {0} in StaticData SO {1}").Get();
}

const VisualItemSettings* VisualStaticData::Item(HeroItemId id) const {
    return LookUp(*this, _items, id, "No Item id {0} in StaticData SO {1}").Get();
}

const MeshType& VisualStaticData::GunGradeMesh(GunGradeId id) const {
    return LookUp(*this, _gunGradeMeshes, id, "No gunGrade mesh id {0} in VisualStaticData SO {1}");
}

// An unknown id yields an empty pair, and so a null mesh. One half never stands in for the other:
// with only `Normal` filled, asking for low-poly gives null.
Asset<Mesh> VisualStaticData::GunMesh(GunId id, bool isLowPoly) const {
    return LookUp(*this, _gunMeshes, id, "No gun mesh id {0} in VisualStaticData SO {1}").Get(isLowPoly);
}

// Uses `Find` instead of `LookUp`, which keeps a miss quiet; an unlisted kind and one with an
// empty list both give null. The choice is drawn again on each call, so two calls for the same
// kind can differ, and a caller that needs a lasting look must keep the result.
Asset<Mesh> VisualStaticData::EnemyMesh(EnemyTypeId id) const {
    const std::vector<Asset<Mesh>>* meshes = _enemyMeshes.Find(id);
    return meshes && !meshes->empty() ? ArrayExtensions::Random(*meshes) : nullptr;
}

// Guns and items both have an icon by `RarityId`, so an overload of `Icon` could not tell them
// apart; hence the two named methods.
Asset<Sprite> VisualStaticData::GunIconByRarity(RarityId id) const {
    return LookUp(*this, _gunsByRarityIcons, id, "No GunIconByRarity icon for {0} in VisualStaticData SO {1}");
}

Asset<Sprite> VisualStaticData::ItemIconByRarity(RarityId id) const {
    return LookUp(*this, _itemsByRarityIcons, id, "No ItemIconByRarity icon for {0} in VisualStaticData SO {1}");
}

// From here on the type of the id alone selects the table: a `GunId` reads `_gunIcons`, a
// `GunGradeId` reads `_gunGradeIcons`. A new overload needs an id type that no other one takes.
Asset<Sprite> VisualStaticData::Icon(QuestIconTypeId id) const {
    return LookUp(*this, _questIcons, id, "No quest icon for {0} in VisualStaticData SO {1}");
}

Asset<Sprite> VisualStaticData::Icon(WaveTypeId id) const {
    return LookUp(*this, _waveStateIcons, id, "No waveIcon icon for {0} in VisualStaticData SO {1}");
}

Asset<Sprite> VisualStaticData::Icon(GoldPackId id) const {
    return LookUp(*this, _goldPackIcons, id, "No goldPack icon for {0} in VisualStaticData SO {1}");
}

Asset<Sprite> VisualStaticData::Icon(EnergyPackId id) const {
    return LookUp(*this, _energyIcons, id, "No energy icon for {0} in VisualStaticData SO {1}");
}

Asset<Sprite> VisualStaticData::Icon(RewardChestTypeId id) const {
    return LookUp(*this, _chestIcons, id, "No reward icon for {0} in VisualStaticData SO {1}");
}

Asset<Sprite> VisualStaticData::Icon(EnemyTypeId id) const {
    return LookUp(*this, _enemiesIcons, id, "No enemy icon for {0} in VisualStaticData SO {1}");
}

Asset<Sprite> VisualStaticData::Icon(PrizeId id) const {
    return LookUp(*this, _prizeIcons, id, "No Prize id {0} in VisualStaticData SO {1}");
}

Asset<Sprite> VisualStaticData::Icon(GunId id) const {
    return LookUp(*this, _gunIcons, id, "No gun icon for {0} in VisualStaticData SO {1}");
}

Asset<Sprite> VisualStaticData::Icon(HeroItemId id) const {
    return LookUp(*this, _heroItemIcons, id, "No _heroItemIcons id {0} in VisualStaticData SO {1}");
}

Asset<Sprite> VisualStaticData::Icon(CurrencyId id) const {
    return LookUp(*this, _currencyIcons, id, "No _currencyIcons id {0} in VisualStaticData SO {1}");
}

Asset<Sprite> VisualStaticData::Icon(HeroItemSlotId id) const {
    return LookUp(*this, _heroItemSlotIcons, id, "No _heroItemSlotIcons id {0} in VisualStaticData SO {1}");
}

Asset<Sprite> VisualStaticData::Icon(GunParameterId id) const {
    return LookUp(*this, _gunParanmeterIcons, id, "No gunParameterId id {0} in VisualStaticData SO {1}");
}

Asset<Sprite> VisualStaticData::Icon(PlayerParameterId id) const {
    return LookUp(*this, _playerParameterIcons, id, "No playerParameterId id {0} in VisualStaticData SO {1}");
}

Asset<Sprite> VisualStaticData::Icon(SkillId id) const {
    return LookUp(*this, _skillIcons, id, "No _skillIcons id {0} in VisualStaticData SO {1}");
}

Asset<Sprite> VisualStaticData::Icon(GunGradeId id) const {
    return LookUp(*this, _gunGradeIcons, id, "No _gunGradeIcons id {0} in VisualStaticData SO {1}");
}

Asset<Sprite> VisualStaticData::Icon(GunGradeSlotId id) const {
    return LookUp(*this, _gunGradeSlotIcons, id, "No _gunGradeSlotIcons id {0} in VisualStaticData SO {1}");
}

Asset<Sprite> VisualStaticData::Icon(MapId id) const {
    const Asset<Sprite>& icon = LookUp(*this, _mapIcons, id, "No map id {0} in VisualStaticData SO {1}");
    // Covers both an unlisted map and one listed with an empty sprite. The result is still empty
    // if `Map1` has no picture itself.
    return icon ? icon : _mapIcons.ValueOr(MapId::Map1);
}

Color VisualStaticData::ColorByRarity(RarityId id) const {
    if (const Color* color = _rarityColors.Find(id))
        return *color;
    Log::Info("No _rarityColors id {0} in StaticData SO {1}", id, Name());
    return UnknownRarityColor;
}

Color VisualStaticData::ColorBySkillLevel(int skillLevel) const {
    // Has to come before the clamp, whose upper bound would be -1 for an empty table. White with
    // alpha 0 is fully transparent.
    if (_iconsColors.empty()) {
        Log::Info("No _iconsColors in StaticData SO {0}", Name());
        return Color::White.WithAlpha(0);
    }
    // The clamped number is used as a key, which is why the keys must run from 0 without gaps.
    // With three colours, level 5 gives the one at key 2 and level -1 the one at key 0.
    return _iconsColors.At(Clamp(skillLevel, 0, static_cast<int>(_iconsColors.size()) - 1));
}

Asset<Material> VisualStaticData::BulletDamageColor(int damage) const {
    // Leaves early because the fallback index 0 below needs at least one material.
    if (_bulletDamageMaterials.empty())
        return nullptr;
    // Unlike the skill colours, a number past the end goes back to the first entry, not the last:
    // with four materials, 3 gives the last one and 4 the first. `std::ssize` is signed, which
    // keeps the comparison with an `int` free of unsigned conversion.
    return _bulletDamageMaterials[damage >= 0 && damage < std::ssize(_bulletDamageMaterials) ? damage : 0];
}

// The {0} in each message stands for the id at fault. Only tables named here are checked, so a new
// one needs its own line; tables of `MeshType` go through `RequireMeshes`, which also looks at the
// two halves.
void VisualStaticData::Validate() const {
    RequireMeshes(_gunMeshes, "No gunMesh for {0}");
    RequireMeshes(_gunGradeMeshes, "No gunGradeMesh for {0}");
    RequireValues(_goldPackIcons, "No goldPack icon for {0}");
    RequireValues(_chestIcons, "No _chestIcon for {0}");
    RequireValues(_questIcons, "No _questIcon for {0}");
    RequireValues(_gunsByRarityIcons, "No _gunsByRarityIcon for {0}");
    RequireValues(_itemsByRarityIcons, "No _itemsByRarityIcon for {0}");
    RequireValues(_waveStateIcons, "No _waveIcon for {0}");
    RequireValues(_enemiesIcons, "No _enemiesIcon for {0}");
    RequireValues(_traps, "No trap for {0}");
    RequireValues(_pickUps, "No pickUp for {0}");
    RequireValues(_enemies, "No enemy for {0}");
    RequireValues(_enemyMeshes, "No enemyMeshes for {0}");
    RequireValues(_guns, "No gun for {0}");
    RequireValues(_heros, "No hero for {0}");
    RequireValues(_items, "No item for {0}");
    RequireValues(_gunParanmeterIcons, "No gunParanmeterIcon for {0}");
    RequireValues(_playerParameterIcons, "No playerParameterIcon for {0}");
}

} // namespace game
