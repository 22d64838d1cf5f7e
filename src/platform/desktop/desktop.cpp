#include "platform/desktop/desktop.h"

#include "platform/desktop/file_preference_store.h"
#include "platform/services.h"

namespace platform {

void InstallDesktopServices(const std::filesystem::path& dataFolder) {
    Services& services = Current();
    services.Preferences = std::make_shared<FilePreferenceStore>(dataFolder);
}

} // namespace platform
