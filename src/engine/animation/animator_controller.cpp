/*
 * Turns a controller's YAML into layers of states and transitions that can be used without looking
 * up names again. Bind collects the raw nodes in a source, and OnLoaded runs ControllerReader over
 * it and then empties it. The reader takes the parameters first, then the layers, and checks the
 * overrides last against the clip names met on the way. Clips become pointers and transition
 * targets become indices, so a wrong name fails on loading and not during play.
 */
#include "engine/animation/animator_controller.h"

#include "engine/animation/animation_clip.h"
#include "engine/core/text.h"

namespace engine {
namespace {

using Test = AnimatorCondition::Test;

// Fails at the first key that is not listed, so that a misspelt field is reported instead of
// ignored.
void AllowOnly(const Node& map, std::initializer_list<std::string_view> keys) {
    for (const Node& entry : map.Entries())
        if (std::ranges::find(keys, entry.Key()) == keys.end())
            entry.Fail("unknown field");
}

template <class T>
void ReadIfGiven(T& value, const Node& map, std::string_view key) {
    // A missing key leaves the value alone, so the default of its type stands.
    if (const Node* entry = map.Find(key))
        ReadValue(value, *entry);
}

/// A list's items, or a single value as the only one.
std::span<const Node> OneOrMany(const Node& node) {
    // The span for a single value points at the node itself, which must outlive it.
    return node.IsList() || node.IsNull() ? std::span(node.Items()) : std::span(&node, 1);
}

} // namespace

/// Turns a controller's YAML into its layers, with every name looked up.
class ControllerReader {
public:
    explicit ControllerReader(AnimatorController& controller) : _controller(controller), _source(controller._source) {}

    void Read() {
        for (const Node& parameter : _source.Parameters.Entries())
            _controller._defaults[parameter.Key()] = DefaultOf(parameter);
        // The states at the top level become layer 0; the entries of 'Layers' follow in their
        // order.
        _controller._layers.push_back(ReadLayer(_source.States, _source.FromAny));
        for (const Node& map : _source.Layers.Entries()) {
            AllowOnly(map, {"States", "FromAny", "Mask", "Weight"});
            const Node* fromAny = map.Find("FromAny");
            AnimatorLayer& layer =
                _controller._layers.emplace_back(ReadLayer(map.At("States"), fromAny ? *fromAny : Node()));
            ReadIfGiven(layer.Mask, map, "Mask");
            ReadIfGiven(layer.Weight, map, "Weight");
        }
        // Only after every layer has been read is the set of names complete.
        for (const Node& replacement : _source.Overrides.Entries())
            if (!_clipNames.Contains(replacement.Key()))
                replacement.Fail("no state plays this clip");
    }

private:
    // Parameters of every kind are kept as numbers: flags as 0 or 1, and a trigger starts unset.
    static float DefaultOf(const Node& parameter) {
        if (parameter.Text() == "trigger" || parameter.Text() == "false")
            return 0;
        return parameter.Text() == "true" ? 1 : parameter.Number();
    }

    // A missing parameter is reported at the place that mentions it, where the mistake has to be
    // corrected.
    const Node& Declaration(std::string_view parameter, const Node& mention) const {
        const Node* declaration = _source.Parameters.Find(parameter);
        if (!declaration)
            mention.Fail(fmt::format("there is no parameter '{}'", parameter));
        return *declaration;
    }

    AnimatorId ReadParameter(const Node& name) const { return Declaration(name.Text(), name).Key(); }

    AnimatorLayer ReadLayer(const Node& states, const Node& fromAny) {
        if (states.Entries().empty())
            throw ContentError("every layer needs 'States'");
        // Transitions look up their targets in the YAML, not in the finished layer, so they can be
        // read before the states they lead to.
        AnimatorLayer layer{.FromAny = ReadTransitions(fromAny, states)};
        for (const Node& map : states.Entries()) {
            AllowOnly(map, {"Clip", "Blend", "Pick", "By", "Speed", "SpeedBy", "Exits", "Behaviours"});
            AnimatorState& state = layer.States.emplace_back(AnimatorState{map.Key(), ReadMotion(map)});
            if (const Node* speedBy = map.Find("SpeedBy"))
                state.SpeedBy = ReadParameter(*speedBy);
            if (const Node* exits = map.Find("Exits"))
                state.Exits = ReadTransitions(*exits, states);
            ReadIfGiven(state.Behaviours, map, "Behaviours");
        }
        return layer;
    }

