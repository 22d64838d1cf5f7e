/*
 * Drives an object's pose from a controller. Advance steps the layers, which report state changes
 * and clip events into shared lists, and then passes those to game code; ApplyPose later blends
 * the layers into one body and writes it out. Enabling starts the layers and parameters afresh,
 * while exchanging the controller keeps both as far as they fit. Handlers may do either in the
 * middle of a step, so the sending loops check again before each call.
 */
#include "engine/animation/animator.h"

#include "engine/animation/animation.h"
#include "engine/animation/layer_player.h"
#include "engine/render/renderer.h"

namespace engine {

REGISTER_CLASS(Animator);

struct Animator::Playing {
    std::shared_ptr<const AnimatorController> Controller; ///< The one that the layers point into.
    std::vector<LayerPlayer> Layers;
    Pose Body;
    std::vector<LayerPlayer::Change> Changes;
    std::vector<ClipEvent> Events;
    bool IsPosed = false; ///< Since it was last enabled.
};

Animator::Animator() : _playing(std::make_unique<Playing>()) {}

// Defined here because the unique_ptr needs the complete Playing to destroy it.
Animator::~Animator() = default;

void Animator::Bind(Fields& fields) {
    FIELDS(fields, _controller, _isUnscaled, _seenBy);
}

void Animator::OnEnable() {
    _parameters.clear();
    for (LayerPlayer& layer : _playing->Layers)
        layer.Reset();
    _playing->Changes.clear();
    _playing->Events.clear();
    _playing->IsPosed = false;
    // Comes after the parameters are cleared, since it fills in defaults only for those that are
    // missing.
    TakeUpController();
    Animation::Add(*this);
}

void Animator::SetController(Asset<AnimatorController> controller) {
    _controller = std::move(controller);
    if (IsRunning())
        TakeUpController();
}

void Animator::TakeUpController() {
    std::shared_ptr<const AnimatorController> controller = _controller.Share();
    if (!controller) {
        _playing->Layers.clear();
    } else {
        // Done before the early return below, because enabling again with the same controller has
        // cleared the parameters.
        for (const auto& [parameter, value] : controller->Defaults())
            if (!_parameters.Contains(parameter))
                _parameters[parameter] = value;
        if (controller == _playing->Controller)
            return;

        for (const Asset<AnimationClip>& clip : controller->AllClips())
            _playing->Body.Bind(Object(), *clip);
        // Resizing keeps the players of the layers that remain, so their states can play on under
        // the new controller.
        _playing->Layers.resize(controller->AllLayers().size());
        for (size_t i = 0; i < _playing->Layers.size(); ++i) {
            const AnimatorLayer& layer = controller->AllLayers()[i];
            _playing->Layers[i].SetLayer(layer,
                                         layer.Mask.empty() ? std::vector<bool>() : _playing->Body.MaskOf(layer.Mask));
        }
    }
    // Stored last, so that the old controller, which the layers pointed into, stays alive until
    // they have been moved over.
    _playing->Controller = std::move(controller);
}

const AnimationClip* Animator::FindClip(std::string_view name) const {
    const AnimatorController* controller = _controller.Get();
    return controller ? controller->FindClip(name) : nullptr;
}

void Animator::SetFloat(AnimatorId parameter, float value, float dampTime, float delta) {
    // With a dampTime of 0.1 and a delta of 0.1 the share is 0.5, so 0 moves to 5 on the way to
    // 10. The share never passes 1 for a delta of 0 or more, so long steps do not overshoot.
    SetFloat(parameter, Lerp(GetFloat(parameter), value, dampTime > 0 ? delta / (dampTime + delta) : 1));
}

AnimatorStateInfo Animator::CurrentState(size_t layer) const {
    if (layer >= _playing->Layers.size())
        return {};
    if (const LayerPlayer::Playback* current = _playing->Layers[layer].Current())
        return {current->State->Name, current->Head.Progress()};
    // A layer that has not begun reports its first state at time 0.
    return {_playing->Controller->AllLayers()[layer].States.front().Name};
}

void Animator::Advance(float delta) {
    std::vector<LayerPlayer::Change>& changes = _playing->Changes;
    std::vector<ClipEvent>& events = _playing->Events;
    for (LayerPlayer& layer : _playing->Layers)
        layer.Advance(delta, _parameters, changes, events);
    if (changes.empty() && events.empty())
        return;

    // Game code is called only now, for it may change the controller, or disable this and enable it again, which
    // empties both lists.
    const std::shared_ptr<const AnimatorController> held = _playing->Controller;
    // The states that changes point to belong to the held controller, which stays alive even if a
    // handler exchanges it. Each change is copied out because the list may be emptied during the
    // call.
    for (size_t i = 0; i < changes.size() && IsRunning(); ++i) {
        const LayerPlayer::Change change = changes[i];
        for (const std::shared_ptr<StateBehaviour>& behaviour : change.State->Behaviours)
            Guarded("a state behaviour",
                    [&] { change.IsEntry ? behaviour->OnStateEnter(*this) : behaviour->OnStateExit(*this); });
    }
    // Sent from a copy, for the same reason.
    for (size_t i = 0; i < events.size() && IsRunning(); ++i)
        ClipEvent(events[i]).Send(Object());
    changes.clear();
    events.clear();
}

void Animator::ApplyPose() {
    // The first pose after enabling is applied even out of view, so the body is never left
    // unposed.
    if (!_playing->Controller || (_playing->IsPosed && _seenBy && !_seenBy->IsVisible()))
        return;
    // A layer that has begun since the animators were advanced would otherwise show the rest pose for a frame.
    Advance(0);
    _playing->Body.Begin();
    for (LayerPlayer& layer : _playing->Layers)
        layer.AddTo(_playing->Body, _parameters);
    _playing->IsPosed = true;
    _playing->Body.Apply();
}

} // namespace engine
