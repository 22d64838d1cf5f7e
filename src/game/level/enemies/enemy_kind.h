#pragma once

#include "game/foundation/delegates.h"
#include "game/level/enemies/enemy.h"

namespace game {

/// The base of the kinds of enemy: the states and steps that they have in common, for their `Initialize` to list.
/// In every kind, distances are metres, times are seconds and turning speeds are degrees a second.
class EnemyKind : public Enemy {
protected:
    static constexpr float AmbushDistance = 6;

    LineState Stay(float rotationSpeed = RotationSpeed);
    LineState Chase(float minDistance = 0, float ambushDistance = AmbushDistance);
    /// From spawn point to spawn point, while the hero is dead.
    LineState Patrol();
    /// Runs `steps` with the animator's `flag` held, when the hero is within `range`.
    LineState Attack(AnimatorId flag, float range, Delegates::GetFloat coolDown, LineCommand steps);

    /// The clip's "OnEvent", its "OnEnded", and its very end.
    LineCommand HitFrame() const;
    LineCommand EndEvent() const;
    LineCommand AnimationEnd() const;
    /// Keeps facing the hero until `steps` are done.
    LineCommand Turning(LineCommand steps, float rotationSpeed = RotationSpeed) const;

    LineCommand HitHero() const;
    LineCommand HitHeroNear(Delegates::GetVector point, float range) const;
    /// If it is within `angle` degrees of straight ahead.
    LineCommand HitHeroAhead(float range, float angle) const;
    /// Hurts the hero and the enemies that stand in a line ahead.
    LineCommand Beam() const;
    /// After `windUp`, a blow on the ground that hurts the hero, and throws the other enemies about.
    LineCommand Smash(std::vector<LineCommand> windUp, const Delegates::GetVector& point, float range,
                      int damageToEnemies);
    /// For something thrown: hurts the hero if it is within `range` of where that has come down.
    void HitHeroAt(Vector3 point, float range) const;
};

/// A kind that may be left standing at its death, for a glory kill.
class VictimKind : public EnemyKind {
public:
    void Bind(Fields& fields) override;

protected:
    /// Adds the two states that stand at the top of the list.
    void AddDeathAndVictim();

    bool _canBeVictim = false;
    bool _victimOnDeath = false; ///< Every time, and until its head is kicked off.
};

/// Makes a kind keep its speed, whatever is cast on it.
template <class Kind>
class SlowImmune : public Kind {
public:
    float SpeedMultiplier() const final { return 1; }
    void SetSpeedMultiplier(float) final {}
};

} // namespace game
