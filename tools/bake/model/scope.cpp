/*
 * Reads recipe text on demand. A Value pairs a node with the Scope whose names it sees; its
 * readers look names up from that scope outwards, go on in the scope that the found text is bound
 * to, and report errors at the node. Scopes are held by bare pointer, so each must outlive the
 * values bound to it and the scopes inside it.
 */
#include "bake/model/scope.h"

#include "bake/model/expression.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace bake {
namespace {

/// Counts how deep names are being looked up inside one another, to catch one that refers to itself.
class Nesting {
public:
    explicit Nesting(const Value& value) {
        constexpr int Deepest = 64;
        // A constructor that fails has not counted yet, and its destructor won't run, so the depth
        // stays right.
        if (Depth >= Deepest)
            value.Fail("this value is defined by itself");
        ++Depth;
    }
    ~Nesting() { --Depth; }

private:
    static inline thread_local int Depth = 0;
};

std::optional<glm::vec3> ParseHexColour(std::string text) {
    if (text.starts_with('#'))
        text.erase(0, 1);
    if (text.size() != 6 || text.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos)
        return std::nullopt;
    const int rgb = std::stoi(text, nullptr, 16);
    return glm::vec3(rgb >> 16, (rgb >> 8) & 0xff, rgb & 0xff) / 255.f;
}

} // namespace

const std::string& Value::Text() const {
    if (!_node->IsScalar())
        Fail("a single value is expected");
    return _node->Text();
}

// Follows a name to the text it stands for, and on from there in that text's own scope; whatever
// names nothing comes back unchanged. With `needsDollar`, a bare word stays a word. A name that
// its nearest holder knows only as a ready number isn't followed, as there is no text to go to.
Value Value::Resolved(bool needsDollar) const {
    if (!_node->IsScalar())
        return *this;
    const bool hasDollar = Text().starts_with('$');
    if (needsDollar && !hasDollar)
        return *this;
    const std::string_view name = std::string_view(Text()).substr(hasDollar ? 1 : 0);
    const Scope* holder = _scope->Holder(name);
    if (!holder || !holder->_values.contains(name))
        return *this;
    const Nesting nesting(*this);
    return holder->_values.find(name)->second.Resolved(needsDollar);
}

// Looks up a name for an expression. `random` and `jitter` come before the scopes, so a value of
// either name can't be reached from here.
float Value::NumberNamed(std::string_view name) const {
    if (name == "random")
        return _scope->Random();
    if (name == "jitter")
        return _scope->Random() * 2 - 1;
    const size_t dot = name.find('.');
    const std::string_view whole = name.substr(0, dot);
    const Scope* holder = _scope->Holder(whole);
    if (!holder)
        Fail(fmt::format("there is no value named '{}'", whole));
    // A ready number stands for all its components: with `size` set to 2, `size.y` is 2 as well.
    if (const auto number = holder->_numbers.find(whole); number != holder->_numbers.end())
        return number->second;

    const Nesting nesting(*this);
    const Value& value = holder->_values.find(whole)->second;
    if (dot == std::string_view::npos)
        return value.Number();
    if (name.size() != dot + 2 || name.back() < 'x' || name.back() > 'z')
        Fail(fmt::format("'{}' must end in .x, .y or .z", name));
    return value.Vector3()[name.back() - 'x'];
}

float Value::Number() const {
    // Kept by node and by scope, so the same text read in another scope is worked out, and draws
    // its random numbers, afresh.
    if (const auto known = _scope->_workedOut.find(_node); known != _scope->_workedOut.end())
        return known->second;
    try {
        const float number = Evaluate(Text(), [this](std::string_view name) { return NumberNamed(name); });
        return _scope->_workedOut[_node] = number;
    } catch (const ExpressionError& error) {
        Fail(fmt::format("in '{}': {}", Text(), error.what()));
    }
}

int Value::Integer(int least, int most) const {
    // Rounding comes before the range check, so 2.6 passes as 3 and 0.4 fails where 1 is the
    // least.
    const float number = std::round(Number());
    if (number < float(least) || number > float(most))
        Fail(fmt::format("a whole number from {} to {} is expected", least, most));
    return int(number);
}

std::vector<float> Value::Numbers(size_t least, size_t most) const {
    std::vector<float> numbers;
    for (const Value& item : List())
        numbers.push_back(item.Number());
    if (numbers.size() < least || numbers.size() > most)
        Fail(least == most ? fmt::format("{} numbers are expected", least)
                           : fmt::format("{} to {} numbers are expected", least, most));
    return numbers;
}

glm::vec2 Value::Vector2() const {
    if (!IsList())
        return glm::vec2(Number());
    const std::vector<float> numbers = Numbers(2, 2);
    return {numbers[0], numbers[1]};
}

glm::vec3 Value::Vector3() const {
    if (!IsList())
        return glm::vec3(Number());
    const std::vector<float> numbers = Numbers(3, 3);
    return {numbers[0], numbers[1], numbers[2]};
}

