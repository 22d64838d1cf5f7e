/*
 * Reads shader sources and compiles them on demand, keeping one program for each variant asked
 * for. The source is read once at loading, but the prelude anew for each compilation.
 */
#include "engine/render/shader.h"

#include "engine/content/content_files.h"
#include "engine/core/log.h"
#include "engine/render/gl/program.h"

namespace engine {
namespace {

std::string ReadSource(std::string_view path) {
    return ReadFile(ContentFiles::Require(path, {".glsl"}));
}

std::string Definitions(const ShaderVariant& variant) {
    std::string text;
    if (variant.BonesPerVertex > 0)
        text += fmt::format("#define BONES_PER_VERTEX {}\n#define BONE_COUNT {}\n", variant.BonesPerVertex,
                            variant.BoneCount);
    if (variant.IsTextured)
        text += "#define TEXTURED\n";
    if (variant.IsShadowed)
        text += "#define SHADOWED\n";
    return text;
}

} // namespace

bool Shader::Exists(const std::string& path) {
    return ContentFiles::Find(path, {".glsl"}).has_value();
}

std::shared_ptr<Shader> Shader::Load(const std::string& path) {
    return std::make_shared<Shader>(path, ReadSource(path));
}

// The hash and `Mentions` read `_path` and `_source`, so those two must stay declared first in the
// class.
Shader::Shader(std::string path, std::string source)
    : _path(std::move(path)),
      _source(std::move(source)),
      _sortKey(std::hash<std::string>()(_path)),
      _takesShadows(Mentions("SHADOWED")) {}

Shader::~Shader() = default;

gl::Program* Shader::Compile(ShaderVariant variant) {
    // Without this, a shader that ignores shadows would be compiled twice to the same effect.
    variant.IsShadowed = variant.IsShadowed && _takesShadows;
    // The entry goes in before compiling, so a failure leaves a null that later calls return
    // without another try.
    const auto [entry, isNew] = _programs.try_emplace(variant);
    if (isNew) {
        Guarded(_path + ".glsl", [&] {
            entry->second = std::make_unique<gl::Program>(
                fmt::format("{}{}\n#line 1\n{}", Definitions(variant), ReadSource("shaders/prelude"), _source));
        });
    }
    return entry->second.get();
}

} // namespace engine
