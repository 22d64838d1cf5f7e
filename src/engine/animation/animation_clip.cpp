/*
 * Builds clips from a model or from YAML, and moves a playhead through them. Both sources end as
 * the same AnimationClip, with tracks of keys and with events placed at shares of the length.
 * Model keys become changes to the rest pose, while YAML keys stay absolute and have their curves
 * cut into short straight pieces. Playhead counts passes and collects the events crossed in a
 * step; sending them is left to its caller.
 */
#include "engine/animation/animation_clip.h"

#include "engine/content/asset.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

constexpr float ShortestClip = 0.001f; ///< Seconds; the length of a single pose.
constexpr float KeysPerSecond = 60;    ///< For the stretches of an authored clip that are not straight lines.

/// "models/x#Run" as the model's path and the clip's name, which is empty for any other path.
std::pair<std::string, std::string> SplitAtClip(const std::string& path) {
    // Without a '#', mark is npos, and substr then takes the whole path as the file.
    const size_t mark = path.find('#');
    return {path.substr(0, mark), mark == std::string::npos ? "" : path.substr(mark + 1)};
}

ClipTrack RelativeTrack(const ModelChannel& channel, const ModelNode& rest) {
    ClipTrack track{.Path = ".//" + channel.Node, .Keys = channel, .IsRelative = true};
    switch (channel.Target) {
    case ChannelTarget::Position:
        track.BoneLength = Length(rest.Position);
        for (Vector4& value : track.Keys.Values)
            value -= Vector4(rest.Position, 0);
        break;
    case ChannelTarget::Rotation:
        track.Property = PoseProperty::Rotation;
        // The rest rotation times the stored key gives the original rotation back, so the order of
        // this product matters.
        for (Vector4& value : track.Keys.Values)
            value = KeyOf(Inverse(rest.Rotation) * RotationOf(value));
        break;
    case ChannelTarget::Scale:
        track.Property = PoseProperty::Scale;
        // An axis with a rest scale of 0 is divided by 1 instead, which leaves the key as it is
        // rather than infinite.
        for (Vector4& value : track.Keys.Values)
            for (int axis = 0; axis < 3; ++axis)
                value[axis] /= rest.Scale[axis] == 0 ? 1 : rest.Scale[axis];
        break;
    }
    return track;
}

std::shared_ptr<AnimationClip> FromModel(const Model& model, const ModelClip& source) {
    // The floor on the length also keeps the event times below from being divided by 0 when the
    // source holds a single pose.
    auto clip = std::make_shared<AnimationClip>(
        AnimationClip{source.Name, std::max(source.Length, ShortestClip), source.IsLooping});
    // A channel for a node that the model does not have is left out.
    for (const ModelChannel& channel : source.Channels)
        if (const ModelNode* rest = model.FindNode(channel.Node))
            clip->Tracks.push_back(RelativeTrack(channel, *rest));
    for (const ModelClipEvent& event : source.Events)
        clip->Events.push_back({Clamp01(event.Time / clip->Length), event.Name, event.Value});
    return clip;
}

/// What a clip in YAML says of one object.
struct AuthoredObject {
    KeyedValue<Vector3> Position;
    KeyedValue<Vector3> Rotation; ///< Euler angles, so that a stretch may be more than half a turn.
    KeyedValue<Vector3> Scale;
    OrderedMap<float, bool> Active;

    void Bind(Fields& fields) { FIELDS(fields, Position, Rotation, Scale, Active); }
};

struct AuthoredEvent {
    // Seconds, which Read turns into a share of the clip's length.
    float Time = 0;
    AnimatorId Call;
    int Value = 0;

    void Bind(Fields& fields) { FIELDS(fields, Time, Call, Value); }
};

struct AuthoredClip {
    float Length = 0;
    bool IsLooping = false;
    OrderedMap<std::string, AuthoredObject> Objects;
    std::vector<AuthoredEvent> Events;

    void Bind(Fields& fields) { FIELDS(fields, Length, IsLooping, Objects, Events); }
};

// Turns a curve with easing into keys to be joined by straight lines. Scale curves come through
// here with the Position target as well; the track that Read builds around the channel names the
// real property.
ModelChannel LinearKeys(const KeyedValue<Vector3>& curve, bool isRotation) {
    ModelChannel channel{.Target = isRotation ? ChannelTarget::Rotation : ChannelTarget::Position};
    const auto add = [&](float time, Vector3 value) {
        channel.Times.push_back(time);
        channel.Values.push_back(isRotation ? KeyOf(Euler(value)) : Vector4(value, 0));
    };
    for (size_t i = 0; i < curve.Keys.size(); ++i) {
        const auto& key = curve.Keys[i];
        // A stretch is sampled only if its value changes and a straight line would not do.
        // Rotations are sampled even when linear, since two quaternion keys alone cannot tell a
        // full turn from none.
        if (i > 0 && key.Value != curve.Keys[i - 1].Value && (isRotation || key.Arrival != Ease::Linear)) {
            const float start = curve.Keys[i - 1].Time;
            // A stretch of 0.25 s makes 15 steps: the loop adds 14 samples in between, and the key
            // itself follows after it.
            const int steps = CeilToInt((key.Time - start) * KeysPerSecond);
            for (int step = 1; step < steps; ++step) {
                const float time = Lerp(start, key.Time, static_cast<float>(step) / steps);
                add(time, curve.Evaluate(time));
            }
        }
        add(key.Time, key.Value);
    }
    return channel;
}

