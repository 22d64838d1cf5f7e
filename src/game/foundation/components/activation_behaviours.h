#pragma once

#include "game/foundation/prelude.h"

namespace game {

/// Keeps its object across scene changes.
class DontDestroyOnLoadMe final : public Component {
    void OnWake() override { Object().KeepAcrossScenes(); }
};

/// At each activation, shows one of several objects at random and hides the others.
class ActivateRandom final : public Component {
public:
    void Bind(Fields& fields) override;

private:
    void OnEnable() override;

    std::vector<Ref<SceneObject>> _gameObjects;
};

/// Switches other objects on whenever it is activated.
class EnableOnEnable final : public Component {
public:
    void Bind(Fields& fields) override;

private:
    void OnEnable() override;

    std::vector<Ref<SceneObject>> _objectsToEnable;
};

/// Shakes the camera whenever it is activated, as an explosion would.
class ShakeOnEnabled final : public Component {
public:
    void Bind(Fields& fields) override;

private:
    void OnEnable() override;

    float _magnitude = 1;
    float _duration = 1; ///< Seconds.
};

/// Puts its object back at its parent's origin at each activation.
class ZeroLocalPositions final : public Component {
    void OnEnable() override { Object().SetLocalPosition(Vector::Zero); }
};

} // namespace game
