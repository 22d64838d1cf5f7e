#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>

namespace engine {

class Fields;
class Node;

/// The base of the classes that content picks by name: components, settings and polymorphic entries.
/// A plain struct needs no base to be read and written, only a `Bind` of its own.
class Bindable {
public:
    virtual ~Bindable() = default;

    /// Names the authored or stored fields with `FIELDS`, after calling the base class's `Bind`.
    virtual void Bind(Fields&) {}
    /// Called when the fields have been read. What it throws is reported with the file and line.
    virtual void OnLoaded() {}
};

/// The classes known to content, each put here by `REGISTER_CLASS`.
class Classes {
public:
    using Factory = std::unique_ptr<Bindable> (*)();

    static bool Register(std::string_view name, const std::type_info& type, Factory make);
    /// Null for an unknown name.
    static Factory Find(std::string_view name);
    /// The registered name, or failing that the name in code.
    static std::string_view NameOf(const std::type_info& type);
};

} // namespace engine

#define QUELMARK_JOIN_(a, b) a##b
#define QUELMARK_JOIN(a, b) QUELMARK_JOIN_(a, b)

/// Makes a class known to content under the name written here. It stands once, in the class's .cpp file.
#define REGISTER_CLASS(Type)                                                                                           \
    [[maybe_unused]] static const bool QUELMARK_JOIN(isRegistered, __COUNTER__) = ::engine::Classes::Register(         \
        #Type, typeid(Type), []() -> std::unique_ptr<::engine::Bindable> { return std::make_unique<Type>(); })
