#pragma once

#include <compare>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

namespace gl {
class Program;
}

/// What a shader is compiled for; each field becomes a preprocessor definition.
struct ShaderVariant {
    int BonesPerVertex = 0;
    int BoneCount = 0;
    bool IsTextured = false;
    bool IsShadowed = false;

    auto operator<=>(const ShaderVariant&) const = default;
};

/// A `.glsl` file with both stages of a program, written against `shaders/prelude`.
class Shader {
public:
    static bool Exists(const std::string& path);
    static std::shared_ptr<Shader> Load(const std::string& path);

    Shader(std::string path, std::string source);
    ~Shader();

    bool Mentions(std::string_view word) const { return _source.find(word) != std::string::npos; }
    /// The same in every run; for drawing like with like.
    std::size_t SortKey() const { return _sortKey; }

    /// Compiled at first use. Null, after one logged error, if it does not compile.
    gl::Program* Compile(ShaderVariant variant);

private:
    std::string _path;
    std::string _source;
    std::size_t _sortKey;
    bool _takesShadows;
    std::map<ShaderVariant, std::unique_ptr<gl::Program>> _programs;
};

} // namespace engine
