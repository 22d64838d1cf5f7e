/*
 * Gives each name a number: the constructor hands out the next free index when a name is new and
 * the known one otherwise, so ids compare as integers.
 */
#include "engine/animation/animator_id.h"

#include "engine/content/node.h"

namespace engine {
namespace {

// `Indices` views the strings in `ByIndex`, which a deque never moves when it grows at the end.
struct Names {
    std::deque<std::string> ByIndex{""};
    std::unordered_map<std::string_view, uint32_t> Indices{{"", 0}};
};

/// Ids are kept in static constants, so the table outlasts any one engine.
Names& KnownNames() {
    static Names names;
    return names;
}

} // namespace

AnimatorId::AnimatorId(std::string_view name) {
    Names& names = KnownNames();
    if (const auto known = names.Indices.find(name); known != names.Indices.end()) {
        _index = known->second;
        return;
    }
    _index = static_cast<uint32_t>(names.ByIndex.size());
    names.Indices.emplace(names.ByIndex.emplace_back(name), _index);
}

const std::string& AnimatorId::Name() const {
    return KnownNames().ByIndex[_index];
}

void Codec<AnimatorId>::Read(AnimatorId& id, const Node& node, const Reading&) {
    id = node.Text();
}

} // namespace engine
