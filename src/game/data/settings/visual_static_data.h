#pragma once

#include "game/data/settings/visual_settings.h"

namespace engine {
class Material;
class Sprite;
} // namespace engine

namespace game {

class ActionZone;
class Drone;
class Enemy;
class CircleProgress3d;
class PickUp;
class PlayerController;
class Rocket;

/// The catalogue of everything that the game shows or spawns by id, authored in settings/catalogue, one file to an
/// area. Unless a lookup says otherwise, it logs an id that has no entry and gives something empty.
class VisualStaticData final : public Settings {
public:
    void Bind(Fields& fields) override;

    const Template<PlayerController>& Hero(HeroId id) const;
    const Template<game::Enemy>& Enemy(EnemyTypeId id) const;
    const Template<game::PickUp>& PickUp(PickUpId id) const;
    const Template<Pooled>& Trap(TrapId id) const;
    const Template<game::ActionZone>& ActionZone(TrapId id) const;
    const Template<game::Rocket>& Rocket(RocketTypeId id) const;
    const Template<game::Drone>& Drone(DroneType id) const;

    const VisualGunSettings* Gun(GunId id) const;
    const VisualItemSettings* HeroSettings(HeroId id) const;
    const VisualItemSettings* Item(HeroItemId id) const;

    const MeshType& GunGradeMesh(GunGradeId id) const;
    Asset<Mesh> GunMesh(GunId id, bool isLowPoly) const;
    /// Any one of the kind's looks. A kind without any is not logged.
    Asset<Mesh> EnemyMesh(EnemyTypeId id) const;

    Asset<Sprite> GunIconByRarity(RarityId id) const;
    Asset<Sprite> ItemIconByRarity(RarityId id) const;
    Asset<Sprite> Icon(QuestIconTypeId id) const;
    Asset<Sprite> Icon(WaveTypeId id) const;
    Asset<Sprite> Icon(GoldPackId id) const;
    Asset<Sprite> Icon(EnergyPackId id) const;
    Asset<Sprite> Icon(RewardChestTypeId id) const;
    Asset<Sprite> Icon(EnemyTypeId id) const;
    Asset<Sprite> Icon(PrizeId id) const;
    Asset<Sprite> Icon(GunId id) const;
    Asset<Sprite> Icon(HeroItemId id) const;
    Asset<Sprite> Icon(CurrencyId id) const;
    Asset<Sprite> Icon(HeroItemSlotId id) const;
    Asset<Sprite> Icon(GunParameterId id) const;
    Asset<Sprite> Icon(PlayerParameterId id) const;
    Asset<Sprite> Icon(SkillId id) const;
    Asset<Sprite> Icon(GunGradeId id) const;
    Asset<Sprite> Icon(GunGradeSlotId id) const;
    /// Falls back on the first map's picture.
    Asset<Sprite> Icon(MapId id) const;

    /// Falls back on grey.
    Color ColorByRarity(RarityId id) const;
    /// Grades count from 0, and are held within the table.
    Color ColorBySkillLevel(int skillLevel) const;
    /// The look of bullet trails after that many grades of the damage skill; beyond the list, the first.
    Asset<Material> BulletDamageColor(int damage) const;

    /// Logs an error for every id that is listed without a value.
    void Validate() const;

    LayerMask EnemyLayerMask;
    LayerMask WallsLayerMask;
    LayerMask RicochetLayerMask;
    LayerMask PLayerLayerMask;
    Template<game::ActionZone> ActionZoneTemplate;
    Template<CircleProgress3d> GroundProgressTemplate; ///< The circle under a glory-kill victim.
    float DeathWaitTime = 2;                           ///< Seconds that a dead enemy lies there.

private:
    template <class Id>
    using Icons = OrderedMap<Id, Asset<Sprite>>;

    OrderedMap<HeroId, Template<PlayerController>> _heroModels;
    OrderedMap<EnemyTypeId, Template<game::Enemy>> _enemies;
    OrderedMap<PickUpId, Template<game::PickUp>> _pickUps;
    OrderedMap<TrapId, Template<Pooled>> _traps;
    OrderedMap<TrapId, Template<game::ActionZone>> _actionZones;
    OrderedMap<RocketTypeId, Template<game::Rocket>> _rockets;
    OrderedMap<DroneType, Template<game::Drone>> _drones;
    OrderedMap<GunId, Asset<VisualGunSettings>> _guns;
    OrderedMap<HeroId, Asset<VisualItemSettings>> _heros;
    OrderedMap<HeroItemId, Asset<VisualItemSettings>> _items;
    OrderedMap<GunGradeId, MeshType> _gunGradeMeshes;
    OrderedMap<GunId, MeshType> _gunMeshes;
    OrderedMap<EnemyTypeId, std::vector<Asset<Mesh>>> _enemyMeshes;

    Icons<RarityId> _gunsByRarityIcons;
    Icons<RarityId> _itemsByRarityIcons;
    Icons<QuestIconTypeId> _questIcons;
    Icons<WaveTypeId> _waveStateIcons;
    Icons<GoldPackId> _goldPackIcons;
    Icons<EnergyPackId> _energyIcons;
    Icons<RewardChestTypeId> _chestIcons;
    Icons<EnemyTypeId> _enemiesIcons;
    Icons<PrizeId> _prizeIcons;
    Icons<GunId> _gunIcons;
    Icons<HeroItemId> _heroItemIcons;
    Icons<CurrencyId> _currencyIcons;
    Icons<HeroItemSlotId> _heroItemSlotIcons;
    Icons<GunParameterId> _gunParanmeterIcons;
    Icons<PlayerParameterId> _playerParameterIcons;
    Icons<SkillId> _skillIcons;
    Icons<GunGradeId> _gunGradeIcons;
    Icons<GunGradeSlotId> _gunGradeSlotIcons;
    Icons<MapId> _mapIcons;
    Asset<Sprite> _gunSprite;
    Asset<Sprite> _gradeSprite;
    Asset<Sprite> _itemSprite;

    OrderedMap<int, Color> _iconsColors; ///< By skill grade, from 0 and without gaps.
    OrderedMap<RarityId, Color> _rarityColors;
    std::vector<Asset<Material>> _bulletDamageMaterials;
};

} // namespace game
