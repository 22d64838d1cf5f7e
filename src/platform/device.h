#pragma once

#include "engine/core/action.h"
#include "platform/system_language.h"

#include <string>

namespace platform {

/// The kind of system that the game takes itself to run on. Service ids exist for the phones only.
enum class PlatformKind { Android, IOS, Other };

struct DeviceInfo {
    PlatformKind Platform = PlatformKind::Android;
    SystemLanguage Language = SystemLanguage::English;
    std::string UniqueId; ///< The same at every launch.
    std::string Model;
    std::string OperatingSystem;
    std::string ProcessorType;
    int ProcessorCount = 0;
    int ProcessorFrequency = 0; ///< Megahertz.
    int Memory = 0;             ///< Megabytes.
    int GraphicsMemory = 0;     ///< Megabytes; 0 where the system does not tell.
};

/// The game as it is installed.
struct ProductInfo {
    std::string Name;
    std::string Identifier;
    std::string Version;
    std::string Installer; ///< The package name of the store that it came from, if any.
};

/// The machine that the game runs on.
class Device {
public:
    virtual ~Device() = default;

    virtual const DeviceInfo& Info() const = 0;
    virtual const ProductInfo& Product() const = 0;

    /// Whether some network is up. It does not say that any server can be reached.
    virtual bool IsNetworkReachable() const = 0;

    /// Answers in a later frame, with the empty text where there is no advertising id.
    virtual void RequestAdvertisingId(engine::Action<std::string> answer) = 0;
};

} // namespace platform
