#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Broken content, or a stored record that cannot be read. The message says where.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Node;

/// The errors of the parts of one thing, gathered so that a file reports all of its mistakes at once rather than
/// only the first.
class ContentErrors {
public:
    /// Runs `read`, keeping its `ContentError` under the line of `at` instead of letting it through.
    template <class F>
    void Try(const Node& at, F&& read);
    void Add(int line, std::string message);
    /// Throws one `ContentError` with every message kept, each once and one a line in the order of their lines.
    void ThrowAny() const;

private:
    std::vector<std::pair<int, std::string>> _messages;
};

/// A line of a file.
struct Place {
    const std::string* File = nullptr; ///< From `FileName`, so equal names are equal pointers.
    int Line = 0;                      ///< From 1; 0 where there are no lines.

    static const std::string* FileName(std::string_view name);
    /// "file:line".
    std::string ToString() const;
};

/// A value read from YAML or JSON that knows where it was written. Asking it for the wrong kind throws `ContentError`.
class Node {
public:
    enum class Kind : uint8_t { Null, Scalar, List, Map };

    Node() = default;
    explicit Node(Kind kind, Place place = {}) : _kind(kind), _place(place) {}
    /// A number, a flag or a bare word.
    static Node Plain(std::string text, Place place = {});
    /// A text that is never taken for a number or a flag.
    static Node Quoted(std::string text, Place place = {});

    bool IsNull() const { return _kind == Kind::Null; }
    bool IsScalar() const { return _kind == Kind::Scalar; }
    bool IsList() const { return _kind == Kind::List; }
    bool IsMap() const { return _kind == Kind::Map; }
    bool IsQuoted() const { return _isQuoted; }
    Place Where() const { return _place; }
    /// The key that this node stands under in its map.
    const std::string& Key() const { return _key; }

    const std::string& Text() const;
    bool Flag() const;
    int64_t Integer() const;
    float Number() const;
    /// A list's items and a map's entries, in their written order. A null node has none of either.
    const std::vector<Node>& Items() const;
    const std::vector<Node>& Entries() const;
    /// A map's entry, or null.
    const Node* Find(std::string_view key) const;
    Node* Find(std::string_view key);
    /// A map's entry, which must be there.
    const Node& At(std::string_view key) const;

    Node& Add(Node item);
    Node& Set(std::string_view key, Node value);
    /// Adds an entry without looking for one of that key, which the caller knows to be new.
    Node& Append(std::string_view key, Node value);
    void Remove(std::string_view key);
    /// Lays `changes` over this node. Two maps are merged key by key, unless they name different classes;
    /// anything else is replaced.
    void Override(const Node& changes);

    [[noreturn]] void Fail(std::string_view message) const;

    /// Room for what was built from this node, so that it is built once. Overriding empties it.
    std::shared_ptr<void>& Memo() const { return _memo; }

private:
    void Expect(Kind kind, std::string_view what) const;

    Kind _kind = Kind::Null;
    bool _isQuoted = false;
    Place _place;
    std::string _key;
    std::string _text;
    std::vector<Node> _children;
    mutable std::shared_ptr<void> _memo;
};

template <class F>
void ContentErrors::Try(const Node& at, F&& read) {
    try {
        read();
    } catch (const ContentError& error) {
        Add(at.Where().Line, error.what());
    }
}

/// These throw `ContentError` for malformed text and for a key given twice. `name` is what errors call the source.
/// Any thread may use them.
Node ParseYaml(std::string_view text, std::string_view name);
Node ParseJson(std::string_view text, std::string_view name);
std::string ToJson(const Node& node);

/// The file's bytes; throws `ContentError` when it cannot be read.
std::string ReadFile(const std::filesystem::path& file);

} // namespace engine
