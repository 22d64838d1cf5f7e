#pragma once

#include "engine/animation/animator_id.h"
#include "engine/render/model.h"

namespace engine {

class SceneObject;

enum class PoseProperty { Position, Rotation, Scale, Active };

/// A rotation as a key holds it, and back.
inline Vector4 KeyOf(Quaternion rotation) {
    return {rotation.x, rotation.y, rotation.z, rotation.w};
}
inline Quaternion RotationOf(Vector4 key) {
    return {key.w, key.x, key.y, key.z};
}

/// The keys of one property of one object.
struct ClipTrack {
    AnimatorId Path; ///< From the animated object, as `SceneObject::Find` takes it.
    PoseProperty Property = PoseProperty::Position;
    ModelChannel Keys;
    /// The keys are changes to the rest pose, and so fit any body with the same bones. They are absolute otherwise.
    bool IsRelative = false;
    /// Of a relative position: how far the bone lies from its parent in the body that the clip was made for.
    float BoneLength = 0;
};

/// A call that a clip makes when it reaches a certain point.
struct ClipEvent {
    float At = 0; ///< A share of the clip's length.
    AnimatorId Method;
    int Argument = 0;

    /// To the object's components, or else to those of the nearest object above it that has the method.
    void Send(SceneObject& object) const;
};

/// Keyed motion with events: a clip of a model, or one written in YAML.
struct AnimationClip {
    static bool Exists(const std::string& path);
    /// `models/heroes/clips#Run`, or the path of a YAML file.
    static std::shared_ptr<AnimationClip> Load(const std::string& path);
    static std::shared_ptr<AnimationClip> Read(const Node& map);

    std::string Name;
    float Length = 1; ///< Seconds, above 0.
    bool IsLooping = false;
    std::vector<ClipTrack> Tracks;
    std::vector<ClipEvent> Events; ///< In order of time.
};

/// A position in a playing clip that hands out each event exactly once a pass, however long the steps are, and even if
/// the clip is exchanged for another on the way.
class Playhead {
public:
    /// Passes through the clip; it goes on growing after the end.
    float Progress() const { return static_cast<float>(_progress); }
    /// Seconds into the clip.
    float TimeIn(const AnimationClip& clip) const;
    /// Moves on by a number of passes, and appends the events reached. `clip` may be null.
    void Advance(float passes, const AnimationClip* clip, std::vector<ClipEvent>& reached);

private:
    double _progress = 0;
    size_t _eventsReached = 0; ///< Of a clip that does not loop.
};

} // namespace engine
