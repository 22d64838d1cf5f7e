#pragma once

#include "game/foundation/prelude.h"

#include <typeindex>

namespace engine {
class Animator;
class Collider;
class NavigationAgent;
} // namespace engine

namespace game {

class Caster;
class EnemyHead;
class HealthBar;
class IZombie;
class Pooled;

/// A shared pointer that is also made from a temporary of any fitting class, so that behaviour is written as a plain
/// list of its steps: `ExecuteInLine(Wait(0.2f), MakeDead(bar))`. To use one step in two places, give it a name first.
/// The temporary is moved, so its constructor must not hand out `this`.
template <class Interface>
class Shared : public std::shared_ptr<Interface> {
public:
    Shared() = default;
    Shared(std::nullptr_t) {}
    template <std::derived_from<Interface> T>
    Shared(std::shared_ptr<T> held) : std::shared_ptr<Interface>(std::move(held)) {}
    template <std::derived_from<Interface> T>
    Shared(T&& made) : std::shared_ptr<Interface>(std::make_shared<T>(std::forward<T>(made))) {}
};

/// The exact class of a state, command or cast, which is what immunities and refreshing go by.
template <class T>
std::type_index ClassOf(const T& object) {
    return typeid(object);
}

/// One of the things that a unit can be doing. It is built once, and re-arms itself at every entry.
class ILineState {
public:
    virtual ~ILineState() = default;

    /// One frame of the current state. True when it has finished.
    virtual bool Tick() = 0;
    /// Asked only while a lower state runs, or none.
    virtual bool IsCanSelect() = 0;
    virtual void OnEnter() = 0;
    virtual void OnExit() = 0;
};
using LineState = Shared<ILineState>;

/// One step of behaviour. It must bear an exit at any point, even without an entry, and a new entry after that.
class ILineCommand {
public:
    virtual ~ILineCommand() = default;

    virtual void OnEnter() = 0;
    virtual void OnExit() = 0;
    /// One frame of work. True when it has finished.
    virtual bool Execute() = 0;
};
using LineCommand = Shared<ILineCommand>;

/// A command with nothing to arm or undo. One that finishes in its first call may also be run bare, with a single
/// `Execute`.
class BaseLineCommand : public ILineCommand {
public:
    void OnEnter() override {}
    void OnExit() override {}
    bool Execute() override { return true; }
};

/// A command that stands for another and passes every call on to it.
class AdapterCommand : public ILineCommand {
public:
    void OnEnter() override { Command->OnEnter(); }
    void OnExit() override { Command->OnExit(); }
    bool Execute() override { return Command->Execute(); }

protected:
    explicit AdapterCommand(LineCommand command) : Command(std::move(command)) {}

    LineCommand Command;
};

/// An effect on one enemy, run by that enemy's `Caster`. It must bear an exit before it has finished.
class ICastCommand {
public:
    virtual ~ICastCommand() = default;

    virtual void OnEnter() = 0;
    virtual void OnExit() = 0;
    /// One frame of work. True when it has finished.
    virtual bool Execute() = 0;
    /// Called on a running cast in place of starting a second of its kind.
    virtual void UpdateCast() = 0;
    virtual ICastCommand& SetTarget(Ref<IZombie> target) = 0;
    virtual bool IsSameKind(const ICastCommand& other) const { return ClassOf(*this) == ClassOf(other); }
};
using CastCommand = Shared<ICastCommand>;

/// A cast that can serve as a template, to be copied for every enemy it lands on.
class ICopyableCastCommand : public ICastCommand {
public:
    /// A new, unbound cast with the same construction values.
    virtual Shared<ICopyableCastCommand> Copy() const = 0;
};
using CopyableCast = Shared<ICopyableCastCommand>;

/// The plainest form of an effect on an enemy: bound to it, then run until it says it is done.
class ICast {
public:
    virtual ~ICast() = default;

    virtual void SetEnemy(Ref<IZombie> enemy) = 0;
    /// True when it has finished.
    virtual bool Execute() = 0;
};

/// What states, commands and casts see of an enemy.
class IZombie {
public:
    virtual bool IsVisible() const = 0;
    virtual game::EnemyTypeId EnemyTypeId() const = 0;
    /// What it drops.
    virtual const std::vector<PickUpId>& PickUps() const = 0;
    virtual Ref<NavigationAgent> Agent() const = 0;
    virtual Ref<engine::Animator> Animator() const = 0;
    /// Its hit box.
    virtual Ref<engine::Collider> Collider() const = 0;
    virtual Ref<game::HealthBar> HealthBar() const = 0;
    virtual game::Caster& Caster() = 0;
    virtual Ref<SceneObject> Transform() const = 0;
    /// Empty for a kind without one.
    virtual Ref<EnemyHead> Head() const = 0;
    virtual Ref<SceneObject> Model() const = 0;
    /// The parent of the effects that it carries.
    virtual Ref<SceneObject> EffectsContainer() const = 0;
    /// Metres a second, with the multiplier.
    virtual float Speed() const = 0;
    virtual Ref<game::Pooled> Pooled() = 0;
    virtual float SpeedMultiplier() const = 0;
    virtual void SetSpeedMultiplier(float multiplier) = 0;
    /// How often this pooled copy has died.
    virtual int DeathIndex() const = 0;
    /// Whether it waits for a glory kill.
    virtual bool IsVictim() const = 0;
    virtual void SetVictim(bool isVictim) = 0;
    /// Interrupts whatever it is doing, unless it is dead or immune to the state's exact class.
    virtual void SetUrgentState(LineState state) = 0;
    /// Immunities are counted: one added twice has to be removed twice.
    virtual void AddImmunity(std::type_index state) = 0;
    virtual void RemoveImmunity(std::type_index state) = 0;
    /// Whether it lies after a knock-down.
    virtual bool IsFallState() const = 0;
    /// Where it will be in that many seconds if it walks straight on.
    virtual Vector3 NextPosition(float time) const = 0;

    template <std::derived_from<ILineState>... States>
    void AddImmunities() {
        (AddImmunity(typeid(States)), ...);
    }
    template <std::derived_from<ILineState>... States>
    void RemoveImmunities() {
        (RemoveImmunity(typeid(States)), ...);
    }

protected:
    virtual ~IZombie() = default;
};

/// What states see of a friendly unit.
class IGameUnit {
public:
    virtual Ref<NavigationAgent> Agent() const = 0;
    virtual Ref<engine::Animator> Animator() const = 0;
    virtual Ref<game::HealthBar> HealthBar() const = 0;
    virtual Ref<SceneObject> Transform() const = 0;
    virtual void SetUrgentState(LineState state) = 0;

protected:
    virtual ~IGameUnit() = default;
};

} // namespace game
