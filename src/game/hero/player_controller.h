#pragma once

#include "game/behaviour/interfaces.h"
#include "game/hero/commands_executor.h"

namespace engine {
class Animator;
}

namespace game {

class AnimationEvents;
class AnimatorChecker;
class FiverVisualController;
class GloryKillDirectionChecker;
class HealthController;
class PickUper;
class PlayerMovement;
class RigController;
class Shooter;

/// The hub of one hero, and the way by which the rest of the game acts on it. It runs the hero's commands, and renews
/// its parameters and skill commands whenever the skills change. A new hero stands frozen for its first two seconds.
class PlayerController final : public Component {
public:
    /// The leading hero. Each hero takes the lead as it wakes, so whoever makes several names the first one afterwards.
    static Ref<PlayerController> Instance();
    static void SetInstance(Ref<PlayerController> leader);
    /// The heroes of the level, each from `Initialize` until it is disabled.
    static const OrderedMap<game::HeroId, Ref<PlayerController>>& Players();
    /// The run's `Speed` or `Magnet` in metres. Every hero goes by the values of the player's active one.
    static float RunLength(PlayerParameterId parameter);

    void Bind(Fields& fields) override;

    /// Call it in the order of `ActiveHeroes`: each hero follows the one before it. Throws for a hero that is there.
    void Initialize(game::HeroId heroId);

    Ref<FiverVisualController> FiverController() const { return _fiverController; }
    Ref<game::HealthController> HealthController() const { return _healthController; }
    Ref<game::AnimationEvents> AnimationEvents() const { return _animationEvents; }
    Ref<game::RigController> RigController() const { return _rigController; }
    Ref<engine::Animator> Animator() const { return _animator; }
    Ref<game::Shooter> Shooter() const { return _shooter; }
    Ref<PlayerMovement> Movement() const { return _playerMovement; }
    game::HeroId HeroId() const { return _heroId; }
    std::vector<game::HeroId> ActiveHeroes() const;
    /// Whether its health is used up; a revive may yet follow.
    bool IsDead() const;
    /// Whether the run has been lost.
    bool IsFinallyDead() const { return _isFinallyDead; }

    /// Factors on walking and on the rate of fire; 1 is normal.
    float NormalizedSpeed() const;
    void SetNormalizedSpeed(float factor);
    float RateBonus() const;
    void SetRateBonus(float factor);

    /// See `CommandsExecutor`.
    void AddCommand(LineCommand command, bool isOnlyOne = false);
    void RemoveCommand(const std::shared_ptr<ILineCommand>& command);
    bool HasCommand(const std::shared_ptr<ILineCommand>& command) const { return _executor.HasCommand(command); }

    /// A hit, which the shield may take. A dead hero feels none.
    void SetDamage(int damage);
    /// An enemy's damage, grown with the number of maps that the player has opened.
    int DamageToGetByMap(int damage) const;
    /// Where it will be in that many seconds if it keeps going.
    Vector3 NextPosition(float seconds) const;
    /// Plays the casting pose.
    void Cast();
    /// Plays any one of the finishing blows, which land 2 m ahead after 0.6 s.
    void PlayFatality();

    /// Gives or takes both walking and shooting. A hero that is dead for good gets neither back.
    void SetControl(bool hasControl);

private:
    void OnWake() override;
    void OnEnable() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDisable() override;
    Routine FreezeAtStart();
    void OnSkillGrade();

    Ref<FiverVisualController> _fiverController;
    Ref<engine::Animator> _animator;
    Ref<game::AnimationEvents> _animationEvents;
    Ref<game::RigController> _rigController;
    Ref<game::HealthController> _healthController;
    Ref<game::Shooter> _shooter;
    Ref<PlayerMovement> _playerMovement;
    Ref<PickUper> _pickUper;
    Ref<AnimatorChecker> _animatorChecker;
    Ref<GloryKillDirectionChecker> _gloryKillDirectionChecker;
    CommandsExecutor _executor;
    CommandsExecutor::Commands _spellCommands; ///< What the last change of skills installed.
    game::HeroId _heroId{};
    bool _isFinallyDead = false;
};

} // namespace game
