#pragma once

#include "engine/animation/animator_id.h"
#include "engine/scene/component.h"

namespace engine {

class AnimatorController;
class Renderer;
struct AnimationClip;

/// Where a layer of an animator stands.
struct AnimatorStateInfo {
    AnimatorId Name;
    float NormalizedTime = 0; ///< Passes through the state's clip; it grows past 1.
};

/// Plays a controller on the objects below its own, steered by parameters. Clip events call the `METHOD` of their name
/// on its object, or on the nearest one above that has it.
///
/// Enabling it resets its states and parameters. A parameter that the controller does not have is kept and does
/// nothing, and one never set reads as 0.
class Animator final : public SystemComponent {
public:
    Animator();
    ~Animator() override;
    void Bind(Fields& fields) override;

    const Asset<AnimatorController>& Controller() const { return _controller; }
    /// Parameters keep their values, and states that both controllers have play on; safe inside a clip event.
    void SetController(Asset<AnimatorController> controller);
    /// The controller's first clip of that name, or null.
    const AnimationClip* FindClip(std::string_view name) const;

    bool IsUnscaled() const { return _isUnscaled; }
    /// An unscaled animator ignores the time scale.
    void SetUnscaled(bool isUnscaled) { _isUnscaled = isUnscaled; }

    float GetFloat(AnimatorId parameter) const { return _parameters.ValueOr(parameter); }
    void SetFloat(AnimatorId parameter, float value) { _parameters[parameter] = value; }
    /// Moves it towards `value` by as much as it goes in `delta` seconds, with the time constant `dampTime`.
    void SetFloat(AnimatorId parameter, float value, float dampTime, float delta);
    bool GetBool(AnimatorId parameter) const { return GetFloat(parameter) != 0; }
    void SetBool(AnimatorId parameter, bool value) { SetFloat(parameter, value ? 1 : 0); }
    void SetInteger(AnimatorId parameter, int value) { SetFloat(parameter, static_cast<float>(value)); }
    /// It stays set until a transition uses it.
    void SetTrigger(AnimatorId parameter) { SetBool(parameter, true); }

    /// During a cross-fade this is the state being left.
    AnimatorStateInfo CurrentState(size_t layer = 0) const;

private:
    friend class Animation;
    struct Playing;

    void OnEnable() override;
    void TakeUpController();
    void Advance(float delta);
    void ApplyPose();

    Asset<AnimatorController> _controller;
    bool _isUnscaled = false;
    /// If given, bones are posed only while the main camera has this in view. States and events go on regardless.
    Ref<Renderer> _seenBy;
    OrderedMap<AnimatorId, float> _parameters;
    std::unique_ptr<Playing> _playing;
};

} // namespace engine
