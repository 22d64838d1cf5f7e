#pragma once

#include "game/foundation/components/initialization_waiter.h"

namespace engine {
class MeshRenderer;
}

namespace game {

struct MeshType;

/// Puts the meshes of the gun in a hero's hand, and of its attachments, on a gun model. They are the detailed ones in
/// the menu only.
class GunItemsViewer final : public SerializedQuitMonoChecker {
public:
    void Bind(Fields& fields) override;

    void Initialize(HeroId heroId);
    void UpdateGunView();
    /// A gun that the player does not own has its default parts.
    void ShowGun(GunId gunId);
    void SetSlot(GunGradeSlotId partId, const MeshType& meshType, bool isLowPoly);

private:
    void OnEnable() override;
    void OnStart() override { UpdateGunView(); }
    void Disabled() override { StopListening(); }

    OrderedMap<GunGradeSlotId, Ref<MeshRenderer>> _slotMeshFilters;
    Ref<MeshRenderer> _mainMeshFilter;
    HeroId _heroId{};
    bool _isGunlessLogged = false; ///< A record that carries no gun says so once.
};

/// The root of a gun model: it marks the places that matter.
class GunGO final : public Component {
public:
    void Bind(Fields& fields) override;

    Ref<game::GunItemsViewer> GunItemsViewer();

    Ref<SceneObject> FirePoint;
    Ref<SceneObject> ShellPoint;
    Ref<SceneObject> LeftHandPoint; ///< None on a gun for one hand.
    BoundEvent<> OnFire;

private:
    Ref<game::GunItemsViewer> _gunItemsViewer;
};

/// Holds a hero's gun models, each made at its first use, and shows the one in hand.
class GunPoint final : public QuitMonoChecker {
public:
    void Bind(Fields& fields) override;

    /// Serves that hero from now on, and shows its first gun.
    void Init(HeroId heroId);
    void CreateMainHeroGun(HeroId heroId);
    void ShowGun(GunId gunId);
    Ref<GunGO> GetGun(GunId gunId);

    /// Of the gun that is shown.
    Ref<SceneObject> FirePoint() { return GetGun(_currentGunId)->FirePoint; }
    Ref<SceneObject> ShellPoint() { return GetGun(_currentGunId)->ShellPoint; }
    Ref<SceneObject> LeftHandPoint() { return GetGun(_currentGunId)->LeftHandPoint; }
    void OnFire() { GetGun(_currentGunId)->OnFire.Raise(); }

private:
    void OnEnable() override;
    void Disabled() override { StopListening(); }

    Ref<SceneObject> _gunContainer;
    OrderedMap<GunId, Ref<GunGO>> _guns;
    GunId _currentGunId{};
    HeroId _heroId{};
    bool _isGunlessLogged = false; ///< A gun without a model says so once.
};

} // namespace game
