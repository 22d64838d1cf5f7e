#pragma once

#include "game/behaviour/interfaces.h"
#include "game/foundation/delegates.h"

namespace game {

/// Shows a particle effect.
class CreateEffect final : public BaseLineCommand {
public:
    CreateEffect(EffectTypeId effectTypeId, Delegates::GetVector position, Delegates::GetVector direction = nullptr,
                 Delegates::GetTransform parent = nullptr, float scale = 1)
        : _effectTypeId(effectTypeId),
          _position(std::move(position)),
          _direction(std::move(direction)),
          _parent(std::move(parent)),
          _scale(scale) {}

    bool Execute() override;

private:
    EffectTypeId _effectTypeId;
    Delegates::GetVector _position;
    Delegates::GetVector _direction;
    Delegates::GetTransform _parent;
    float _scale;
};

/// Shows an effect where one object is, facing the way another does.
class CreateForwardEffect final : public BaseLineCommand {
public:
    CreateForwardEffect(EffectTypeId effectTypeId, Ref<SceneObject> parent, Ref<SceneObject> firePointPosition,
                        Ref<SceneObject> firePointDirection)
        : _effectTypeId(effectTypeId),
          _parent(parent),
          _firePointPosition(firePointPosition),
          _firePointDirection(firePointDirection) {}

    bool Execute() override;

private:
    EffectTypeId _effectTypeId;
    Ref<SceneObject> _parent;
    Ref<SceneObject> _firePointPosition;
    Ref<SceneObject> _firePointDirection;
};

/// Lays a line of effects ahead of an object, one at a time. The first stands one step beyond `indent`.
class CreateForwardLine final : public BaseLineCommand {
public:
    CreateForwardLine(EffectTypeId effectTypeId, Ref<SceneObject> transform, float indent, float timeStep,
                      float lenghtStep, int count)
        : _effectTypeId(effectTypeId),
          _transform(transform),
          _indent(indent),
          _timeStep(timeStep),
          _lenghtStep(lenghtStep),
          _count(count) {}

    void OnEnter() override { _currentCount = 0; }
    bool Execute() override;

private:
    EffectTypeId _effectTypeId;
    Ref<SceneObject> _transform;
    float _indent;
    float _timeStep;
    float _lenghtStep;
    int _count;
    float _nextTime = 0;
    int _currentCount = 0;
};

/// A splash of blood on the ground under an object, lying the way it faces.
class CreateBloodOnGround final : public BaseLineCommand {
public:
    explicit CreateBloodOnGround(Ref<SceneObject> transform) : _transform(transform) {}

    bool Execute() override;

private:
    Ref<SceneObject> _transform;
};

/// Fires a rocket of one kind from `firePoint` to `position`, both read at the launch, carrying `damageCommand` to
/// where it lands.
class CreateRocket final : public BaseLineCommand {
public:
    CreateRocket(Delegates::GetVector firePoint, RocketTypeId id, LineCommand damageCommand,
                 Delegates::GetVector position, float time)
        : _firePoint(std::move(firePoint)),
          _id(id),
          _damageCommand(std::move(damageCommand)),
          _position(std::move(position)),
          _time(time) {}

    bool Execute() override;

private:
    Delegates::GetVector _firePoint;
    RocketTypeId _id;
    LineCommand _damageCommand;
    Delegates::GetVector _position;
    float _time; ///< Seconds of flight.
};

/// Takes a copy of a template from the pool.
class CreatePooled final : public BaseLineCommand {
public:
    CreatePooled(Delegates::GetVector position, Template<Pooled> original)
        : _position(std::move(position)), _template(std::move(original)) {}

    bool Execute() override;

private:
    Delegates::GetVector _position;
    Template<Pooled> _template;
};

class PlaySoundCommand final : public BaseLineCommand {
public:
    explicit PlaySoundCommand(SoundType soundType, float delay = 0, float pitch = 1, float volume = 1)
        : _soundType(soundType), _delay(delay), _pitch(pitch), _volume(volume) {}

    bool Execute() override;

private:
    SoundType _soundType;
    float _delay;
    float _pitch;
    float _volume;
};

} // namespace game
