/*
 * Reads a colour from text, trying the exact names first and then "#" with hexadecimal digits.
 * Text of any other form gives nothing rather than an error.
 */
#include "engine/core/color.h"

#include <array>
#include <charconv>

namespace engine {

std::optional<Color> Color::Parse(std::string_view text) {
    static constexpr std::array<std::pair<std::string_view, Color>, 8> Named{{{"white", White},
                                                                              {"black", Black},
                                                                              {"clear", Clear},
                                                                              {"red", Red},
                                                                              {"green", Green},
                                                                              {"blue", Blue},
                                                                              {"yellow", Yellow},
                                                                              {"grey", Grey}}};
    for (const auto& [name, color] : Named)
        if (name == text)
            return color;

    // The three lengths allowed here keep the loop below to three or four channels, within the
    // array.
    if (!text.starts_with('#') || (text.size() != 4 && text.size() != 7 && text.size() != 9))
        return std::nullopt;
    const size_t digits = text.size() == 4 ? 1 : 2;
    // Opacity stays 1 unless a fourth channel is written.
    std::array<float, 4> channels{1, 1, 1, 1};
    for (size_t i = 0; 1 + i * digits < text.size(); ++i) {
        const char* first = text.data() + 1 + i * digits;
        unsigned value = 0;
        // `from_chars` stops at the first character that is no hexadecimal digit, so a channel
        // counts only if all its digits were used.
        if (std::from_chars(first, first + digits, value, 16).ptr != first + digits)
            return std::nullopt;
        // One digit is a share of 15, so "F" is a full 1 just as "FF" is: "#F80" gives 1, 8/15 and
        // 0.
        channels[i] = static_cast<float>(value) / (digits == 1 ? 15.0f : 255.0f);
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

} // namespace engine
