/*
 * Turns YAML text into a tree of nodes that know their lines. yaml-cpp parses the whole text
 * first, then `Convert` walks the result from its root and copies each value. A failure in either
 * step leaves as a `ContentError` that names the source.
 */
#include "engine/content/node.h"

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

namespace engine {
namespace {

/// An alias can make a document contain itself.
constexpr int MaxDepth = 100;

Node Convert(const YAML::Node& yaml, Place place, int depth) {
    if (depth > MaxDepth)
        Node(Node::Kind::Null, place).Fail("nested too deeply");
    const auto placeOf = [&](const YAML::Node& node) { return Place{place.File, node.Mark().line + 1}; };

    // yaml-cpp tags a quoted scalar "!", which is how a quoted "12" stays a text.
    if (yaml.IsScalar())
        return yaml.Tag() == "!" ? Node::Quoted(yaml.Scalar(), place) : Node::Plain(yaml.Scalar(), place);
    if (yaml.IsSequence()) {
        Node list(Node::Kind::List, place);
        for (const YAML::Node& item : yaml)
            list.Add(Convert(item, placeOf(item), depth + 1));
        return list;
    }
    if (!yaml.IsMap())
        return Node(Node::Kind::Null, place);

    Node map(Node::Kind::Map, place);
    for (const auto& entry : yaml) {
        const Node key = Convert(entry.first, placeOf(entry.first), depth + 1);
        if (map.Find(key.Text()))
            key.Fail(fmt::format("duplicate key '{}'", key.Text()));
        // The value takes its key's line, so an error about a block that starts lower down points
        // at the key.
        map.Set(key.Text(), Convert(entry.second, key.Where(), depth + 1));
    }
    return map;
}

} // namespace

Node ParseYaml(std::string_view text, std::string_view name) {
    const std::string* file = Place::FileName(name);
    try {
        return Convert(YAML::Load(std::string(text)), {file, 1}, 0);
    } catch (const YAML::Exception& error) {
        // yaml-cpp counts lines from 0.
        Node(Node::Kind::Null, {file, error.mark.line + 1}).Fail(error.msg);
    }
}

} // namespace engine
