/*
 * Converts between JSON text and Node trees by way of the nlohmann library. Parsing turns strings
 * into quoted scalars, and numbers and flags into plain ones; writing uses that mark to choose the
 * JSON type again. Syntax errors and excessive depth leave ParseJson as ContentError under the
 * caller's name for the text.
 */
#include "engine/content/node.h"
#include "engine/core/text.h"

#include <nlohmann/json.hpp>

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

// Bounds the recursion of FromJson, which goes one call deeper for each level.
constexpr int MaxDepth = 64;

Node FromJson(const Json& json, Place place) {
    if (json.is_null())
        return Node(Node::Kind::Null, place);
    if (json.is_string())
        return Node::Quoted(json.get<std::string>(), place);
    // Null and strings must be handled before this, as is_primitive holds for them too and dump
    // would put quote marks into the text.
    if (json.is_primitive())
        return Node::Plain(json.dump(), place);

    Node node(json.is_array() ? Node::Kind::List : Node::Kind::Map, place);
    for (const auto& [key, value] : json.items()) {
        if (json.is_array())
            node.Add(FromJson(value, place));
        else
            node.Set(key, FromJson(value, place));
    }
    return node;
}

Json ScalarToJson(const Node& node) {
    const std::string& text = node.Text();
    if (node.IsQuoted())
        return text;
    if (text == "true" || text == "false")
        return node.Flag();
    // Whole numbers are tried first, so that 12 is written as 12 and not as 12.0. Plain text that
    // is no number at all becomes a string.
    if (const std::optional<int64_t> whole = ParseInteger(text))
        return *whole;
    const std::optional<double> number = ParseNumber(text);
    return number ? Json(*number) : Json(text);
}

Json AsJson(const Node& node) {
    if (node.IsNull())
        return nullptr;
    if (node.IsScalar())
        return ScalarToJson(node);
    Json json = node.IsList() ? Json::array() : Json::object();
    if (node.IsList())
        for (const Node& item : node.Items())
            json.push_back(AsJson(item));
    else
        for (const Node& entry : node.Entries())
            json[entry.Key()] = AsJson(entry);
    return json;
}

} // namespace

Node ParseJson(std::string_view text, std::string_view name) {
    // A node with no content, there to give errors the name of the text.
    const Node source(Node::Kind::Null, {Place::FileName(name)});
    const auto limitDepth = [&](int depth, Json::parse_event_t, Json&) {
        if (depth > MaxDepth)
            source.Fail("nested too deeply");
        return true;
    };
    try {
        return FromJson(Json::parse(text, limitDepth), source.Where());
    } catch (const Json::exception& error) {
        source.Fail(error.what());
    }
}

std::string ToJson(const Node& node) {
    // Invalid UTF-8 is replaced by the Unicode replacement character; the default handler would
    // throw.
    return AsJson(node).dump(-1, ' ', false, Json::error_handler_t::replace);
}

} // namespace engine
