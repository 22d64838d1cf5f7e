/*
 * Keeps two tables, one from registered names to factories and one from types to names;
 * registration fills both, and NameOf also stores a fallback name for a type it has not met.
 */
#include "engine/content/classes.h"

#include "engine/core/text.h"

#include <typeindex>
#include <unordered_map>

namespace engine {
namespace {

struct Registry {
    // The keys are views, so a registered name must outlive the table; REGISTER_CLASS passes a
    // string literal.
    std::unordered_map<std::string_view, Classes::Factory> Factories;
    std::unordered_map<std::type_index, std::string> Names;
};

Registry& TheRegistry() {
    // Built at first use, because REGISTER_CLASS runs during static initialisation, whose order
    // across source files is not fixed.
    static Registry registry;
    return registry;
}

} // namespace

bool Classes::Register(std::string_view name, const std::type_info& type, Factory make) {
    if (!TheRegistry().Factories.emplace(name, make).second)
        throw std::logic_error(fmt::format("Two classes are registered as {}", name));
    TheRegistry().Names.emplace(type, name);
    return true;
}

Classes::Factory Classes::Find(std::string_view name) {
    const auto found = TheRegistry().Factories.find(name);
    return found == TheRegistry().Factories.end() ? nullptr : found->second;
}

std::string_view Classes::NameOf(const std::type_info& type) {
    const auto [entry, isNew] = TheRegistry().Names.try_emplace(type);
    if (isNew)
        entry->second = ReadableTypeName(type.name());
    return entry->second;
}

} // namespace engine
