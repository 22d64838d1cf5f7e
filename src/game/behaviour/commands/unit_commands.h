#pragma once

#include "engine/animation/animator_id.h"
#include "game/behaviour/interfaces.h"

namespace game {

class AddImmunity final : public BaseLineCommand {
public:
    AddImmunity(Ref<IZombie> zombie, std::type_index type) : _zombie(zombie), _type(type) {}

    bool Execute() override;

private:
    Ref<IZombie> _zombie;
    std::type_index _type;
};

class RemoveImmunity final : public BaseLineCommand {
public:
    RemoveImmunity(Ref<IZombie> zombie, std::type_index type) : _zombie(zombie), _type(type) {}

    bool Execute() override;

private:
    Ref<IZombie> _zombie;
    std::type_index _type;
};

/// Adds, or takes away, one immunity to each of the classes of state.
class SetImmunityCommand final : public BaseLineCommand {
public:
    SetImmunityCommand(Ref<IZombie> enemy, bool isOn, std::vector<std::type_index> type)
        : _enemy(enemy), _isOn(isOn), _type(std::move(type)) {}

    bool Execute() override;

private:
    Ref<IZombie> _enemy;
    bool _isOn;
    std::vector<std::type_index> _type;
};

/// Starts a cast on one enemy, or refreshes the one of its kind that runs there.
class CastToZombie final : public BaseLineCommand {
public:
    CastToZombie(Ref<IZombie> zombie, CastCommand castCommand)
        : _zombie(zombie), _castCommand(std::move(castCommand)) {}

    bool Execute() override;

private:
    Ref<IZombie> _zombie;
    CastCommand _castCommand;
};

/// Sets a flag of an animator.
class SetBoolean final : public BaseLineCommand {
public:
    SetBoolean(Ref<Animator> animator, AnimatorId triggerHash, bool value)
        : _animator(animator), _triggerHash(triggerHash), _value(value) {}

    bool Execute() override;

private:
    Ref<Animator> _animator;
    AnimatorId _triggerHash;
    bool _value;
};

/// Fires a trigger of an animator.
class SetTrigger final : public BaseLineCommand {
public:
    SetTrigger(Ref<Animator> animator, AnimatorId triggerHash) : _animator(animator), _triggerHash(triggerHash) {}

    bool Execute() override;

private:
    Ref<Animator> _animator;
    AnimatorId _triggerHash;
};

/// Deals ordinary damage.
class MakeDamage final : public BaseLineCommand {
public:
    MakeDamage(Ref<HealthBar> healthBar, int damage) : _healthBar(healthBar), _damage(damage) {}

    bool Execute() override;

private:
    Ref<HealthBar> _healthBar;
    int _damage;
};

/// Kills by ordinary damage.
class MakeDead final : public BaseLineCommand {
public:
    explicit MakeDead(Ref<HealthBar> healthBar) : _healthBar(healthBar) {}

    bool Execute() override;

private:
    Ref<HealthBar> _healthBar;
};

class ReturnToPool final : public BaseLineCommand {
public:
    explicit ReturnToPool(Ref<Pooled> pooled) : _pooled(pooled) {}

    bool Execute() override;

private:
    Ref<Pooled> _pooled;
};

/// Counts an enemy's death for the run, announces it, and awards its achievement if it has one.
class ZombieDeathEventsCall final : public BaseLineCommand {
public:
    explicit ZombieDeathEventsCall(Ref<IZombie> zombie) : _zombie(zombie) {}

    bool Execute() override;

private:
    void CheckAchievements() const;

    Ref<IZombie> _zombie;
};

/// Scatters an enemy's drops in rings about it, one after another. They go on coming after the command has gone.
class CreatePickUp final : public BaseLineCommand {
public:
    explicit CreatePickUp(Ref<IZombie> zombie) : _zombie(zombie) {}

    bool Execute() override;

private:
    static void Create(PickUpId id, Vector3 from, Vector3 spot);

    Ref<IZombie> _zombie;
};

/// Throws a pick-up to a spot in an arc whose top is at the height `peak`. The tweens carry the object as their id.
void TossPickUp(Ref<SceneObject> pickUp, Vector3 spot, float peak, float time);

} // namespace game
