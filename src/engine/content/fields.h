#pragma once

#include "engine/content/classes.h"
#include "engine/content/node.h"
#include "engine/core/curve.h"
#include "engine/core/enum_names.h"
#include "engine/core/ordered_map.h"
#include "engine/core/ref.h"

#include <array>
#include <functional>
#include <limits>
#include <optional>

/// Inside `Bind`: these members are read from content, and written to records, under their own names.
#define FIELDS(fields, ...) (fields).Add(#__VA_ARGS__, __VA_ARGS__)

/// Inside `Bind`: event bindings and clip events may call this method by its name. It takes no argument, or one
/// integer, flag or enumeration. For an overloaded method pass a lambda to `Fields::Method`.
#define METHOD(fields, name) (fields).Method(#name, this, &std::remove_pointer_t<decltype(this)>::name)

namespace engine {

class SceneObject;

/// The circumstances of one reading.
struct Reading {
    /// A stored record has its enumerations as numbers, and may hold fields that this build does not know.
    bool IsRecord = false;
    /// In a scene or template, the object whose component is being read; references start from it.
    SceneObject* Holder = nullptr;
};

/// How a `T` is read from a node and, if it is ever stored, written to one. Specialise it for a new kind of value.
template <class T>
struct Codec;

template <class T>
void ReadValue(T& value, const Node& node, const Reading& reading = {}) {
    Codec<T>::Read(value, node, reading);
}

template <class T>
T ReadAs(const Node& node, const Reading& reading = {}) {
    T value{};
    ReadValue(value, node, reading);
    return value;
}

template <class T>
Node WriteValue(const T& value) {
    if constexpr (requires { Codec<T>::Write(value); })
        return Codec<T>::Write(value);
    else
        throw std::logic_error("A field of this type cannot be stored in a record");
}

/// One member of some object, with its type erased.
struct Field {
    struct Type {
        void (*Read)(void* value, const Node&, const Reading&);
        void (*Try)(const Node&, const Reading&); ///< Reads into a scratch value.
        Node (*Write)(const void* value);
        Trackable* (*Target)(const void* value); ///< What a `Ref` points at; null for other types.
    };
    void* Value;
    const Type* Is;
};

/// A method that content may call.
struct Method {
    std::function<void(int)> Call;
    int (*ParseArgument)(const Node&); ///< Null when it takes none.
};

namespace detail {

template <class T>
Trackable* TargetOf(const T&) {
    return nullptr;
}
template <class T>
Trackable* TargetOf(const Ref<T>& ref) {
    return dynamic_cast<Trackable*>(ref.Get());
}

template <class T>
constexpr Field::Type FieldType{
    [](void* value, const Node& node, const Reading& reading) { ReadValue(*static_cast<T*>(value), node, reading); },
    [](const Node& node, const Reading& reading) {
        if constexpr (std::is_default_constructible_v<T>) {
            T scratch{};
            ReadValue(scratch, node, reading);
        }
    },
    [](const void* value) { return WriteValue(*static_cast<const T*>(value)); },
    [](const void* value) { return TargetOf(*static_cast<const T*>(value)); }};

} // namespace detail

/// What `Bind` tells its fields and methods to. Reading, writing and looking up by name each derive from it.
class Fields {
public:
    /// `names` is separated by commas.
    template <class... T>
    void Add(std::string_view names, T&... values) {
        VisitAll(names, {Field{&values, &detail::FieldType<T>}...});
    }

    template <class T, class R, class C>
    void Method(std::string_view name, T* object, R (C::*method)()) {
        Method(name, [object, method] { (object->*method)(); });
    }
    template <class T, class R, class C, class A>
    void Method(std::string_view name, T* object, R (C::*method)(A)) {
        if (name == _wantedMethod)
            VisitMethod({[object, method](int argument) { (object->*method)(static_cast<A>(argument)); },
                         [](const Node& node) { return static_cast<int>(ReadAs<A>(node)); }});
    }
    template <std::invocable F>
    void Method(std::string_view name, F call) {
        if (name == _wantedMethod)
            VisitMethod({[call](int) { call(); }, nullptr});
    }

protected:
    /// With a `wantedMethod` only that is visited, and no field.
    explicit Fields(std::string_view wantedMethod = {}) : _wantedMethod(wantedMethod) {}
    ~Fields() = default;

private:
    virtual void VisitField(std::string_view /*name*/, Field) {}
    virtual void VisitMethod(const engine::Method&) {}
    void VisitAll(std::string_view names, std::initializer_list<Field> fields);

