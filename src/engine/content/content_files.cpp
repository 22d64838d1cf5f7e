/*
 * Looks content up across an ordered list of folders and keeps parsed YAML documents in memory.
 * Lookups go through the folders in the order given to SetFolders, so that has to be called before
 * anything can be found. Yaml goes through Require and Find to a real file, and later calls for
 * the same path return the stored document.
 */
#include "engine/content/content_files.h"

#include "engine/core/global.h"

#include <fmt/format.h>

#include <map>
#include <set>

namespace engine {
namespace {

namespace fs = std::filesystem;

struct State {
    std::vector<fs::path> Folders;
    std::map<std::string, Node, std::less<>> Documents;
};

Global<State> state;

} // namespace

void ContentFiles::SetFolders(std::vector<fs::path> folders) {
    state->Folders = std::move(folders);
}

std::optional<fs::path> ContentFiles::Find(std::string_view path, std::initializer_list<std::string_view> extensions) {
    std::error_code ignored;
    // The folder counts before the extension: with .png and .jpg asked for, a .jpg in the first
    // folder beats a .png in the second.
    for (const fs::path& folder : state->Folders)
        for (const std::string_view extension : extensions)
            if (fs::path file = folder / fmt::format("{}{}", path, extension); fs::is_regular_file(file, ignored))
                return file;
    return std::nullopt;
}

fs::path ContentFiles::Require(std::string_view path, std::initializer_list<std::string_view> extensions) {
    if (std::optional<fs::path> file = Find(path, extensions))
        return *std::move(file);
    // The message names the first extension, so the list must not be empty.
    throw ContentError(fmt::format("{}{}: no such file", path, *extensions.begin()));
}

std::vector<std::string> ContentFiles::List(std::string_view folder, std::string_view extension) {
    // The set sorts the paths and merges a file that several folders hold into one entry.
    std::set<std::string> paths;
    // With an error code, a root that lacks this folder gives an empty range instead of an
    // exception.
    std::error_code absent;
    for (const fs::path& root : state->Folders)
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root / folder, absent)) {
            const std::string path = entry.path().lexically_relative(root).generic_string();
            if (entry.is_regular_file() && path.ends_with(extension))
                paths.insert(path.substr(0, path.size() - extension.size()));
        }
    return {paths.begin(), paths.end()};
}

const Node& ContentFiles::Yaml(std::string_view path) {
    if (const auto parsed = state->Documents.find(path); parsed != state->Documents.end())
        return parsed->second;
    Node document = ParseYaml(ReadFile(Require(path, {".yaml"})), fmt::format("{}.yaml", path));
    // A std::map does not move its elements when it grows, so references returned earlier stay
    // valid.
    return state->Documents.emplace(path, std::move(document)).first->second;
}

} // namespace engine