    std::vector<AnimatorTransition> ReadTransitions(const Node& list, const Node& states) const {
        std::vector<AnimatorTransition> transitions;
        for (const Node& map : OneOrMany(list)) {
            AllowOnly(map, {"To", "When", "After", "Fade"});
            const Node* target = states.Find(map.At("To").Text());
            if (!target)
                map.At("To").Fail(fmt::format("there is no state '{}'", map.At("To").Text()));
            // The entries lie in one block, so the distance between pointers is the target's
            // index. ReadLayer adds the states in the same order, which makes it the index in the
            // layer too: the third state gives 2.
            AnimatorTransition transition{.To = static_cast<size_t>(target - states.Entries().data())};
            if (const Node* when = map.Find("When")) {
                // "Fall and Speed > 0.1" becomes "Fall,Speed > 0.1" and so two conditions.
                const std::string tests = ReplaceAll(when->Text(), " and ", ",");
                for (const std::string_view test : Split(tests, ','))
                    transition.When.push_back(ReadCondition(Split(Trim(test), ' '), *when));
            } else {
                // Only a default, which an 'After' in the file replaces below.
                transition.After = 1;
            }
            ReadIfGiven(transition.After, map, "After");
            ReadIfGiven(transition.Fade, map, "Fade");
            transitions.push_back(std::move(transition));
        }
        return transitions;
    }

    AnimatorCondition ReadCondition(const std::vector<std::string_view>& words, const Node& mention) const {
        static const OrderedMap<std::string_view, Test> Comparisons{
            {"==", Test::Equal}, {"!=", Test::Unequal}, {"<", Test::Less}, {">", Test::Greater}};

        // "not Dead" becomes an Equal test against the value that a condition has by default, and
        // a plain "Dead" an Unequal test against the same.
        const bool isNegated = words.size() == 2 && words[0] == "not";
        const Node& parameter = Declaration(words[isNegated ? 1 : 0], mention);
        if (isNegated)
            return {parameter.Key(), Test::Equal};
        if (words.size() == 1)
            return {parameter.Key(), parameter.Text() == "trigger" ? Test::Triggered : Test::Unequal};
        const std::optional<double> value = ParseNumber(words.back());
        // Two words without a leading 'not', such as "Speed >", also end here.
        if (words.size() != 3 || !Comparisons.Contains(words[1]) || !value)
            mention.Fail("expected tests such as 'Fall', 'not Dead' or 'Speed > 0.1', joined by 'and'");
        return {parameter.Key(), Comparisons.At(words[1]), static_cast<float>(*value)};
    }

    /// A motion that names nothing plays the clip that is called like its own key.
    Motion ReadMotion(const Node& map) {
        Motion motion;
        ReadIfGiven(motion.Speed, map, "Speed");
        if (motion.Speed <= 0)
            map.Fail("'Speed' must be above 0");
        const Node* pick = map.Find("Pick");
        // 'Pick' wins if both are given. A part may itself be a blend or a pick, as ReadParts
        // calls back into this method.
        const Node* parts = pick ? pick : map.Find("Blend");
        if (!parts) {
            const Node* clip = map.Find("Clip");
            // Without 'Clip' the map's own key is the name. A 'Clip' left empty means a motion
            // with no clip, which is not an error.
            if (!clip || !clip->IsNull())
                motion.Clip = FindClip(clip ? clip->Text() : map.Key(), map);
            return motion;
        }

        motion.Is = pick ? Motion::Kind::Pick : Motion::Kind::Blend;
        const std::span<const Node> by = OneOrMany(map.At("By"));
        // A pick takes exactly one parameter, a blend one or two.
        if (by.empty() || by.size() > (pick ? 1 : 2))
            map.At("By").Fail("expected a parameter, or two for a blend");
        motion.ByX = ReadParameter(by.front());
        if (by.size() == 2)
            motion.ByY = ReadParameter(by.back());
        // ByY has to be set by now, for it decides whether the parts are read as points or as
        // single numbers.
        ReadParts(motion, *parts);
        return motion;
    }

