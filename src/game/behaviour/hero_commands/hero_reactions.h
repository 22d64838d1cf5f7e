#pragma once

#include "game/behaviour/interfaces.h"
#include "game/foundation/events/combat_events.h"

// Commands that answer what happens to the leading hero, for as long as they are in its runner.
namespace game {

/// A command that listens to events from its entry to its exit, and by default never finishes.
class ListeningCommand : public ILineCommand, public Trackable {
public:
    void OnExit() override { _subscriptions->Clear(); }
    bool Execute() override { return false; }

protected:
    template <class... Args, class T, class M>
    void Listen(Event<Args...>& event, M T::* method) {
        _subscriptions->Add(event, Action<Args...>(static_cast<T*>(this), method));
    }
    /// Hears the amount of every hit on the hero, and of every heal as a negative one.
    template <class T>
    void ListenToHeroDamage(void (T::*method)(int)) {
        if (Event<int>* event = HeroDamage())
            Listen(*event, method);
    }

private:
    static Event<int>* HeroDamage();

    std::unique_ptr<Subscriptions> _subscriptions = std::make_unique<Subscriptions>();
};

/// One that finishes after `duration` seconds.
class TimedListeningCommand : public ListeningCommand {
public:
    void OnEnter() override { _endTime = Time::Now() + _duration; }
    bool Execute() override { return Time::Now() >= _endTime; }

protected:
    explicit TimedListeningCommand(float duration) : _duration(duration) {}

private:
    float _duration;
    float _endTime = 0;
};

/// Has a chance to heal back the share `value` of each hit.
class PlayerRestoreDamage final : public TimedListeningCommand {
public:
    PlayerRestoreDamage(float value, float chance, float duration)
        : TimedListeningCommand(duration), _value(value), _chance(chance) {}

    void OnEnter() override;

private:
    void OnDamage(int amount);

    float _value;
    float _chance;
};

/// Deals the share `revenge` of each hit to the nearest enemy.
class PlayerRevenge final : public TimedListeningCommand {
public:
    PlayerRevenge(float revenge, float duration) : TimedListeningCommand(duration), _revenge(revenge) {}

    void OnEnter() override;

private:
    void OnDamage(int amount);

    float _revenge;
};

/// Has a chance at each kill to heal the share `vampire` of the hero's full health.
class PlayerVampire final : public TimedListeningCommand {
public:
    PlayerVampire(float chance, float vampire, float duration)
        : TimedListeningCommand(duration), _chance(chance), _vampire(vampire) {}

    void OnEnter() override;

private:
    void OnEnemyDeath();

    float _chance;
    float _vampire;
};

/// Every hit is healed back, until with that chance one kills.
class ChanceToDieChecker final : public ListeningCommand {
public:
    explicit ChanceToDieChecker(float chance) : _chance(chance) {}

    void OnEnter() override;
    bool Execute() override { return _isEnded; }

private:
    void OnDamage(int amount);

    float _chance;
    bool _isEnded = false;
};

/// Runs its commands bare at an event; with `isOnce` it finishes after that.
class CastOnEvent : public ListeningCommand {
public:
    CastOnEvent(bool isOnce, std::vector<LineCommand> commands) : _isOnce(isOnce), _commands(std::move(commands)) {}

    bool Execute() override { return _returnValue; }

protected:
    void RunCommands();

private:
    bool _isOnce;
    std::vector<LineCommand> _commands;
    bool _returnValue = false;
};

class CastOnGloryKillCast final : public CastOnEvent {
public:
    using CastOnEvent::CastOnEvent;

    void OnEnter() override;
};

/// At the start of any hero's reload.
class CastOnReloadingCast final : public CastOnEvent {
public:
    using CastOnEvent::CastOnEvent;

    void OnEnter() override;

private:
    void OnReload(const EventPlayerReload& event);
};

} // namespace game
