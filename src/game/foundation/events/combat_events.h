#pragma once

#include "game/foundation/events/event_manager.h"

namespace game {

class Enemy;
class IZombie;

struct EventEnemyCreate : GameEvent {
    game::EnemyTypeId EnemyTypeId{};
    Ref<game::Enemy> Enemy;
};

struct EventEnemyDeath : GameEvent {
    Vector3 Position;
    game::EnemyTypeId EnemyTypeId{}; ///< `NotSet` is no kill: a resumed run uses it to refresh the displays.
};

struct EventBossDamage : GameEvent {
    int Damage = 0;
    int Hp = 0;
    int PrevHp = 0;
    int MaxHp = 0;
};

/// Shakes the camera.
struct EventExplosion : GameEvent {
    float Magnitude = 1;
    float Duration = 1; ///< Seconds.
};

/// An enemy becomes open to a glory kill, or stops being so.
struct EventVictimState : GameEvent {
    Ref<IZombie> Enemy;
    bool IsStart = false;
};

struct EventGloryKill : GameEvent {};

struct EventPlayerDamage : GameEvent {
    int Damage = 0;
    int Hp = 0;
    int PrevHp = 0;
    int MaxHp = 0;
};

struct EventPlayersShieldChange : GameEvent {
    int Shield = 0; ///< Charges left.
    int MaxShield = 0;
};

struct EventPlayerFireBullet : GameEvent {
    int AmmoLeft = 0; ///< After this shot.
    int AmmoMax = 0;
    game::GunId GunId{};
    game::HeroId HeroId{};
};

struct EventPlayerReload : GameEvent {
    bool Ended = false; ///< False when the reload starts.
    bool NoMoreAmmo = false;
    game::GunId GunId{};
    bool IsAllGuns = false;
    game::HeroId HeroId{};
};

struct EventGunChanged : GameEvent {
    game::GunId GunId{}; ///< The gun now in hand.
    game::HeroId HeroId{};
};

struct EventPickUp : GameEvent {
    PickUpId TypeId{};
    Ref<SceneObject> PickedObject;
};

/// The hero has stopped, or started to move.
struct EventStayStateChanged : GameEvent {
    bool IsStaying = false;
};

/// Once a second while the hero stands still.
struct EventStaySecond : GameEvent {};

} // namespace game
