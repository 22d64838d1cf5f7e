#pragma once

#include "game/foundation/components/initialization_waiter.h"

namespace game {

struct EventPlayersShieldChange;

/// The shield skill: one charge for each of its levels, and each takes a whole hit. A lost charge comes back after a
/// while without hits.
class Shield final : public InitializationWaiter {
public:
    static constexpr float RegenerationCooldown = 15; ///< Seconds of game time.

    void Bind(Fields& fields) override;

    bool IsBroken() const { return _shields <= 0; }
    /// True if the hit goes through, and false if a charge has taken it.
    bool MakeDamage();
    void AddHealth(int count);
    void AddOneHealth() { AddHealth(1); }
    /// A rise adds as many charges. A fall takes none.
    void SetMaxHealth(int maxHealth);
    /// Sets the charges and their maximum, and tells nobody.
    void SetHealth(int health) { _shields = _maxShields = health; }
    /// Starts the wait for the next charge over, if one is missing.
    void UpdateRegeneration();

    /// The last charge is lost.
    BoundEvent<> EventBreak;
    /// With the charges left after a hit, or minus the number asked to be added.
    BoundEvent<int> EventChange;

private:
    void Enabled() override;
    void Disabled() override { Tweens::Kill(this); }
    void ShowBreak();
    void ShowHit();
    void ShowGain();
    void Announce() const;

    Ref<SceneObject> _shieldTransform; ///< The bubble.
    int _maxShields = 0;
    int _shields = 0;
};

/// Shows the shield's charges as a row of pips.
class ShieldView final : public Component {
public:
    void Bind(Fields& fields) override;

private:
    void OnEnable() override;
    void OnShieldChange(const EventPlayersShieldChange& event);

    std::vector<Ref<SceneObject>> _shieldBacks;
    std::vector<Ref<SceneObject>> _shieldViews;
};

} // namespace game
