#pragma once

#include "game/behaviour/interfaces.h"

// States that can be selected only while an enemy is dead, and so stand at the top of its list: the victim state last.
namespace game {

class CircleProgress3d;

/// Dies, drops its pick-ups, lies a while, sinks, and goes back to the pool.
class ZombieDeathState final : public ILineState {
public:
    static constexpr float AnimationTransitionDuration = 0.3f;

    /// `command` runs when the death clip has ended.
    explicit ZombieDeathState(Ref<IZombie> zombie, LineCommand command = nullptr);

    bool IsCanSelect() override;
    void OnEnter() override;
    bool Tick() override { return _command->Execute(); }
    /// The return to the pool disables the enemy, which calls this once more from within.
    void OnExit() override;

private:
    void SetLayer() const;
    void SetDefaultLayer() const;

    Ref<IZombie> _zombie;
    LineCommand _command;
    std::vector<std::pair<Ref<SceneObject>, Layer>> _renderers; ///< With the layers that they were built on.
    Layer _deathLayer = Layer::Named("Default");
    Layer _minimap = Layer::Named("Minimap");
};

/// Blows up after a fuse of `delay` seconds, hurting the hero and the other enemies within `attackDistance`.
class DeathExplosionState final : public ILineState {
public:
    DeathExplosionState(Ref<IZombie> zombie, int damage, int damageToPlayer, float attackDistance, float delay);

    bool IsCanSelect() override;
    void OnEnter() override { _command->OnEnter(); }
    bool Tick() override { return _command->Execute(); }
    void OnExit() override;

private:
    Ref<IZombie> _zombie;
    LineCommand _command;
};

/// Stays on its feet for a while, open to a glory kill. Now and then a death that leaves the head on ends like this;
/// with `isVictimOnDeath` every one does, again and again until the head is off.
class VictimState final : public ILineState {
public:
    static constexpr int ZombiesNeedToDie = 10; ///< Between two victims.

    VictimState(Ref<IZombie> zombie, bool isVictimOnDeath);

    /// Also counts the death towards the next victim.
    bool IsCanSelect() override;
    void OnEnter() override;
    bool Tick() override;
    void OnExit() override;

private:
    void SendEvent();

    // Shared by all enemies, to space the victims out.
    static inline Global<float> _nextVictimTime;
    static inline Global<int> _zombiesDieCountFromLastTime;

    Ref<IZombie> _zombie;
    bool _isVictimOnDeath;
    int _deathIndex; ///< The last death that has been judged.
    float _lastEffectTime = 0;
    std::optional<float> _timeToFall; ///< Set once it has been kicked.
    float _endTime = 0;
    Ref<CircleProgress3d> _progress;
    bool _isEventSent = false;
    float _prevRandom = 0;
};

} // namespace game