    void ReadParts(Motion& motion, const Node& parts) {
        if (parts.IsList()) {
            // Each takes an equal share of the values from 0 to 1.
            const auto count = static_cast<float>(parts.Items().size());
            // Each clip stands in the middle of its share: four of them stand at 0.125, 0.375,
            // 0.625 and 0.875. The size is read before the new part is added, so it is that part's
            // index.
            for (const Node& name : parts.Items())
                motion.Parts.push_back({.Clip = FindClip(name.Text(), name),
                                        .At = {(static_cast<float>(motion.Parts.size()) + 0.5f) / count, 0}});
        } else {
            for (const Node& entry : parts.Entries()) {
                // ReadMotion does not check keys, so its callers do. A part may have 'At', but not
                // the exits or behaviours of a state.
                if (entry.IsMap())
                    AllowOnly(entry, {"Clip", "Blend", "Pick", "By", "Speed", "At"});
                // In the short form the key names the clip and the value is its point, as in
                // "Walk: 0.5".
                Motion part = entry.IsMap() ? ReadMotion(entry) : Motion{.Clip = FindClip(entry.Key(), entry)};
                const Node& at = entry.IsMap() ? entry.At("At") : entry;
                // With one parameter the points lie on a line, and y stays 0.
                part.At = motion.ByY ? ReadAs<Vector2>(at) : Vector2(at.Number(), 0);
                if (std::ranges::find(motion.Parts, part.At, &Motion::At) != motion.Parts.end())
                    entry.Fail("another clip stands at the same point");
                motion.Parts.push_back(std::move(part));
            }
        }
        if (motion.Parts.empty())
            parts.Fail("expected at least one clip");
    }

    const AnimationClip* FindClip(const std::string& name, const Node& mention) {
        // The name is noted as the state gave it, since overrides are keyed by that and not by the
        // replacement.
        _clipNames.Add(name);
        const Node* replacement = _source.Overrides.Find(name);
        const Asset<AnimationClip> clip =
            replacement ? LookUp(replacement->Text(), *replacement) : LookUp(name, mention);
        // The motions hold bare pointers, so the controller keeps each clip here for as long as it
        // lives, once however many states play it.
        if (!Contains(_controller._clips, clip))
            _controller._clips.push_back(clip);
        return &*clip;
    }

    // Looks in 'Clips' first, then takes a name with a slash as a path, and then tries the models
    // in order, where the first that has the clip wins. A replacement is looked up the same way
    // but is not itself overridden.
    Asset<AnimationClip> LookUp(const std::string& name, const Node& mention) const {
        if (const Node* own = _source.Clips.Find(name))
            return ReadAs<Asset<AnimationClip>>(*own);
        if (name.find('/') != std::string::npos)
            return Asset<AnimationClip>(name, &mention);
        for (const Node& model : OneOrMany(_source.Models))
            if (Asset<Model>(model.Text(), &model)->FindClip(name))
                return Asset<AnimationClip>(model.Text() + "#" + name);
        mention.Fail(fmt::format("there is no clip '{}' in 'Clips' or 'Models'", name));
    }

    AnimatorController& _controller;
    const AnimatorController::Source& _source;
    OrderedSet<std::string> _clipNames; ///< Those that states ask for, before any override.
};

bool AnimatorCondition::Holds(const ParameterValues& parameters) const {
    // A parameter that was never set is compared as 0.
    const float present = parameters.ValueOr(Parameter);
    switch (Is) {
    case Test::Equal: return present == Value;
    case Test::Less: return present < Value;
    case Test::Greater: return present > Value;
    // A trigger is tested like a flag. Nothing is reset here, so the test can be repeated.
    case Test::Triggered:
    case Test::Unequal: break;
    }
    return present != Value;
}

const AnimatorState* AnimatorLayer::FindState(AnimatorId name) const {
    const auto found = std::ranges::find(States, name, &AnimatorState::Name);
    return found == States.end() ? nullptr : &*found;
}

void AnimatorController::Bind(Fields& fields) {
    // The names are matched to the members of the source by position, so a change in their order
    // there must be repeated here.
    auto& [Models, Clips, Overrides, Parameters, States, FromAny, Layers] = _source;
    FIELDS(fields, Models, Clips, Overrides, Parameters, States, FromAny, Layers);
}

void AnimatorController::OnLoaded() {
    ControllerReader(*this).Read();
    // The reader refers to the source while it works, so it is emptied only after Read has
    // returned.
    _source = {};
}

const AnimationClip* AnimatorController::FindClip(std::string_view name) const {
    // Compares the names that the clips themselves carry, so an overriding clip is found under its
    // own name. Of several with one name, the first to be read wins.
    const auto found = std::ranges::find_if(_clips, [name](const auto& clip) { return clip->Name == name; });
    return found == _clips.end() ? nullptr : found->Get();
}

} // namespace engine
