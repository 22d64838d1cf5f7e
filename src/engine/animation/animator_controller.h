#pragma once

#include "engine/animation/motion.h"
#include "engine/animation/state_behaviour.h"
#include "engine/content/asset.h"

namespace engine {

/// A test of one parameter.
struct AnimatorCondition {
    enum class Test { Triggered, Equal, Unequal, Less, Greater };

    bool Holds(const ParameterValues& parameters) const;

    AnimatorId Parameter;
    Test Is = Test::Unequal;
    float Value = 0;
};

struct AnimatorTransition {
    size_t To = 0; ///< A state of the same layer.
    std::vector<AnimatorCondition> When;
    float After = 0;    ///< The least normalised time of the state that is left.
    float Fade = 0.15f; ///< Seconds.
};

struct AnimatorState {
    AnimatorId Name;
    Motion Plays;
    AnimatorId SpeedBy; ///< A parameter that multiplies its speed, if any.
    std::vector<AnimatorTransition> Exits;
    std::vector<std::shared_ptr<StateBehaviour>> Behaviours;
};

struct AnimatorLayer {
    /// Null if there is none of that name.
    const AnimatorState* FindState(AnimatorId name) const;

    std::vector<AnimatorState> States; ///< It starts in the first.
    std::vector<AnimatorTransition> FromAny;
    std::vector<std::string> Mask; ///< The bones that it moves, with all below them; empty for all.
    float Weight = 1;
};

/// The parameters, states and transitions that an `Animator` follows; docs/animation.md has the YAML.
/// An override controller is one that extends another and gives only `Overrides`.
class AnimatorController final : public Settings {
public:
    void Bind(Fields& fields) override;
    void OnLoaded() override;

    const ParameterValues& Defaults() const { return _defaults; }
    const std::vector<AnimatorLayer>& AllLayers() const { return _layers; }
    /// Every clip that it can play, once.
    const std::vector<Asset<AnimationClip>>& AllClips() const { return _clips; }
    /// The first of them with that name, or null.
    const AnimationClip* FindClip(std::string_view name) const;

private:
    friend class ControllerReader;

    /// The file as it is written.
    struct Source {
        Node Models;
        Node Clips;
        Node Overrides;
        Node Parameters;
        Node States;
        Node FromAny;
        Node Layers;
    };

    Source _source;
    ParameterValues _defaults;
    std::vector<AnimatorLayer> _layers;
    std::vector<Asset<AnimationClip>> _clips;
};

} // namespace engine
