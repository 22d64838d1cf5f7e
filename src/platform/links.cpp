/*
 * Checks an address by its prefix before handing it to the platform's launcher, and encodes text
 * byte by byte for use inside one.
 */
#include "platform/links.h"

#include "engine/core/log.h"

#include <cctype>

namespace platform {

void Links::Open(std::string_view address) {
    if (address.starts_with("https://") || address.starts_with("mailto:"))
        Launch(std::string(address));
    else
        engine::Log::Warning("Not opened, being no https or mailto address: '{0}'", address);
}

std::string PercentEncode(std::string_view text) {
    std::string encoded;
    for (const unsigned char byte : text) {
        // The range check keeps bytes of multi-byte characters from counting as letters in some
        // locale: in UTF-8, "é" becomes "%C3%A9".
        if (byte < 0x80 && (std::isalnum(byte) || byte == '-' || byte == '.' || byte == '_' || byte == '~'))
            encoded += static_cast<char>(byte);
        else
            encoded += fmt::format("%{:02X}", byte);
    }
    return encoded;
}

} // namespace platform
