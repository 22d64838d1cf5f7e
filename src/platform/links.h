#pragma once

#include <string>
#include <string_view>

namespace platform {

/// Hands addresses to the player's browser or mail program.
class Links {
public:
    virtual ~Links() = default;

    /// Only "https://" and "mailto:" addresses are opened. Any other, and one that is not set, logs a warning.
    void Open(std::string_view address);

private:
    virtual void Launch(const std::string& address) = 0;
};

/// Makes text safe as a value in an address: every byte but letters, digits and "-._~" becomes "%XX".
std::string PercentEncode(std::string_view text);

} // namespace platform
