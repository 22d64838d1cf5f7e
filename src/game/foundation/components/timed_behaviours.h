#pragma once

#include "game/foundation/pool.h"

namespace game {

/// Goes back to the pool some time after each activation.
class DisableAfterTime final : public Pooled {
public:
    void Bind(Fields& fields) override;

private:
    void OnEnable() override { StartRoutine(ReturnLater()); }
    Routine ReturnLater();

    float _time = 0; ///< Seconds of game time.
};

/// Raises `_callBack` some time after each activation or call of `Do`. Deactivating drops the calls still pending.
class DoWithDelay final : public Component {
public:
    void Bind(Fields& fields) override;

    void Do() { StartRoutine(RaiseLater()); }

private:
    void OnEnable() override;
    void OnDisable() override { StopAllRoutines(); }
    Routine RaiseLater();

    float _time = 0; ///< Seconds of game time.
    BoundEvent<> _callBack;
    bool _isAutoStart = true;
};

/// Blinks another object.
class OnOffWithInterval final : public Component {
public:
    void Bind(Fields& fields) override;

private:
    void OnEnable() override;
    void OnDisable() override { Tweens::Kill(this); }
    void Toggle() { _gameObject->SetActive(!_gameObject->IsActive()); }

    float _interval = 0; ///< Seconds of game time.
    Ref<SceneObject> _gameObject;
};

} // namespace game
