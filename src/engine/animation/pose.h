#pragma once

#include "engine/animation/animation_clip.h"
#include "engine/core/ref.h"

#include <array>
#include <span>

namespace engine {

/// The objects that clips move below one root, and the place where those clips are mixed.
///
/// A pose is built in layers: `Begin`, then `Add` for each clip and `EndLayer` for each layer, and last `Apply`.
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

    int16_t JointFor(SceneObject& object);

    std::vector<Joint> _joints;
    std::vector<int16_t> _jointByPath;
};

} // namespace engine
