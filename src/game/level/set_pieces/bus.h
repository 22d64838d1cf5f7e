#pragma once

#include "game/foundation/prelude.h"

namespace engine {
class ClipPlayer;
}

namespace game {

/// On a bus that crosses the arena now and then. Its caution lights come on one by one before each crossing, and go
/// out as it passes them. Times are seconds of game time.
class BussAnimationController final : public Component {
public:
    void Bind(Fields& fields) override;

private:
    void OnEnable() override;
    void OnDisable() override { StopAllRoutines(); }
    Routine Serve();
    Routine Cross();

    float _circleTime = 60; ///< From the end of one crossing to the next warning.
    float _firstStartTime = 30;
    float _lightsTime = 3;
    Ref<ClipPlayer> _busAnimation;
    BoundEvent<> _onStartBussAnimation;
    std::vector<Ref<SceneObject>> _coutionTransforms;
    float _disableDistance = 5; ///< Square metres: it is compared with a squared distance.
};

/// The front of the bus, which runs over whatever is near it.
class BussFrontPoint final : public Component {
public:
    void Bind(Fields& fields) override;

private:
    void OnEnable() override { StartRoutine(StrikeOnAndOn()); }
    void OnDisable() override { StopAllRoutines(); }
    Routine StrikeOnAndOn();
    void Strike() const;

    float _radius = 3;
    float _force = 5;
    float _flyTime = 0.7f;
    int _damage = 99999;
    float _updateTime = 0.1f;
    bool _isDamagePlayer = true;
};

} // namespace game
