#pragma once

#include "game/behaviour/interfaces.h"

namespace game {

/// A cast that does nothing and finishes at once. Since its refresh does nothing either, a second cast of a derived
/// class that comes with the type check while the first runs is lost, unless the class says otherwise.
class BaseCastCommand : public ICopyableCastCommand {
public:
    void OnEnter() override {}
    void OnExit() override {}
    bool Execute() override { return true; }
    void UpdateCast() override {}
    CopyableCast Copy() const override { return BaseCastCommand(); }
    ICastCommand& SetTarget(Ref<IZombie> target) final {
        Target = target;
        return *this;
    }

protected:
    Ref<IZombie> Target;
};

/// A cast that lasts `time` seconds. A refresh starts that time again and keeps the running cast's strength.
class TimedCast : public BaseCastCommand {
public:
    void OnEnter() override { UpdateCast(); }
    bool Execute() override { return Time::Now() > _endTime; }
    void UpdateCast() final { _endTime = Time::Now() + _time; }

protected:
    explicit TimedCast(float time) : _time(time) {}

    float _time;

private:
    float _endTime = 0;
};

} // namespace game