glm::vec3 Value::Colour() const {
    const Nesting nesting(*this);
    if (_node->IsList()) {
        const std::vector<Value> choices = List(1);
        // The draw is kept, so the list gives the same choice at every reading in this scope. It
        // is below 1, which keeps the index in range: 0.7 of three choices is 2.1, the last one.
        const float draw = _scope->_workedOut.try_emplace(_node, _scope->Random()).first->second;
        return choices[size_t(draw * float(choices.size()))].Colour();
    }

    const std::string name = Text().substr(0, Text().find_first_of(" *"));
    std::optional<glm::vec3> colour = ParseHexColour(name);
    // A named value beats hexadecimal digits, so a palette may hold a colour called `decade`.
    if (const Scope* holder = _scope->Holder(name); holder && holder->_values.contains(name))
        colour = holder->_values.at(name).Colour();
    if (!colour)
        Fail(fmt::format("there is no colour named '{}'", name));
    try {
        // The 1 in front makes an expression of what follows the name: `red * 0.5` leaves `1 *
        // 0.5`, and a name alone leaves 1.
        const float factor =
            Evaluate("1" + Text().substr(name.size()), [this](auto word) { return NumberNamed(word); });
        // Up to 1 the factor darkens; beyond that it leads towards white, so 1.25 goes a quarter
        // of the way and 2 all of it.
        return glm::clamp(factor <= 1 ? *colour * factor : glm::mix(*colour, glm::vec3(1), factor - 1), 0.f, 1.f);
    } catch (const ExpressionError& error) {
        Fail(fmt::format("in '{}': {}", Text(), error.what()));
    }
}

std::string Value::Word() const {
    return Resolved(true).Text();
}

std::vector<Value> Value::List(size_t least) const {
    const Value list = Resolved();
    if (!list._node->IsList())
        Fail("a list is expected");
    std::vector<Value> items;
    // Items see the names of the scope that the list is bound to, which need not be the reader's.
    for (const Node& item : list._node->Items())
        items.emplace_back(item, *list._scope);
    if (items.size() < least)
        Fail(fmt::format("a list of at least {} is expected", least));
    return items;
}

std::vector<Value> Value::OneOrMany() const {
    // Only `$name` can stand for a list here; a bare word is itself, even if a value has that
    // name.
    return Resolved(true)._node->IsList() ? List() : std::vector{*this};
}

std::vector<std::pair<std::string, Value>> Value::Entries() const {
    const Value map = Resolved();
    if (!map._node->IsMap())
        Fail("a map is expected");
    std::vector<std::pair<std::string, Value>> entries;
    for (const Node& node : map._node->Entries())
        entries.emplace_back(node.Key(), Value(node, *map._scope));
    return entries;
}

std::optional<Value> Value::Find(std::string_view key) const {
    const Value map = Resolved(true);
    // Text that is no map has no keys, so a caller may ask a list or a number for an option and
    // get the default.
    const Node* found = map._node->IsMap() ? map._node->Find(key) : nullptr;
    return found ? std::optional(Value(*found, *map._scope)) : std::nullopt;
}

Value Value::Get(std::string_view key) const {
    const std::optional<Value> found = Find(key);
    if (!found)
        Fail(fmt::format("'{}' is missing", key));
    return *found;
}

float Value::Number(std::string_view key, float otherwise) const {
    const std::optional<Value> found = Find(key);
    return found ? found->Number() : otherwise;
}

glm::vec3 Value::Vector3(std::string_view key, glm::vec3 otherwise) const {
    const std::optional<Value> found = Find(key);
    return found ? found->Vector3() : otherwise;
}

void Value::AllowOnly(std::string_view keys) const {
    // The spaces at both ends make whole keys match: `ring` isn't let in by `rings`.
    const std::string spaced = fmt::format(" {} ", keys);
    for (const auto& [key, value] : Entries())
        if (spaced.find(" " + key + " ") == std::string::npos)
            value.Fail(fmt::format("unknown key '{}'; known here: {}", key, keys));
}

void Value::Fail(const std::string& message) const {
    _node->Fail(message);
}

Scope::Scope(Scope& outer, unsigned ordinal) : _outer(&outer) {
    // Reads the outer seed rather than drawing from the outer stream, so making a scope doesn't
    // change what the outer one draws next.
    std::seed_seq{outer._seed, ordinal}.generate(&_seed, &_seed + 1);
    _random.seed(_seed);
}

void Scope::SetAll(const std::optional<Value>& map) {
    if (map)
        for (const auto& [name, value] : map->Entries())
            Set(name, value);
}

float Scope::Random() {
    constexpr unsigned Steps = 1 << 20;
    // The quotient is exact in a float, so the largest result, 1048575 / 1048576, is still below
    // 1.
    return float(_random() % Steps) / Steps;
}

bool Scope::IsLow() const {
    const Scope* holder = Holder("low");
    return holder && holder->_numbers.contains("low") && holder->_numbers.at("low") != 0;
}

const Scope* Scope::Holder(std::string_view name) const {
    if (_numbers.contains(name) || _values.contains(name))
        return this;
    return _outer ? _outer->Holder(name) : nullptr;
}

} // namespace bake
