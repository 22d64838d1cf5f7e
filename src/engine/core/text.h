#pragma once

#include "engine/core/enum_names.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// One value for `Format`: a number, a flag, a text, or an enumeration, which shows as its name.
class FormatArgument {
public:
    template <class T>
    FormatArgument(const T& value) : _text(fmt::format("{}", value)) {
        if constexpr (std::is_arithmetic_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, char>)
            _number = static_cast<double>(value);
    }

    /// `style` is empty, "N0" (thousands separators and that many decimals), "F1" (that many decimals), or a picture
    /// such as "00" or "0.##", in which a 0 is a digit always shown and a # one shown when it counts.
    std::string Show(std::string_view style) const;

private:
    std::string _text;
    std::optional<double> _number;
};

/// Replaces "{0}", "{1:00}" and the like, in a pattern that may come from content; "{{" and "}}" are single braces.
/// A placeholder without an argument stays as it is written.
std::string FormatList(std::string_view pattern, std::span<const FormatArgument> arguments);

template <class... Args>
std::string Format(std::string_view pattern, const Args&... arguments) {
    return FormatList(pattern, std::array<FormatArgument, sizeof...(Args)>{FormatArgument(arguments)...});
}

/// The pieces between the separators, empty ones included. They point into `text`.
std::vector<std::string_view> Split(std::string_view text, char separator);
std::string_view Trim(std::string_view text);
std::string ReplaceAll(std::string_view text, std::string_view what, std::string_view with);
/// Removes the first character from a UTF-8 text, which must not be empty.
char32_t TakeCharacter(std::string_view& text);

/// The number that the whole of `text` spells, if it does.
std::optional<int64_t> ParseInteger(std::string_view text);
std::optional<double> ParseNumber(std::string_view text);

/// The name of a type as it is written in code, from `std::type_info::name`.
std::string ReadableTypeName(const char* mangled);

} // namespace engine
