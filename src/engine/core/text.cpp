/*
 * Formats numbers and patterns, and cuts, searches and parses text. A pattern's placeholders are
 * resolved one by one: each picks an argument by index, and a numeric argument with a style is
 * parsed into digit counts and then printed from them. The parsers accept a text only as a whole
 * and report failure as an empty optional, which the formatter itself uses to fall back to
 * defaults or to literal text.
 */
#include "engine/core/text.h"

#include <cxxabi.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <memory>

namespace engine {
namespace {

struct NumberStyle {
    int WholeDigits = 1;
    int MinDecimals = 0;
    int MaxDecimals = 0;
    bool IsGrouped = false;
};

// The style must not be empty. "N" or "F" takes a count of decimals, 2 if none can be read;
// anything else is a picture. "#,##0.0#" gives one whole digit, one to two decimals and grouping.
NumberStyle ParseStyle(std::string_view style) {
    if (style[0] == 'N' || style[0] == 'F') {
        const int decimals = static_cast<int>(std::clamp<int64_t>(ParseInteger(style.substr(1)).value_or(2), 0, 9));
        return {1, decimals, decimals, style[0] == 'N'};
    }
    const std::string_view whole = style.substr(0, style.find('.'));
    // Without a point, the position after it would lie beyond the end, where `substr` throws.
    const std::string_view decimals = style.substr(std::min(style.size(), whole.size() + 1));
    const auto zeros = [](std::string_view picture) { return static_cast<int>(std::ranges::count(picture, '0')); };
    return {zeros(whole), zeros(decimals), static_cast<int>(decimals.size()),
            whole.find(',') != std::string_view::npos};
}

std::string ShowNumber(double number, NumberStyle style) {
    const std::string digits = fmt::format("{:.{}f}", std::abs(number), style.MaxDecimals);
    std::string whole = digits.substr(0, digits.find('.'));
    std::string decimals = digits.substr(std::min(digits.size(), whole.size() + 1));
    while (std::ssize(decimals) > style.MinDecimals && decimals.back() == '0')
        decimals.pop_back();
    if (std::ssize(whole) < style.WholeDigits)
        whole.insert(0, style.WholeDigits - whole.size(), '0');
    // Commas go in from the right, so positions further left stay valid: 1234567 becomes 1234,567
    // and then 1,234,567.
    for (auto at = std::ssize(whole) - 3; style.IsGrouped && at > 0; at -= 3)
        whole.insert(at, ",");
    // A negative number that rounds to zero loses its sign: -0.004 with two decimals shows as
    // 0.00.
    const bool isNegative = number < 0 && digits.find_first_not_of("0.") != std::string::npos;
    return (isNegative ? "-" : "") + whole + (decimals.empty() ? "" : "." + decimals);
}

template <class T>
std::optional<T> ParseWhole(std::string_view text) {
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Text left over is a failure, so "12a" gives nothing rather than 12.
    return error == std::errc() && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

} // namespace

std::string FormatArgument::Show(std::string_view style) const {
    return style.empty() || !_number ? _text : ShowNumber(*_number, ParseStyle(style));
}

// Doubled braces give one brace. For "{1:F2}" the index is 1 and the style "F2". A placeholder
// whose index is empty, unreadable or out of range is copied as it stands.
std::string FormatList(std::string_view pattern, std::span<const FormatArgument> arguments) {
    std::string text;
    for (size_t at = 0; at < pattern.size(); ++at) {
        const std::string_view rest = pattern.substr(at);
        const size_t close = rest[0] == '{' ? rest.find('}') : std::string_view::npos;
        if (rest.starts_with("{{") || rest.starts_with("}}")) {
            ++at;
        } else if (close != std::string_view::npos) {
            const std::string_view inside = rest.substr(1, close - 1);
            const size_t colon = std::min(inside.find(':'), inside.size());
            const int64_t index = ParseInteger(inside.substr(0, colon)).value_or(-1);
            if (index >= 0 && index < std::ssize(arguments)) {
                text += arguments[index].Show(inside.substr(std::min(colon + 1, inside.size())));
                // Stops on the closing brace, which the loop's own step then passes.
                at += close;
                continue;
            }
        }
        text += rest[0];
    }
    return text;
}

// The pieces are views into `text` and last no longer than it does. "a,,b" gives "a", "" and "b",
// and an empty text gives one empty piece.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (size_t end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
        pieces.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    pieces.push_back(text);
    return pieces;
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view Blanks = " \t\r\n";
    const size_t first = text.find_first_not_of(Blanks);
    return first == std::string_view::npos ? "" : text.substr(first, text.find_last_not_of(Blanks) - first + 1);
}

std::string ReplaceAll(std::string_view text, std::string_view what, std::string_view with) {
    std::string result;
    // An empty `what` would match forever without moving on, so it leaves the text unchanged.
    // Replacements are not searched again.
    for (size_t at = text.find(what); !what.empty() && at != std::string_view::npos; at = text.find(what)) {
        result.append(text.substr(0, at)).append(with);
        text.remove_prefix(at + what.size());
    }
    return result.append(text);
}

// Takes one UTF-8 character off the front of `text`, which must not be empty. A broken sequence
// gives the replacement character and leaves the byte that broke it for the next call.
char32_t TakeCharacter(std::string_view& text) {
    constexpr char32_t Replacement = 0xFFFD;
    const auto lead = static_cast<uint8_t>(text.front());
    text.remove_prefix(1);
    const int length = std::countl_one(lead);
    if (length == 0)
        return lead;
    if (length == 1 || length > 4)
        return Replacement;

    // The lead byte's leading ones give the length, and the bits after them start the code: E2 82
    // AC has length 3, starts with 2 and ends as 0x20AC.
    char32_t code = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        if (text.empty() || (text.front() & 0xC0) != 0x80)
            return Replacement;
        code = code << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    return code;
}

std::optional<int64_t> ParseInteger(std::string_view text) {
    return ParseWhole<int64_t>(text);
}

std::optional<double> ParseNumber(std::string_view text) {
    const std::optional<double> number = ParseWhole<double>(text);
    // The conversion also reads "inf" and "nan", which are refused here.
    return number && std::isfinite(*number) ? number : std::nullopt;
}

std::string ReadableTypeName(const char* mangled) {
    // The demangled name is allocated with malloc, hence `free`; a name that cannot be demangled
    // gives null and is returned as it came.
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(mangled, nullptr, nullptr, nullptr),
                                                           &std::free);
    return name ? name.get() : mangled;
}

} // namespace engine
