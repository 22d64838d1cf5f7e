#pragma once

#include "platform/device.h"

#include <filesystem>

namespace platform {

/// The language of a POSIX locale name such as "pt_BR.UTF-8".
SystemLanguage LanguageOfLocale(std::string_view locale);

/// This computer, posing as the platform that settings/platform names. Its unique id is drawn at the first launch and
/// kept in the data folder, and it has no advertising id. Without a player it leaves out all that would make a run
/// differ between machines: it speaks English, has a network and tells no graphics memory.
class DesktopDevice final : public Device {
public:
    DesktopDevice(const std::filesystem::path& dataFolder, bool hasPlayer);

    const DeviceInfo& Info() const override { return _info; }
    const ProductInfo& Product() const override { return _product; }
    bool IsNetworkReachable() const override;
    void RequestAdvertisingId(engine::Action<std::string> answer) override;

private:
    DeviceInfo _info;
    ProductInfo _product;
    bool _hasPlayer;
};

} // namespace platform