    std::string_view _wantedMethod;
};

template <class T>
concept HasFields = requires(T& value, Fields& fields) { value.Bind(fields); };

/// Any object that has a `Bind`, with its type erased.
class Bound {
public:
    template <HasFields T>
    Bound(T& object)
        : _object(&object), _bind([](void* self, Fields& fields) { static_cast<T*>(self)->Bind(fields); }) {
        if constexpr (requires { object.OnLoaded(); })
            _onLoaded = [](void* self) { static_cast<T*>(self)->OnLoaded(); };
    }

    /// Overwrites the fields that the map holds, then calls the object's `OnLoaded` if it has one.
    void Read(const Node& map, const Reading& reading = {}) const;
    Node Write() const;

    /// The object as the text of a record.
    std::string ToJson() const { return engine::ToJson(Write()); }
    /// Overwrites the fields that the record holds. If any of it cannot be read, nothing changes and `ContentError`
    /// is thrown, calling the record by `name`.
    void ReadJson(std::string_view text, std::string_view name) const;

    std::optional<Field> FindField(std::string_view name) const;
    std::optional<Method> FindMethod(std::string_view name) const;

private:
    void* _object;
    void (*_bind)(void*, Fields&);
    void (*_onLoaded)(void*) = nullptr;
};

namespace detail {

int64_t ReadInteger(const Node& node, int64_t min, int64_t max);
int ReadEnum(const EnumTable& table, const Node& node, const Reading& reading);
void ReadNumbers(const Node& node, float* numbers, size_t count);
Node WriteNumbers(const float* numbers, size_t count);
/// The entry's key as a value of its own.
Node KeyOf(const Node& entry, bool isText);
/// The class that the map's `class` names, or null when it names none.
std::shared_ptr<Bindable> MakeNamedClass(const Node& node);

template <class T>
struct PlainCodec {
    static void Read(T& value, const Node& node, const Reading& reading);
    static Node Write(const T& value);
};

} // namespace detail

template <>
struct Codec<bool> : detail::PlainCodec<bool> {};
template <>
struct Codec<float> : detail::PlainCodec<float> {};
template <>
struct Codec<std::string> : detail::PlainCodec<std::string> {};
/// "#RRGGBB" in quotes, a colour's name, or three or four numbers.
template <>
struct Codec<Color> : detail::PlainCodec<Color> {};
/// Three Euler angles.
template <>
struct Codec<Quaternion> : detail::PlainCodec<Quaternion> {};
/// Kept as written, for a class that makes sense of it later.
template <>
struct Codec<Node> : detail::PlainCodec<Node> {};

template <std::integral T>
struct Codec<T> {
    static void Read(T& value, const Node& node, const Reading&) {
        constexpr auto Max = std::min<uint64_t>(std::numeric_limits<T>::max(), std::numeric_limits<int64_t>::max());
        value = static_cast<T>(detail::ReadInteger(node, std::numeric_limits<T>::min(), static_cast<int64_t>(Max)));
    }
    static Node Write(T value) { return Node::Plain(std::to_string(value)); }
};

template <ScopedEnum E>
struct Codec<E> {
    static void Read(E& value, const Node& node, const Reading& reading) {
        value = static_cast<E>(detail::ReadEnum(detail::TableOf<E>(), node, reading));
    }
    static Node Write(E value) { return Node::Plain(std::to_string(static_cast<int>(value))); }
};

/// A list of numbers, or one number for all of them.
template <glm::length_t N>
struct Codec<glm::vec<N, float>> {
    static void Read(glm::vec<N, float>& value, const Node& node, const Reading&) {
        detail::ReadNumbers(node, &value.x, N);
    }
    static Node Write(const glm::vec<N, float>& value) { return detail::WriteNumbers(&value.x, N); }
};

template <HasFields T>
struct Codec<T> {
    static void Read(T& value, const Node& node, const Reading& reading) { Bound(value).Read(node, reading); }
    static Node Write(const T& value) { return Bound(const_cast<T&>(value)).Write(); }
};

template <class T>
struct Codec<std::optional<T>> {
    static void Read(std::optional<T>& value, const Node& node, const Reading& reading) {
        value = node.IsNull() ? std::nullopt : std::optional(ReadAs<T>(node, reading));
    }
    static Node Write(const std::optional<T>& value) { return value ? WriteValue(*value) : Node(); }
};

/// Always a new object. A `Bindable` may be of the derived class that the entry's `class` names.
template <class T>
struct Codec<std::shared_ptr<T>> {
    static void Read(std::shared_ptr<T>& value, const Node& node, const Reading& reading) {
        if (node.IsNull() && reading.IsRecord)
            node.Fail("expected a record");
        value = node.IsNull() ? nullptr : Make(node);
        if (value)
            ReadValue(*value, node, reading);
    }
    static Node Write(const std::shared_ptr<T>& value) {
        Node node = value ? WriteValue(*value) : Node();
        if constexpr (std::derived_from<T, Bindable>)
            if (const T* object = value.get(); object && typeid(*object) != typeid(T))
                node.Set("class", Node::Quoted(std::string(Classes::NameOf(typeid(*object)))));
        return node;
    }

