#pragma once

#include "engine/animation/animation_clip.h"
#include "engine/core/ref.h"

#include <array>
#include <span>

namespace engine {

/// The objects that clips move below one root, and the place where those clips are mixed.
///
/// A pose is built in layers: `Begin`, then `Add` for each clip and `EndLayer` for each layer, and last `Apply`.
/// The clips are mixed at `Apply`, and only when something differs from the last time: a body that lies still after
/// its last clip has ended costs little.
class Pose {
public:
    /// Takes in the objects that the clip moves; how a new one stands now is its rest pose. A body may lack some of a
    /// model's bones, but an object that an authored clip names must be there, or an error is logged.
    void Bind(SceneObject& root, const AnimationClip& clip);
    /// For each object taken in so far, whether it is, or is below, an object with one of these names.
    std::vector<bool> MaskOf(std::span<const std::string> names) const;

    void Begin();
    /// The weights of a layer add up to 1 at most. An empty mask lets everything through.
    void Add(const AnimationClip& clip, float time, float weight, const std::vector<bool>& mask = {});
    /// What the layer has not keyed shows the layers below it, or the rest pose.
    void EndLayer();
    void Apply();

private:
    static constexpr int16_t Unknown = -1;
    static constexpr int16_t Missing = -2;

    /// One property of one object.
    struct Channel {
        Vector4 Rest;
        Vector4 Value;
        Vector4 Sum;
        float Weight = 0;
        bool IsDriven = false;
    };

    struct Joint {
        Ref<SceneObject> Object;
        Ref<SceneObject> Parent; ///< Taken off this, like a head that is thrown, a bone is left alone.
        float BoneLength = 0;
        bool IsBone = false;
        std::array<Channel, 4> Channels;

        Channel& operator[](PoseProperty property) { return Channels[static_cast<size_t>(property)]; }
    };

    /// One clip's share of a layer, or the end of a layer where `Clip` is null.
    struct Share {
        const AnimationClip* Clip = nullptr;
        float Time = 0;
        float Weight = 0;
        const std::vector<bool>* Mask = nullptr; ///< Null lets everything through.

        bool operator==(const Share&) const = default;
    };

    int16_t JointFor(SceneObject& object);
    void Mix();
    void MixIn(const AnimationClip& clip, float time, float weight, const std::vector<bool>* mask);
    void MixLayer();

    std::vector<Joint> _joints;
    std::vector<int16_t> _jointByPath;
    std::vector<Share> _shares; ///< Since `Begin`.
    std::vector<Share> _mixed;  ///< What the channels' values were mixed from.
    bool _isMixed = false;      ///< Whether `_mixed` still tells, or joints have been bound since.
};

} // namespace engine
