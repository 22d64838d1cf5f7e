#pragma once

#include "game/foundation/pool.h"

namespace game {

class ProgressTool;

/// A spot in which the leading hero has to stand until its bar is full. Times are seconds of game time.
class ActionZone : public Pooled {
public:
    static constexpr float UpdateTime = 0.1f; ///< Between two looks at the hero.
    static constexpr float UsualRange = 1.5f; ///< Metres.

    void Bind(Fields& fields) override;

    void Init(float time, bool isResetable, float range);
    /// Empties it too.
    void HideProgressBar();

    /// Once for each time that the bar fills.
    Event<ActionZone&> EventDone;

protected:
    void OnEnable() override;
    void OnDisable() override { Tweens::Kill(this); }

private:
    void OnFrame() override;
    void Enter();
    void Exit();
    void Done();
    Tween MoveProgress(float progress, float time);

    Ref<ProgressTool> _progressTool;
    bool _isReturnToPoolOnDone = true;
    float _range = UsualRange;
    float _time = 10;
    bool _isResetable = true; ///< Whether the bar drains when the hero leaves.
    bool _isInZone = false;
    float _nextUseTime = 0;
    float _progress = 0;
};

/// Makes the zone on its object a building site, which keeps its progress and leaves a turret behind.
class CreateTurretZone final : public Component {
public:
    void Bind(Fields& fields) override;

private:
    void OnWake() override;
    void OnEnable() override { Listen(_actionZone->EventDone, &CreateTurretZone::Build); }
    void Build() { Pool::Get(_turret, Position()); }

    Ref<ActionZone> _actionZone;
    float _time = 3;
    Template<Pooled> _turret;
};

} // namespace game
