#pragma once

#include <memory>

namespace platform {

class PreferenceStore;

/// The device and the outside services, as the application has set them up. A test may put a fake in place of any.
struct Services {
    std::shared_ptr<PreferenceStore> Preferences;
};

Services& Current();

} // namespace platform
