#pragma once

#include "game/foundation/prelude.h"

namespace game {

class HealthShower;

/// A part of a combatant that wants to know of its death, and by what kind of hit.
class IOnDeath {
public:
    virtual ~IOnDeath() = default;
    virtual void OnDeath(DamageType damageType) = 0;
};

/// The hit points of a hero, an enemy or a friendly unit, and the only place where they change. A life lasts from
/// `SetHealth` to the killing hit; after that, hits and heals do nothing.
class HealthBar final : public Component {
public:
    void Bind(Fields& fields) override;

    /// 0 after a killing hit, however much more than enough it was.
    int Hp() const { return _health; }
    int MaxHp() const { return _maxHelth; }
    /// Before the last change.
    int PrevHp() const { return _prevHealth; }
    bool IsDead() const { return _health <= 0; }
    /// 1 is full. It is not held within 0 and 1.
    float HpPercent() const { return static_cast<float>(_health) / static_cast<float>(_maxHelth); }

    /// Begins a life, with this as both health and maximum.
    void SetHealth(int health);
    /// A rise heals by as much, silently. A fall leaves the health as it is.
    void SetMaxHealth(int maxHealth);
    /// Sets the health within 1 and the maximum. It is neither a hit nor a heal, so no shield or armour hears of it.
    void RestoreHealth(int health);
    void MakeDamage(int damageCount, DamageType damageType = DamageType::Default);
    /// A silent heal has no effect, text, sound or bar, but still raises `EventDamage`.
    void AddHealth(int count, bool silent = false);
    /// Shows the bar above its owner for a moment.
    void ShowHealth();

    /// Once a life, with the amount of the killing hit.
    BoundEvent<int> EventDeath;
    /// With the amount of a hit, or minus that asked of a heal. A listener that heals a hit back prevents the death.
    BoundEvent<int> EventDamage;

private:
    void OnWake() override;
    void Die(int damageCount, DamageType damageType);

    bool _isShowHealth = true;
    int _maxHelth = 0;
    Template<HealthShower> _healthTemplate;
    int _health = 0;
    float _helthPositionOffset = 3; ///< Metres up to the bar and to heal texts.
    Ref<HealthShower> _healthShower;
    bool _isDead = false;
    bool _isDying = false; ///< While the death is being told, when its listeners may hit again.
    std::vector<Ref<IOnDeath>> _callOnDeath;
    int _prevHealth = 0;
};

} // namespace game