ModelChannel SteppedKeys(const OrderedMap<float, bool>& switches) {
    ModelChannel channel{.IsStepped = true};
    // The copy into a std::map puts the switches in order of time, however they were written.
    for (const auto& [time, isOn] : std::map<float, bool>(switches.begin(), switches.end())) {
        channel.Times.push_back(time);
        channel.Values.emplace_back(isOn ? 1.f : 0.f);
    }
    return channel;
}

} // namespace

void ClipEvent::Send(SceneObject& object) const {
    // Climbs from the object to its parents until one reports that it took the call. If none does,
    // the event is dropped without an error.
    for (Ref<SceneObject> listener = object; listener && !listener->Send(Method.Name(), Argument);)
        listener = listener->Parent();
}

bool AnimationClip::Exists(const std::string& path) {
    const auto [file, name] = SplitAtClip(path);
    // For a YAML clip, finding the file is enough; its contents are not read here.
    if (name.empty())
        return ContentFiles::Find(path, {".yaml"}).has_value();
    const Model* model = Model::Exists(file) ? Asset<Model>(file).Get() : nullptr;
    return model && model->FindClip(name);
}

std::shared_ptr<AnimationClip> AnimationClip::Load(const std::string& path) {
    const auto [file, name] = SplitAtClip(path);
    if (name.empty()) {
        std::shared_ptr<AnimationClip> clip = Read(ContentFiles::Yaml(path));
        // Read names a clip after its node's key. One from a file takes the last part of its path
        // instead, or the whole path if that has no slash.
        clip->Name = path.substr(path.rfind('/') + 1);
        return clip;
    }
    const Model& model = *Asset<Model>(file);
    const ModelClip* source = model.FindClip(name);
    return source ? FromModel(model, *source) : throw ContentError(fmt::format("{} has no clip '{}'", file, name));
}

std::shared_ptr<AnimationClip> AnimationClip::Read(const Node& map) {
    auto authored = ReadAs<AuthoredClip>(map);
    if (authored.Length <= 0)
        map.Fail("a clip needs a 'Length' above 0");
    auto clip = std::make_shared<AnimationClip>(AnimationClip{map.Key(), authored.Length, authored.IsLooping});

    for (const auto& [path, object] : authored.Objects) {
        clip->Tracks.push_back({path, PoseProperty::Position, LinearKeys(object.Position, false)});
        clip->Tracks.push_back({path, PoseProperty::Rotation, LinearKeys(object.Rotation, true)});
        clip->Tracks.push_back({path, PoseProperty::Scale, LinearKeys(object.Scale, false)});
        clip->Tracks.push_back({path, PoseProperty::Active, SteppedKeys(object.Active)});
    }
    // Four tracks were added for each object whatever it keys, so those without a key are taken
    // out again.
    std::erase_if(clip->Tracks, [](const ClipTrack& track) { return track.Keys.Times.empty(); });

    // Playhead walks the events of a clip that does not loop by index and stops at the first not
    // yet due, so they must be in order. The stable sort keeps events of equal time as written.
    std::ranges::stable_sort(authored.Events, {}, &AuthoredEvent::Time);
    for (const AuthoredEvent& event : authored.Events) {
        if (event.Time < 0 || event.Time > clip->Length)
            map.At("Events").Fail(fmt::format("'{}' lies outside the clip", event.Call.Name()));
        clip->Events.push_back({event.Time / clip->Length, event.Call, event.Value});
    }
    return clip;
}

// At 2.25 passes, a looping clip of 2 s stands at 0.5 s, and one that does not loop stays at 2 s.
float Playhead::TimeIn(const AnimationClip& clip) const {
    return clip.Length *
           static_cast<float>(clip.IsLooping ? _progress - std::floor(_progress) : std::min(_progress, 1.));
}

void Playhead::Advance(float passes, const AnimationClip* clip, std::vector<ClipEvent>& reached) {
    if (passes <= 0)
        return;
    // Progress moves on even without a clip or events, so that a clip put in later starts from the
    // right place.
    const double from = std::exchange(_progress, _progress + passes);
    if (!clip || clip->Events.empty())
        return;

    // The index survives an exchange of clips, so as many events of the new clip as were already
    // reached count as sent.
    if (!clip->IsLooping) {
        while (_eventsReached < clip->Events.size() && clip->Events[_eventsReached].At <= _progress)
            reached.push_back(clip->Events[_eventsReached++]);
        return;
    }
    // Goes through each pass that the step touches. From 0.9 to 2.1, an event at 0.5 is tried at
    // 0.5, 1.5 and 2.5, and only 1.5 is reached. The start is excluded because the step before has
    // dealt with it, except at 0, where an event at the very beginning would otherwise be lost.
    for (auto pass = static_cast<int64_t>(from); pass <= static_cast<int64_t>(_progress); ++pass)
        for (const ClipEvent& event : clip->Events) {
            const double at = static_cast<double>(pass) + event.At;
            if (at <= _progress && (at > from || from == 0))
                reached.push_back(event);
        }
}

} // namespace engine
