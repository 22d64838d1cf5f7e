/*
 * Mixes weighted clips into one pose and writes it to the objects. `Bind` ties the paths in a clip
 * to joints, `Add` and `EndLayer` only queue shares, and `Apply` mixes the queue if it differs
 * from the last one. A clip has to be bound before it is added, because `MixIn` looks its paths up
 * in the table that `Bind` fills.
 */
#include "engine/animation/pose.h"

#include "engine/core/log.h"
#include "engine/scene/scene_object.h"

#include <cstring>

namespace engine {
namespace {

using enum PoseProperty;

/// Metres. A bone nearer its parent than this says nothing about the size of the body.
constexpr float ShortestBone = 0.05f;

/// Turns `rotation` into the one of its two forms that lies nearer `other`, so that their sum takes the short way.
Vector4 Aligned(Vector4 rotation, Vector4 other) {
    // Both forms mean the same rotation, but adding opposite ones would cancel them out. Against a
    // sum that is still zero, the rotation stays as it is.
    return glm::dot(rotation, other) < 0 ? -rotation : rotation;
}

// Applies a relative track's change to the rest value. Movement is scaled to the body: where the
// clip's bone is 0.25 long and this one 0.5, a shift of 0.1 becomes 0.2.
Vector4 OnRestPose(const ClipTrack& track, Vector4 change, Vector4 rest, float boneLength) {
    if (track.Property == Rotation)
        return KeyOf(RotationOf(rest) * RotationOf(change));
    if (track.Property == Scale)
        return rest * change;
    return rest + change * (track.BoneLength < ShortestBone ? 1 : boneLength / track.BoneLength);
}

/// Bit for bit, so that what is kept is exactly what would have been written.
template <class T>
bool IsSame(const T& one, const T& other) {
    return std::memcmp(&one, &other, sizeof(T)) == 0;
}

} // namespace

void Pose::Bind(SceneObject& root, const AnimationClip& clip) {
    // The same shares may now give another result, so the next `Apply` has to mix again.
    _isMixed = false;
    for (const ClipTrack& track : clip.Tracks) {
        // The table is indexed by the number of the path's id. It only grows, and new entries
        // start as `Unknown`.
        _jointByPath.resize(std::max<size_t>(_jointByPath.size(), track.Path.Index() + 1), Unknown);
        int16_t& index = _jointByPath[track.Path.Index()];
        if (index == Unknown) {
            const Ref<SceneObject> object = root.Find(track.Path.Name());
            // A failed search is remembered as `Missing` too, so each path is looked for only
            // once.
            index = object ? JointFor(*object) : Missing;
            if (!object && !track.IsRelative)
                Log::Error("The clip {0} moves '{1}', which {2} does not have", clip.Name, track.Path.Name(),
                           root.Path());
        }
        if (index == Missing)
            continue;
        Joint& joint = _joints[index];
        joint[track.Property].IsDriven = true;
        // A bone is driven whole, so that nothing stays of what a ragdoll did to it.
        if (track.IsRelative)
            joint.IsBone = joint[Position].IsDriven = joint[Rotation].IsDriven = joint[Scale].IsDriven = true;
    }
}

int16_t Pose::JointFor(SceneObject& object) {
    // Different paths may lead to one object, which must have a single joint. A known joint keeps
    // its first rest pose, as the object may be in the middle of an animation by now. The result
    // is an index because `_joints` may move when it grows.
    const auto known = std::ranges::find(_joints, Ref(&object), &Joint::Object);
    if (known != _joints.end())
        return static_cast<int16_t>(known - _joints.begin());
    Joint& joint = _joints.emplace_back(Joint{object, object.Parent(), Length(object.LocalPosition())});
    joint[Position].Rest = {object.LocalPosition(), 0};
    joint[Rotation].Rest = KeyOf(object.LocalRotation());
    joint[Scale].Rest = {object.LocalScale(), 0};
    joint[Active].Rest = Vector4(object.IsActive() ? 1.f : 0.f);
    return static_cast<int16_t>(_joints.size() - 1);
}

std::vector<bool> Pose::MaskOf(std::span<const std::string> names) const {
    std::vector<bool> mask;
    for (const Joint& joint : _joints) {
        Ref<SceneObject> object = joint.Object;
        // Climbs until a name matches or there is no parent left. The mask has one entry for each
        // joint in order, so it must be made again once more joints are bound.
        while (object && std::ranges::find(names, object->Name()) == names.end())
            object = object->Parent();
        mask.push_back(static_cast<bool>(object));
    }
    return mask;
}

void Pose::Begin() {
    _shares.clear();
}

// The clip and the mask are kept by address until `Apply`, so both must live that long.
void Pose::Add(const AnimationClip& clip, float time, float weight, const std::vector<bool>& mask) {
    // An empty mask may be a temporary.
    _shares.push_back({&clip, time, weight, mask.empty() ? nullptr : &mask});
}

void Pose::EndLayer() {
    _shares.emplace_back();
}

void Pose::Mix() {
    // Starting from the rest pose makes the outcome depend on the queued shares alone, not on the
    // last mix.
    for (Joint& joint : _joints)
        for (Channel& channel : joint.Channels)
            channel.Value = channel.Rest;
    // A share without a clip closes its layer. Until then the clips only pile up in `Sum` and
    // `Weight`, which `MixLayer` folds into `Value` and clears for the next layer.
    for (const Share& share : _shares)
        if (share.Clip)
            MixIn(*share.Clip, share.Time, share.Weight, share.Mask);
        else
            MixLayer();
}

void Pose::MixIn(const AnimationClip& clip, float time, float weight, const std::vector<bool>* mask) {
    for (const ClipTrack& track : clip.Tracks) {
        const int16_t index = _jointByPath[track.Path.Index()];
        if (index == Missing || (mask && !(*mask)[index]))
            continue;
        Joint& joint = _joints[index];
        Channel& channel = joint[track.Property];
        Vector4 value = track.Keys.Sample(time);
        if (track.IsRelative)
            value = OnRestPose(track, value, channel.Rest, joint.BoneLength);
        channel.Sum += weight * (track.Property == Rotation ? Aligned(value, channel.Sum) : value);
        channel.Weight += weight;
    }
}

void Pose::MixLayer() {
    for (Joint& joint : _joints)
        for (Channel& channel : joint.Channels) {
            // No clip of this layer touched the channel, so the value from below stands.
            if (channel.Weight == 0)
                continue;
            const bool isRotation = &channel == &joint[Rotation];
            const Vector4 below = isRotation ? Aligned(channel.Value, channel.Sum) : channel.Value;
            // The layers below fill up the missing weight: a clip value of 6 at weight 0.75 over a
            // 2 gives 4.5 + 2 * 0.25 = 5. `below` is worked out first because this line empties
            // `Sum`.
            channel.Value = std::exchange(channel.Sum, Vector4(0)) + below * (1 - std::exchange(channel.Weight, 0));
            // A weighted sum of different unit quaternions is shorter than 1.
            if (isRotation)
                channel.Value = glm::normalize(channel.Value);
        }
}

void Pose::Apply() {
    const bool isMixedAnew = !_isMixed || _shares != _mixed;
    if (isMixedAnew) {
        Mix();
        // Swapping lets both lists keep their memory; `Begin` clears the old one.
        std::swap(_shares, _mixed);
        // Set before the loop, so that a `Bind` made by a hook can clear it again for the next
        // `Apply`.
        _isMixed = true;
    }

    // Switching an object runs hooks, which may bind more joints.
    for (size_t i = 0; i < _joints.size(); ++i) {
        Joint& joint = _joints[i];
        SceneObject* object = joint.Object.Get();
        if (!object || (joint.IsBone && object->Parent() != joint.Parent))
            continue;
        // A property that no clip drives is written back as the object has it now.
        const Vector3 position = joint[Position].IsDriven ? Vector3(joint[Position].Value) : object->LocalPosition();
        const Quaternion rotation =
            joint[Rotation].IsDriven ? RotationOf(joint[Rotation].Value) : object->LocalRotation();
        const Vector3 scale = joint[Scale].IsDriven ? Vector3(joint[Scale].Value) : object->LocalScale();
        // A body that stands as it did keeps its world poses: only what something else has moved is put back.
        if (isMixedAnew || !IsSame(position, object->LocalPosition()) || !IsSame(rotation, object->LocalRotation()) ||
            !IsSame(scale, object->LocalScale()))
            object->SetLocalPose(position, rotation, scale);
        // Comes last, since the hooks may make `_joints` grow, after which `joint` must not be
        // used. A mixed value of 0.4 switches the object off.
        if (joint[Active].IsDriven)
            object->SetActive(joint[Active].Value.x >= 0.5f);
    }
}

} // namespace engine