    static std::shared_ptr<T> Make(const Node& node) {
        if constexpr (std::derived_from<T, Bindable>)
            if (const std::shared_ptr<Bindable> named = detail::MakeNamedClass(node)) {
                if (auto fitting = std::dynamic_pointer_cast<T>(named))
                    return fitting;
                node.At("class").Fail(fmt::format("expected a kind of {}", Classes::NameOf(typeid(T))));
            }
        if constexpr (std::is_default_constructible_v<T>)
            return std::make_shared<T>();
        else
            node.Fail("'class' is missing");
    }
};

namespace detail {

template <class List>
struct ListWriter {
    static Node Write(const List& values) {
        Node list(Node::Kind::List);
        for (const auto& value : values)
            list.Add(WriteValue(value));
        return list;
    }
};

} // namespace detail

template <class T>
struct Codec<std::vector<T>> : detail::ListWriter<std::vector<T>> {
    static void Read(std::vector<T>& values, const Node& node, const Reading& reading) {
        values.clear();
        for (const Node& item : node.Items())
            values.push_back(ReadAs<T>(item, reading));
    }
};

template <class T, size_t N>
struct Codec<std::array<T, N>> : detail::ListWriter<std::array<T, N>> {
    static void Read(std::array<T, N>& values, const Node& node, const Reading& reading) {
        if (node.Items().size() != N)
            node.Fail(fmt::format("expected a list of {}", N));
        for (size_t i = 0; i < N; ++i)
            ReadValue(values[i], node.Items()[i], reading);
    }
};

template <class T>
struct Codec<OrderedSet<T>> : detail::ListWriter<OrderedSet<T>> {
    static void Read(OrderedSet<T>& values, const Node& node, const Reading& reading) {
        values.clear();
        for (const Node& item : node.Items())
            values.Add(ReadAs<T>(item, reading));
    }
};

template <class K, class V>
struct Codec<OrderedMap<K, V>> {
    static void Read(OrderedMap<K, V>& values, const Node& node, const Reading& reading) {
        values.clear();
        for (const Node& entry : node.Entries())
            ReadValue(values[ReadAs<K>(detail::KeyOf(entry, std::is_same_v<K, std::string>), reading)], entry, reading);
    }
    static Node Write(const OrderedMap<K, V>& values) {
        Node map(Node::Kind::Map);
        for (const auto& [key, value] : values)
            map.Set(WriteValue(key).Text(), WriteValue(value));
        return map;
    }
};

template <class T>
struct Codec<KeyedValue<T>> {
    static void Read(KeyedValue<T>& value, const Node& node, const Reading& reading) {
        value.Keys.clear();
        if (!node.IsList() || node.Items().empty() || !node.Items()[0].IsList()) {
            value.Keys.push_back({0, ReadAs<T>(node, reading)});
            return;
        }
        for (const Node& item : node.Items()) {
            const std::vector<Node>& key = item.Items();
            if (key.size() < 2 || key.size() > 3 || (!value.Keys.empty() && key[0].Number() < value.Keys.back().Time))
                item.Fail("expected [time, value] or [time, value, ease], in rising time");
            value.Keys.push_back(
                {key[0].Number(), ReadAs<T>(key[1], reading), key.size() == 3 ? ReadAs<Ease>(key[2]) : Ease::Linear});
        }
    }
};

} // namespace engine
