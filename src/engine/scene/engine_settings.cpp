/*
 * Reads the game's settings at the first Get and returns that same object from then on. Without a
 * settings file the defaults stand: no scenes and one layer.
 */
#include "engine/scene/engine_settings.h"

#include "engine/content/content_files.h"
#include "engine/content/fields.h"
#include "engine/core/global.h"

namespace engine {
namespace {

constexpr std::string_view Path = "settings/engine";

Global<std::optional<EngineSettings>> loaded;

} // namespace

const EngineSettings& EngineSettings::Get() {
    if (!*loaded)
        *loaded =
            ContentFiles::Find(Path, {".yaml"}) ? ReadAs<EngineSettings>(ContentFiles::Yaml(Path)) : EngineSettings();
    return **loaded;
}

void EngineSettings::Bind(Fields& fields) {
    FIELDS(fields, Scenes, Layers);
}

void EngineSettings::OnLoaded() const {
    // LayerMask gives each layer one of 32 bits.
    if (Layers.empty() || Layers.size() > 32)
        throw ContentError("there must be from 1 to 32 layers");
}

} // namespace engine
