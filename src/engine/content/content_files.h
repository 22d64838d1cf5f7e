#pragma once

#include "engine/content/node.h"

#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The content folders, seen as one. A content path is relative to them and has no extension: "models/guns/pistol".
class ContentFiles {
public:
    /// Where two folders hold the same file, the first wins.
    static void SetFolders(std::vector<std::filesystem::path> folders);

    /// The file at `path` with the first of the extensions (".png") that exists.
    static std::optional<std::filesystem::path> Find(std::string_view path,
                                                     std::initializer_list<std::string_view> extensions);
    /// Like `Find`, but throws `ContentError` when there is none.
    static std::filesystem::path Require(std::string_view path, std::initializer_list<std::string_view> extensions);
    /// The content paths of the files with this extension in `folder` and below it, sorted.
    static std::vector<std::string> List(std::string_view folder, std::string_view extension);

    /// The YAML file at `path`, parsed at first use. Its places name the file as `path` + ".yaml".
    static const Node& Yaml(std::string_view path);
};

} // namespace engine
