#pragma once

#include "engine/physics/collider.h"
#include "game/foundation/prelude.h"

namespace engine {
class Animator;
}

// Small components from which a scene scripts itself. Times are seconds of game time.
namespace game {

/// Turns each listed component on if it is off, and off if it is on, at its time after the start.
class ComponentsTimeController final : public Component {
public:
    void Bind(Fields& fields) override;

private:
    struct BehaviourEnableObject {
        Ref<Component> Target;
        float Time = 0;
        void Bind(Fields& fields);
    };

    void OnStart() override;

    std::vector<BehaviourEnableObject> _toEnable;
};

/// The same for whole objects.
class ObjectsTimeController final : public Component {
public:
    void Bind(Fields& fields) override;

private:
    struct TimeEnableObject {
        Ref<SceneObject> Target;
        float Time = 0;
        void Bind(Fields& fields);
    };

    void OnStart() override;

    std::vector<TimeEnableObject> _toEnable;
};

/// Switches its objects over whenever a collider with the tag touches its own.
class EnableOnContact final : public Component, public ContactListener {
public:
    void Bind(Fields& fields) override;

private:
    void OnContact(Collider& other) override;

    std::vector<Ref<SceneObject>> _objectsToEnable;
    std::string _tag = "Untagged";
};

/// Moves an object to a target, showing it only on the way.
class DoMover final : public Component {
public:
    void Bind(Fields& fields) override;
    void Move();

private:
    void OnEnable() override;

    Ref<SceneObject> _toMove;
    Ref<SceneObject> _target;
    float _time = 1;
    bool _onEnable = true;
    float _delay = 1;
};

/// Closes, by the animator on its object, before it lets a scene load.
class Gate final : public Component {
public:
    void Bind(Fields& fields) override;

    void LoadScene(int num);
    /// For the last event of the closing clip.
    void OnGateClosed();

private:
    void OnStart() override;

    Ref<Animator> _animator;
    int _sceneToLoad = 0;
};

} // namespace game
