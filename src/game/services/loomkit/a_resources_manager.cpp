/*
 * Reads JSON files whole as text and writes the loader's log lines, which appear only while the
 * Resources category is switched on.
 */
#include "game/services/loomkit/a_resources_manager.h"

#include "game/services/loomkit/vx_manager.h"

namespace game::Loomkit {

std::shared_ptr<TextResource> TextResource::Load(const std::string& path) {
    // Require expects the file to exist, so AResourcesManager::Load asks Exists first.
    return std::make_shared<TextResource>(ReadFile(ContentFiles::Require(path, {Extension})));
}

void AResourcesManager::LogLoaded(std::string_view path, size_t count, const std::type_info& type) {
    LogLine(fmt::format("[{}] : {} {} load !", path, count, Classes::NameOf(type)));
}

void AResourcesManager::LogLine(std::string_view line) {
    if (Config().Logs(VxLogCategories::Resources))
        Log::Info("[Loomkit - Ressource Loader] {0}", line);
}

} // namespace game::Loomkit
