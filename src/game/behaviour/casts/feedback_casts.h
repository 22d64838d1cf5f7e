#pragma once

#include "game/behaviour/casts/base_cast_command.h"

// Casts that only show or sound something.
namespace game {

/// An effect that a living enemy carries along.
class ShowEffectCast final : public BaseCastCommand {
public:
    explicit ShowEffectCast(EffectTypeId effectTypeId, Vector3 indent = Vector::Zero)
        : _effectTypeId(effectTypeId), _indent(indent) {}

    bool Execute() override;
    CopyableCast Copy() const override { return ShowEffectCast(_effectTypeId, _indent); }

private:
    EffectTypeId _effectTypeId;
    Vector3 _indent;
};

/// An effect at the head of a living enemy that has one.
class CreateHeadEffect final : public BaseCastCommand {
public:
    explicit CreateHeadEffect(EffectTypeId effectTypeId) : _effectTypeId(effectTypeId) {}

    bool Execute() override;
    CopyableCast Copy() const override { return CreateHeadEffect(_effectTypeId); }

private:
    EffectTypeId _effectTypeId;
};

class CreateGroundBlood final : public BaseCastCommand {
public:
    bool Execute() override;
    CopyableCast Copy() const override { return CreateGroundBlood(); }
};

/// A floating text above the enemy or, with `isPlayer`, above the hero.
class ShowTextCast final : public BaseCastCommand {
public:
    ShowTextCast(std::string text, DamageType damageType, bool isPlayer)
        : _text(std::move(text)), _damageType(damageType), _isPlayer(isPlayer) {}

    bool Execute() override;
    CopyableCast Copy() const override { return ShowTextCast(_text, _damageType, _isPlayer); }

private:
    std::string _text;
    DamageType _damageType;
    bool _isPlayer;
};

class PlaySoundCast final : public BaseCastCommand {
public:
    explicit PlaySoundCast(SoundType soundType, float delay = 0, float pitch = 1, float volume = 1)
        : _soundType(soundType), _delay(delay), _pitch(pitch), _volume(volume) {}

    bool Execute() override;
    CopyableCast Copy() const override { return PlaySoundCast(_soundType, _delay, _pitch, _volume); }

private:
    SoundType _soundType;
    float _delay;
    float _pitch;
    float _volume;
};

} // namespace game
