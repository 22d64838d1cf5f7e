#pragma once

#include "game/behaviour/interfaces.h"
#include "game/foundation/delegates.h"

namespace game {

class Enemy;

/// A command that waits for its chance, without end, and then takes the leading hero over for a kick in slow motion.
/// The kick keeps to unscaled time, and runs to its end even if a skill replaces the command meanwhile, unless the new
/// command starts a kick of its own: that one cancels the old kick.
class Kick : public BaseLineCommand, public Trackable {
public:
    static constexpr float TO_HIT_ANIMATION_TIME = 0.4f;
    static constexpr float TimeScale = 0.5f;
    static constexpr float TimeScaleChangeTime = 0.2f;
    static constexpr float FlyTime = 0.5f;
    static constexpr float HitDistance = 1.5f;          ///< How close the enemy has to be.
    static constexpr float AnimationHitDistance = 1.2f; ///< How close the hero steps up.

    /// The hero's six kicks, by where they send what they strike. The animator gets a tenth of the number.
    enum class Direction { Right, Left, Up, SecondRight, SecondLeft, Ahead };

    bool Execute() final;

protected:
    explicit Kick(std::string_view tweenId) : _tweenId(tweenId) {}

    /// `hit` is called when the foot lands, and `afterwards` when the hero has its control back.
    void Start(const Enemy& enemy, Direction direction, std::function<void()> hit,
               std::function<void()> afterwards = nullptr);
    const TweenId& KickTweenId() const { return _tweenId; }

private:
    virtual void TryKick() = 0;
    static void AnimateHit(const Enemy& enemy, Direction direction);
    static void EnablePlayer();

    TweenId _tweenId;               ///< Of the kick's sequence.
    bool _isCastInProgress = false; ///< From the start of a kick to the end of its rest: no second kick meanwhile.
};

/// The glory kill: kicks the head off a victim, at the thickest crowd nearby. It heals `hp`, or at full health drops a
/// health pick-up, and starts the fever if the hero has that skill.
class PlayerVictimCast final : public Kick {
public:
    explicit PlayerVictimCast(int hp) : Kick("PlayerVictimCast"), _hp(hp) {}

private:
    void TryKick() override;
    static void HitEnemy(const Enemy& victim, Direction direction, Vector3 targetPosition, int hp);
    static void StartFiver();

    int _hp;
};

/// The reload kick: while the gun is empty, knocks its target back by `range` metres, with whatever stands beside it.
class MeleeHitCast final : public Kick {
public:
    MeleeHitCast(Delegates::GetInt damage, Delegates::GetFloat range)
        : Kick("MeleeHitCast"), _damage(std::move(damage)), _range(std::move(range)) {}

    static void HitOtherEnemies(const Enemy& enemy, float range, float flyTime, Vector3 hitPoint);

private:
    void TryKick() override;
    static void HitEnemy(const Enemy& target, Direction direction, float distance, const Delegates::GetInt& damage);

    Delegates::GetInt _damage;
    Delegates::GetFloat _range;
};

} // namespace game
