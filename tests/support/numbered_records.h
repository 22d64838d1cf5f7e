#pragma once

#include <fmt/format.h>

#include <string>

namespace platform {

/// What a process that is saving keeps in its preferences at its `number`th save: a player record with its earlier
/// copy, and a resume record. A mixture of two saves shows in the numbers. The padding makes each write take a while.
struct NumberedRecords {
    static constexpr std::string_view NumberKey = "Saves";

    static std::string Player(int number) {
        return fmt::format(R"({{"Gold":{0},"HC":{0},"Maps":{{"0":{{"Level":{0}}}}},"Padding":"{1}"}})", number,
                           std::string(48 * 1024, static_cast<char>('a' + number % 26)));
    }
    static std::string Resume(int number) { return fmt::format(R"({{"InProgress":true,"Wave":{}}})", number); }
};

} // namespace platform
