#pragma once

#include "game/hero/health/health_bar.h"

namespace engine {
class Material;
class Mesh;
class MeshRenderer;
} // namespace engine

namespace game {

class ILineCommand;

/// A place on an enemy that flashes when an attack begins.
class OnAttackComponent final : public Component {
public:
    /// A one-shot command that flashes all of them.
    static std::shared_ptr<ILineCommand> CommandFor(std::vector<Ref<OnAttackComponent>> components);

    void Bind(Fields& fields) override;

    /// Shows nothing while it is hidden. It is always done at once.
    bool Execute();

private:
    EffectTypeId _effectTypeId = EffectTypeId::TvShine;
};

/// The television set on an enemy's shoulders. Its screen switches off at death, and it can be thrown or knocked off,
/// to explode where it lands.
class EnemyHead final : public Component, public IOnDeath {
public:
    static constexpr std::string_view ColorConst = "_Color";
    static constexpr std::string_view WidthConst = "_Width";

    void Bind(Fields& fields) override;

    /// Remembers where the head sits.
    void OnZombieAwake();
    /// Puts it back there, alive.
    void OnZombieEnable();
    bool IsInPlace() const { return Object().Parent() == _parent; }

    /// A new command that flashes the screen.
    std::shared_ptr<ILineCommand> OnAttackEffect() const;

    /// Flies for `time` seconds, `up` metres above the straight line's middle, and is hidden after the landing.
    void ThrowToPoint(Vector3 point, float up, float time, Action<> callBack = nullptr);
    /// A throw away from the hero, by half of `maxDistance` or more, and up to `right` metres aside.
    void KickOut(float maxDistance, float up, float right, float time, Action<> callBack = nullptr);

    void OnDeath(DamageType damageType) override;

private:
    void OnWake() override;
    void OnEnable() override { Dress(); }
    void Dress();
    void SwitchOff(float fadeTime);
    void SpillBlood() const;
    void Land(const Action<>& callBack);

    Ref<MeshRenderer> _meshFilter;
    std::vector<Asset<Mesh>> _meshes;
    Ref<MeshRenderer> _screenRenderer;
    Asset<Material> _onDeathMaterial;
    Asset<Material> _normalMaterial;
    Asset<Material> _normalMaterialBloom;
    std::vector<Ref<OnAttackComponent>> _onAttackComponents;
    Layer _aliveMaskBloom;
    Layer _aliveMaskNoBloom;
    Layer _aliveMask;
    Layer _deathMask;
    Quaternion _startRotation;
    Vector3 _startPosition;
    Vector3 _startScale = Vector::One;
    Ref<SceneObject> _parent; ///< The bone that it hangs on.
};

} // namespace game
