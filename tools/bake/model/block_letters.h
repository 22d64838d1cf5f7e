#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace bake {

constexpr int BlockLetterRows = 7;

/// One line of text as rows of '#' and ' '. There are capitals, digits and common punctuation; small letters are drawn
/// as capitals, and anything else as a question mark.
std::vector<std::string> BlockLetters(std::string_view text);

} // namespace bake
