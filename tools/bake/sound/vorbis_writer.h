#pragma once

#include "bake/sound/signal.h"

#include <filesystem>

namespace bake {

/// Writes an Ogg Vorbis file of exactly the recording's length. Throws if it cannot.
void WriteVorbis(const std::filesystem::path& file, const Recording& recording);

} // namespace bake
