#pragma once

#include "game/foundation/prelude.h"

namespace game {

/// A hero's magnet: it draws in the pick-ups that lie within its radius.
class PickUper final : public Component {
public:
    void Bind(Fields& fields) override;

    /// Takes up the run's radius.
    void OnLevelUp();

private:
    void OnEnable() override { _sweeping = StartRoutine(KeepSweeping()); }
    void OnDisable() override { _sweeping.Stop(); }
    Routine KeepSweeping();
    void Sweep() const;

    float _updateTime = 0.1f; ///< Seconds of game time between sweeps.
    float _radius = 0;        ///< Metres.
    RoutineHandle _sweeping;
};

} // namespace game
