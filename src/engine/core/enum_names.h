#pragma once

#include <fmt/format.h>

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

// The names of any `enum class` whose members lie from -1 to 254, read from the compiler's own spelling of them.
namespace engine {

template <class E>
concept ScopedEnum = std::is_enum_v<E> && !std::is_convertible_v<E, int>;

namespace detail {

constexpr int LowestEnumValue = -1;
constexpr int EnumValueCount = 256;

struct EnumTable {
    std::string_view TypeName;
    std::vector<std::pair<int, std::string_view>> Members;

    /// `signature` is that of `SpellEnumValues`.
    explicit EnumTable(std::string_view signature);
    std::string NameOf(int value) const;
    std::optional<int> ValueOf(std::string_view name) const;
};

template <auto... Values>
const char* SpellEnumValues() {
    return __PRETTY_FUNCTION__;
}

template <class E>
const EnumTable& TableOf() {
    static const EnumTable table([]<int... I>(std::integer_sequence<int, I...>) {
        return SpellEnumValues<static_cast<E>(I + LowestEnumValue)...>();
    }(std::make_integer_sequence<int, EnumValueCount>()));
    return table;
}

} // namespace detail

/// The member's name; for a value that is no member, its number.
template <ScopedEnum E>
std::string EnumName(E value) {
    return detail::TableOf<E>().NameOf(static_cast<int>(value));
}

/// The enumeration's own name, without its namespace or class.
template <ScopedEnum E>
std::string_view EnumTypeName() {
    return detail::TableOf<E>().TypeName;
}

template <ScopedEnum E>
std::optional<E> ParseEnum(std::string_view name) {
    const std::optional<int> value = detail::TableOf<E>().ValueOf(name);
    return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

/// Every member, in rising order of value.
template <ScopedEnum E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    for (const auto& member : detail::TableOf<E>().Members)
        values.push_back(static_cast<E>(member.first));
    return values;
}

} // namespace engine

/// Enumerations are formatted by name.
template <engine::ScopedEnum E>
struct fmt::formatter<E> : fmt::formatter<fmt::string_view> {
    template <class Context>
    auto format(E value, Context& context) const {
        return fmt::formatter<fmt::string_view>::format(engine::EnumName(value), context);
    }
};
