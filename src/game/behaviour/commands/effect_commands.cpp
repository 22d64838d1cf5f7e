/*
 * Steps that put something into the world: effects, a rocket, a pooled object or a sound.
 * Positions and directions held as getters or object references are read when Execute runs, not
 * when the step is built, so they follow objects that move in between. All finish in one call
 * except the line of effects, which keeps a count and a next time between frames.
 */
#include "game/behaviour/commands/effect_commands.h"

#include "game/data/visual_data_manager.h"
#include "game/foundation/pool.h"
#include "game/foundation/sound/sound_manager.h"
#include "game/hero/effects/effects_manager.h"
#include "game/hero/projectiles/rocket.h"

namespace game {

bool CreateEffect::Execute() {
    // An empty direction or parent getter is not called; nullopt or a null parent goes to the
    // manager in its place.
    EffectsManager::Instance()->Create(_effectTypeId, _position(),
                                       _direction ? std::optional(_direction()) : std::nullopt,
                                       _parent ? _parent() : nullptr, _scale);
    return true;
}

bool CreateForwardEffect::Execute() {
    EffectsManager::Instance()->Create(_effectTypeId, _firePointPosition->Position(), _firePointDirection->Forward(),
                                       _parent);
    return true;
}

bool CreateForwardLine::Execute() {
    if (Time::Now() < _nextTime)
        return false;
    // Entry resets the count but not this time, so a line restarted soon after another first waits
    // out the rest of the step.
    _nextTime = Time::Now() + _timeStep;
    ++_currentCount;
    const Vector3 forward = _transform->Forward();
    // The count is raised beforehand: an indent of 1 and a step of 2 put the effects at 3, 5 and
    // 7. Position and heading are read afresh for each, so the line bends if the object turns.
    const float distance = _indent + _lenghtStep * static_cast<float>(_currentCount);
    EffectsManager::Instance()->Create(_effectTypeId, _transform->Position() + forward * distance, forward,
                                       _transform->Parent());
    return _currentCount >= _count;
}

bool CreateBloodOnGround::Execute() {
    constexpr float Lift = 0.1f; // Above the ground, so that it is not lost in it.
    EffectsManager::Instance()->Create(EffectTypeId::BlueGroundBlood, _transform->Position() + Vector::Up * Lift,
                                       _transform->Forward());
    return true;
}

bool CreateRocket::Execute() {
    const Ref<Rocket> rocket = Pool::Get(Visuals().Rocket(_id), _firePoint());
    rocket->SetDamageCommand(_damageCommand);
    rocket->Set(_position(), _time);
    return true;
}

bool CreatePooled::Execute() {
    Pool::Get(_template, _position());
    return true;
}

bool PlaySoundCommand::Execute() {
    SoundManager::PlaySound(_soundType, _delay, _pitch, _volume);
    return true;
}

} // namespace game
