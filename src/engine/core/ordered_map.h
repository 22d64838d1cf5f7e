#pragma once

#include <algorithm>
#include <initializer_list>
#include <stdexcept>
#include <utility>
#include <vector>

namespace engine {

/// A small map that keeps its entries in the order they were added. Adding or removing one moves the others, so
/// pointers into it do not last.
template <class K, class V>
class OrderedMap {
public:
    using Entry = std::pair<K, V>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<Entry> entries) : _entries(entries) {}

    /// The value under `key`, or null.
    const V* Find(const K& key) const {
        for (const Entry& entry : _entries)
            if (entry.first == key)
                return &entry.second;
        return nullptr;
    }
    V* Find(const K& key) { return const_cast<V*>(std::as_const(*this).Find(key)); }
    bool Contains(const K& key) const { return Find(key) != nullptr; }
    V ValueOr(const K& key, V fallback = V()) const {
        const V* value = Find(key);
        return value ? *value : fallback;
    }

    /// Throws when the key is missing.
    const V& At(const K& key) const {
        const V* value = Find(key);
        return value ? *value : throw std::out_of_range("The map has no such key");
    }
    V& At(const K& key) { return const_cast<V&>(std::as_const(*this).At(key)); }

    /// Adds an entry at the end when the key is missing.
    V& operator[](const K& key) {
        V* value = Find(key);
        return value ? *value : _entries.emplace_back(key, V()).second;
    }
    bool Remove(const K& key) {
        return std::erase_if(_entries, [&](const Entry& entry) { return entry.first == key; }) > 0;
    }

    std::vector<K> Keys() const {
        std::vector<K> keys;
        for (const Entry& entry : _entries)
            keys.push_back(entry.first);
        return keys;
    }

    auto begin() { return _entries.begin(); }
    auto end() { return _entries.end(); }
    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }
    size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }
    void clear() { _entries.clear(); }
    bool operator==(const OrderedMap&) const = default;

private:
    std::vector<Entry> _entries;
};

/// A small set that keeps its members in the order they were added.
template <class T>
class OrderedSet {
public:
    OrderedSet() = default;
    OrderedSet(std::initializer_list<T> members) : _members(members) {}

    bool Contains(const T& member) const { return std::find(begin(), end(), member) != end(); }
    /// False if it was a member already.
    bool Add(const T& member) {
        if (Contains(member))
            return false;
        _members.push_back(member);
        return true;
    }
    bool Remove(const T& member) { return std::erase(_members, member) > 0; }

    auto begin() const { return _members.begin(); }
    auto end() const { return _members.end(); }
    size_t size() const { return _members.size(); }
    bool empty() const { return _members.empty(); }
    void clear() { _members.clear(); }
    bool operator==(const OrderedSet&) const = default;

private:
    std::vector<T> _members;
};

template <class T, class U>
bool Contains(const std::vector<T>& list, const U& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

/// Removes the first occurrence only. False if there was none.
template <class T, class U>
bool RemoveFirst(std::vector<T>& list, const U& value) {
    const auto found = std::find(list.begin(), list.end(), value);
    if (found == list.end())
        return false;
    list.erase(found);
    return true;
}

} // namespace engine
