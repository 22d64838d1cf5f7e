/*
 * Implements the tree that content is parsed into, the checked access to its values, and the
 * gathering of errors. A node is null, a scalar, a list or a map, and the children of a list or
 * map share one vector, where map entries carry their own key. Accessors check the kind and report
 * a mismatch through Fail, which adds the node's place and key. ContentErrors collects such
 * messages, and ThrowAny then throws them as one.
 */
#include "engine/content/node.h"

#include "engine/content/asset.h"
#include "engine/core/text.h"

#include <fstream>
#include <limits>
#include <mutex>
#include <set>
#include <sstream>

namespace engine {

// Equal names share one string. A std::set does not move its elements and nothing is removed, so
// the pointer stays valid as the set grows. The lock allows calls from several threads.
const std::string* Place::FileName(std::string_view name) {
    static std::mutex lock;
    static std::set<std::string, std::less<>> names;
    const std::scoped_lock locked(lock);
    return &*names.emplace(name).first;
}

std::string Place::ToString() const {
    const std::string file = File ? *File : "code";
    return Line > 0 ? fmt::format("{}:{}", file, Line) : file;
}

Node Node::Plain(std::string text, Place place) {
    Node node(Kind::Scalar, place);
    node._text = std::move(text);
    return node;
}

Node Node::Quoted(std::string text, Place place) {
    Node node = Plain(std::move(text), place);
    node._isQuoted = true;
    return node;
}

const std::string& Node::Text() const {
    Expect(Kind::Scalar, "a single value");
    return _text;
}

bool Node::Flag() const {
    // Quotes make a value text, so "true" in quotes is refused. Text also checks the kind before
    // _text is used.
    if (_isQuoted || (Text() != "true" && _text != "false"))
        Fail(fmt::format("expected true or false, not '{}'", _text));
    return _text == "true";
}

int64_t Node::Integer() const {
    const std::optional<int64_t> value = ParseInteger(Text());
    if (!value || _isQuoted)
        Fail(fmt::format("expected a whole number, not '{}'", _text));
    return *value;
}

float Node::Number() const {
    const std::optional<double> value = ParseNumber(Text());
    // The limit is checked while the value is still a double, because converting one beyond the
    // range of float is undefined.
    if (!value || _isQuoted || std::abs(*value) > std::numeric_limits<float>::max())
        Fail(fmt::format("expected a number, not '{}'", _text));
    return static_cast<float>(*value);
}

// Null passes as an empty list here and as an empty map in Entries, so a key with nothing after it
// can stand for either.
const std::vector<Node>& Node::Items() const {
    if (!IsNull())
        Expect(Kind::List, "a list");
    return _children;
}

const std::vector<Node>& Node::Entries() const {
    if (!IsNull())
        Expect(Kind::Map, "a map");
    return _children;
}

const Node* Node::Find(std::string_view key) const {
    for (const Node& entry : Entries())
        if (entry._key == key)
            return &entry;
    return nullptr;
}

Node* Node::Find(std::string_view key) {
    return const_cast<Node*>(std::as_const(*this).Find(key));
}

const Node& Node::At(std::string_view key) const {
    const Node* entry = Find(key);
    if (!entry)
        Fail(fmt::format("'{}' is missing", key));
    return *entry;
}

// The reference returned here, as by Set and Append, may dangle once another child is added, since
// the vector can move its elements.
Node& Node::Add(Node item) {
    _kind = Kind::List;
    item._key.clear();
    return _children.emplace_back(std::move(item));
}

// An existing entry is replaced where it stands, so the order of the map is kept. On a scalar or a
// list, Find throws.
Node& Node::Set(std::string_view key, Node value) {
    value._key = key;
    if (Node* entry = Find(key))
        return *entry = std::move(value);
    _kind = Kind::Map;
    return _children.emplace_back(std::move(value));
}

// Unlike Set it does not look for the key, which spares a search through all entries. If the key
// is there already both stay, and Find returns the earlier one.
Node& Node::Append(std::string_view key, Node value) {
    value._key = key;
    _kind = Kind::Map;
    return _children.emplace_back(std::move(value));
}

void Node::Remove(std::string_view key) {
    std::erase_if(_children, [key](const Node& entry) { return entry._key == key; });
}

// Merges maps entry by entry and replaces anything else whole. Overriding {a: 1, b: {c: 2}} with
// {b: {d: 3}} gives {a: 1, b: {c: 2, d: 3}}.
void Node::Override(const Node& changes) {
    // Maps that name different classes are not merged, since fields of the one class may be
    // unknown to the other. A class missing on either side counts as the same.
    const auto isSameClass = [&] {
        const Node* ours = Find("class");
        const Node* theirs = changes.Find("class");
        return !ours || !theirs || ours->Text() == theirs->Text();
    };
    if (IsMap() && changes.IsMap() && isSameClass()) {
        // Later errors about this map then point at the overriding content.
        _place = changes._place;
        for (const Node& change : changes._children) {
            if (Node* entry = Find(change._key))
                entry->Override(change);
            else
                _children.push_back(change);
        }
    } else {
        // The assignment overwrites the key too, so this node's own key is set aside first.
        std::string key = std::move(_key);
        *this = changes;
        _key = std::move(key);
    }
    _memo = nullptr;
}

namespace {

/// Marks a message of an error that was logged where it arose, for want of other content.
constexpr int LoggedAlready = std::numeric_limits<int>::min();

// Rethrows the exception being handled, if there is one, to look at its type. It finds one only
// when called, directly or not, from a catch block.
bool IsHandlingALoggedError() {
    try {
        if (const std::exception_ptr handled = std::current_exception())
            std::rethrow_exception(handled);
    } catch (const std::exception& error) {
        return IsLogged(error);
    } catch (...) {
    }
    return false;
}

} // namespace

void ContentErrors::Add(int line, std::string message) {
    if (IsHandlingALoggedError())
        line = LoggedAlready;
    // The same message is kept once, even when it arises at several lines.
    if (std::ranges::find(_messages, message, &std::pair<int, std::string>::second) == _messages.end())
        _messages.emplace_back(line, std::move(message));
}

// What was logged already is not said again; when it is all there is, it goes on as such.
void ContentErrors::ThrowAny() const {
    std::vector<std::pair<int, std::string>> sorted = _messages;
    std::erase_if(sorted, [](const auto& message) { return message.first == LoggedAlready; });
    if (sorted.empty()) {
        // MissingContent carries just the first message, as all of them have been logged.
        if (!_messages.empty())
            throw MissingContent(_messages.front().second);
        return;
    }
    // Messages come out by line, not by the order of binding; the stable sort keeps those of one
    // line as they arrived.
    std::ranges::stable_sort(sorted, {}, &std::pair<int, std::string>::first);
    std::string all;
    for (const auto& [line, message] : sorted)
        all += (all.empty() ? "" : "\n") + message;
    throw ContentError(all);
}

// Gives, for example, "guns.yaml:7: Speed: expected a number, not 'fast'". List items have no key,
// so that part is left out.
void Node::Fail(std::string_view message) const {
    throw ContentError(fmt::format("{}: {}{}{}", _place.ToString(), _key, _key.empty() ? "" : ": ", message));
}

void Node::Expect(Kind kind, std::string_view what) const {
    if (_kind != kind)
        Fail(fmt::format("expected {}", what));
}

std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    // Linux lets a stream open a directory and fails at reading, hence the separate check.
    if (!stream || std::filesystem::is_directory(file))
        throw ContentError(fmt::format("{}: cannot be read", file.string()));
    std::ostringstream bytes;
    bytes << stream.rdbuf();
    return std::move(bytes).str();
}

} // namespace engine
