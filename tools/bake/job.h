#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <string_view>

namespace bake {

/// The baking of one recipe. A baker asks the job for the place of every file that it reads or writes, which is how
/// the next run knows what is still fresh and what is left over.
class Job {
public:
    Job(std::filesystem::path contentDir, std::filesystem::path outputDir, std::string asset, std::string suffix)
        : _contentDir(std::move(contentDir)),
          _outputDir(std::move(outputDir)),
          _asset(std::move(asset)),
          _suffix(std::move(suffix)) {}

    /// The recipe's path below the content folder without its suffix, such as "audio/sounds/shot".
    const std::string& Asset() const { return _asset; }

    /// Where the recipe itself is.
    std::filesystem::path Recipe() { return Input(_asset + _suffix); }

    /// Where to read `file`, a path below the content folder. A change to it bakes the recipe again.
    std::filesystem::path Input(const std::string& file) {
        _inputs.insert(file);
        return _contentDir / file;
    }

    /// Where to write `file`, a path below the output folder, such as `Asset() + "_1.ogg"`. Makes its folder.
    std::filesystem::path Output(const std::string& file) {
        _outputs.insert(file);
        std::filesystem::create_directories((_outputDir / file).parent_path());
        return _outputDir / file;
    }

    const std::set<std::string>& Inputs() const { return _inputs; }
    const std::set<std::string>& Outputs() const { return _outputs; }

private:
    std::filesystem::path _contentDir;
    std::filesystem::path _outputDir;
    std::string _asset;
    std::string _suffix;
    std::set<std::string> _inputs;
    std::set<std::string> _outputs;
};

/// Turns one kind of recipe into standard files. `Bake` runs on several threads at once, and reports a bad recipe by
/// throwing an exception whose text names file and line.
struct Baker {
    std::string_view Suffix;     ///< Such as ".model.yaml".
    std::string_view CodeFolder; ///< Below tools/bake. A change to the code there bakes all its recipes again.
    void (*Bake)(Job& job);
};

} // namespace bake
