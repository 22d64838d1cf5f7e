#include "bake/model/clip_sampler.h"

#include "bake/model/pose.h"

#include <fmt/format.h>
#include <glm/gtc/constants.hpp>

#include <algorithm>

namespace bake {
namespace {

constexpr float FramesPerSecond = 30;
constexpr int LeastFrames = 16;
constexpr float SameTime = 1e-3f;

float Ease(const Value& name, float t) {
    const std::string word = name.Word();
    if (word == "linear")
        return t;
    if (word == "smooth")
        return glm::smoothstep(0.f, 1.f, t);
    if (word == "in")
        return t * t;
    if (word == "out")
        return t * (2 - t);
    if (word == "snap")
        return 1 - std::pow(1 - t, 4.f);
    if (word == "back")
        return 1 + 2.7f * std::pow(t - 1, 3.f) + 1.7f * std::pow(t - 1, 2.f);
    if (word == "bounce")
        return t < 0.7f ? t * t / 0.49f : 1 - 4 * (t - 0.7f) * (1 - t);
    if (word == "step")
        return t < 1 ? 0 : 1;
    name.Fail("linear, smooth, in, out, snap, back, bounce, step or flow is expected");
}

class Sampler {
public:
    Sampler(const std::string& name, const Recipe& recipe, const Model& model) : _recipe(recipe), _model(model) {
        constexpr size_t LongestChain = 16;
        recipe.Fill(_recipeScope);
        _texts.emplace_back(*recipe.Clips.Find(name), _scope);
        while (const auto like = _texts.back().Find("like")) {
            const Node* text = recipe.Clips.Find(like->Word());
            if (!text || _texts.size() > LongestChain)
                like->Fail(fmt::format("there is no other clip named '{}'", like->Word()));
            _texts.emplace_back(*text, _scope);
        }
        for (const Value& text : _texts)
            text.AllowOnly("like length loop values base keys ease add mirror events");
        SetValues(_scope);
        _scope.Set("t", 0);
        _scope.Set("time", 0);

        _clip = {.Name = name, .Loops = Find("loop") && Find("loop")->Flag()};
        const Value length = Find("length") ? *Find("length") : _texts.front().Get("length");
        _length = length.Number();
        if (_length < 0.01f || _length > 600)
            length.Fail("a clip lasts from 0.01 to 600 seconds");
        ReadKeys();
        ReadEvents();
    }

    Clip Sample() {
        const int frames = std::max(LeastFrames, int(std::ceil(_length * FramesPerSecond)));
        std::vector<float> times;
        for (int frame = 0; frame <= frames; ++frame)
            times.push_back(_length * (float(frame) / float(frames)));
        for (const Key& key : _keys)
            if (std::ranges::none_of(times, [&](float time) { return std::abs(time - key.Time) < SameTime; }))
                times.push_back(key.Time);
        std::ranges::sort(times);
        for (const float time : times)
            _clip.Frames.push_back(Solve(PoseAt(time), _model));
        _clip.Times = times;
        return _clip;
    }

private:
    struct Key {
        float Time;
        Value Text;
    };

    /// From the clip, or else from the one that it is like.
    std::optional<Value> Find(std::string_view key) const {
        for (const Value& text : _texts)
            if (const auto found = text.Find(key))
                return found;
        return std::nullopt;
    }

    void SetValues(Scope& scope) const {
        for (auto text = _texts.rbegin(); text != _texts.rend(); ++text)
            scope.SetAll(text->In(scope).Find("values"));
    }

    float TimeOf(const Value& entry) const {
        const float time = entry.Get("time").Number();
        if (time < 0 || time > _length + SameTime)
            entry.Fail(fmt::format("the time must lie within the clip's {} seconds", _length));
        return std::min(time, _length);
    }

    void ReadKeys() {
        if (const auto keys = Find("keys"))
            for (const Value& key : keys->List(1)) {
                if (!_keys.empty() && TimeOf(key) <= _keys.back().Time)
                    key.Fail("each key must come later than the one before");
                _keys.push_back({TimeOf(key), key});
            }
    }

    void ReadEvents() {
        if (const auto events = Find("events"))
            for (const Value& event : events->List()) {
                event.AllowOnly("time name value");
                if (!_clip.Events.empty() && TimeOf(event) < _clip.Events.back().Time)
                    event.Fail("events must be in order of time");
                _clip.Events.push_back({TimeOf(event), event.Get("name").Word(), int(event.Number("value", 0))});
            }
    }

    /// Counting runs on past both ends: round and round in a loop, and otherwise stuck at the end.
    Key KeyAt(int index) const {
        const int count = int(_keys.size());
        if (!_clip.Loops || _keys.back().Time - _keys.front().Time >= _length)
            return _keys[std::clamp(index, 0, count - 1)];
        const int lap = (index + 2 * count) / count - 2;
        const Key& key = _keys[index - lap * count];
        return {key.Time + float(lap) * _length, key.Text};
    }

    /// The keys that make up the pose at `time`, with their shares of it.
    std::vector<std::pair<Value, float>> Shares(float time) const {
        const int next = int(std::ranges::upper_bound(_keys, time + 1e-6f, {}, &Key::Time) - _keys.begin());
        const Key before = KeyAt(next - 2), from = KeyAt(next - 1), to = KeyAt(next), after = KeyAt(next + 1);
        const float span = to.Time - from.Time;
        if (span <= 0)
            return {{to.Text, 1.f}};
        const float t = std::clamp((time - from.Time) / span, 0.f, 1.f);
        const std::optional<Value> ease = to.Text.Find("ease") ? to.Text.Find("ease") : Find("ease");
        const float smooth = glm::smoothstep(0.f, 1.f, t);
        if (!ease || ease->Word() != "flow") {
            const float eased = ease ? Ease(*ease, t) : smooth;
            return {{from.Text, 1 - eased}, {to.Text, eased}};
        }
        // A Hermite curve, whose slope at each key is that of the line between its neighbours.
        const float leaving = t * (1 - t) * (1 - t) * span / (to.Time - before.Time);
        const float arriving = t * t * (t - 1) * span / (after.Time - from.Time);
        return {{before.Text, -leaving},
                {from.Text, 1 - smooth - arriving},
                {to.Text, smooth + leaving},
                {after.Text, arriving}};
    }

    Pose PoseAt(float time) {
        Scope scope(_recipeScope, 0);
        SetValues(scope);
        scope.Set("t", time / _length);
        scope.Set("time", time);

        Pose base(_model.Nodes.size());
        if (const auto text = Find("base"))
            ReadPose(text->In(scope), _recipe, _model, base);
        Pose pose = _keys.empty() ? base : Pose(base.size());
        if (!_keys.empty())
            for (const auto& [text, share] : Shares(time)) {
                Pose keyed = base;
                ReadPose(text.In(scope), _recipe, _model, keyed, "time ease");
                AddWeighted(pose, keyed, share);
            }
        if (const auto text = Find("add"))
            AddPose(text->In(scope), _recipe, _model, pose);
        return Find("mirror") && Find("mirror")->Flag() ? Mirrored(pose, _model) : pose;
    }

    const Recipe& _recipe;
    const Model& _model;
    Scope _recipeScope;
    Scope _scope{_recipeScope, 0};
    std::vector<Value> _texts; ///< The clip, the one that it is like, and so on.
    std::vector<Key> _keys;
    float _length = 0;
    Clip _clip;
};

} // namespace

Clip SampleClip(const std::string& name, const Recipe& recipe, const Model& model) {
    return Sampler(name, recipe, model).Sample();
}

} // namespace bake
