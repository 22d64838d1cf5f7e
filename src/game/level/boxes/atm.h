#pragma once

#include "game/foundation/pool.h"
#include "game/level/boxes/punched_machine.h"

namespace game {

/// A cash machine, which the hero punches whenever it is ready and within reach. After its last hit it stands there
/// inert, until it is enabled again.
class ATM final : public Pooled, private PunchedMachine {
public:
    void Bind(Fields& fields) override;

private:
    void OnWake() override { FindAnimator(Object()); }
    void OnEnable() override;
    void OnDisable() override;
    Routine Serve();
    bool IsHeroInReach() const;
    void BecomeReady();

    float _distance = 2;
    int _maxHitsCount = 10;
    BoundEvent<> _onFinished;
    int _hitsCount = 0;
    bool _isReady = true;
};

} // namespace game
