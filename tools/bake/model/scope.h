#pragma once

#include "engine/content/node.h"

#include <glm/glm.hpp>

#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace bake {

using engine::Node;

class Scope;

/// A piece of a recipe, with the names that it can see. Each reader fails with file and line.
class Value {
public:
    Value(const Node& node, Scope& scope) : _node(&node), _scope(&scope) {}

    float Number() const;
    int Integer(int least, int most) const;
    bool Flag() const { return Number() != 0; }

    /// One number stands for all the components.
    glm::vec2 Vector2() const;
    glm::vec3 Vector3() const;
    std::vector<float> Numbers(size_t least, size_t most) const;

    /// Six hexadecimal digits or a name, darkened or lightened by "* factor". Of a list, one is drawn.
    glm::vec3 Colour() const;

    /// The text as it stands; "$name" stands for that value.
    std::string Word() const;

    bool IsList() const { return Resolved()._node->IsList(); }
    bool IsMap() const { return Resolved()._node->IsMap(); }
    std::vector<Value> List(size_t least = 0) const;
    std::vector<Value> OneOrMany() const;
    std::vector<std::pair<std::string, Value>> Entries() const;

    std::optional<Value> Find(std::string_view key) const;
    Value Get(std::string_view key) const;
    float Number(std::string_view key, float otherwise) const;
    glm::vec3 Vector3(std::string_view key, glm::vec3 otherwise) const;
    bool Flag(std::string_view key) const { return Number(key, 0) != 0; }

    /// Fails on any key that is not in `keys`, which are separated by spaces.
    void AllowOnly(std::string_view keys) const;

    /// The same text, seeing other names.
    Value In(Scope& scope) const { return {*_node, scope}; }
    Scope& Names() const { return *_scope; }

    [[noreturn]] void Fail(const std::string& message) const;

private:
    Value Resolved(bool needsDollar = false) const;
    float NumberNamed(std::string_view name) const;
    const std::string& Text() const;

    const Node* _node;
    Scope* _scope;
};

/// Named values, and a stream of random numbers. A value is read as whatever its user needs: a number, a vector, a
/// colour or a list. Each piece of text is worked out once in a scope, so a name that is random keeps its value.
class Scope {
public:
    Scope() = default;

    /// `ordinal` tells siblings apart. The stream depends on nothing else, so leaving one shape out moves no other.
    Scope(Scope& outer, unsigned ordinal);
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

    void Set(const std::string& name, float number) { _numbers[name] = number; }
    void Set(const std::string& name, Value value) { _values.insert_or_assign(name, value); }

    /// Sets every entry of the map, if there is one.
    void SetAll(const std::optional<Value>& map);

    /// From 0 up to 1.
    float Random();

    /// Whether the low-poly variant is being built.
    bool IsLow() const;

    /// How many scopes lie round this one.
    int Depth() const { return _outer ? _outer->Depth() + 1 : 0; }

private:
    friend Value;

    /// The nearest scope that has the name.
    const Scope* Holder(std::string_view name) const;

    Scope* _outer = nullptr;
    unsigned _seed = 1;
    std::minstd_rand _random;
    std::map<std::string, float, std::less<>> _numbers;
    std::map<std::string, Value, std::less<>> _values;
    std::map<const Node*, float> _workedOut;
};

} // namespace bake
