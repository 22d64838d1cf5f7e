#pragma once

#include <glm/glm.hpp>

#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace preview {

/// In the game's space, with colours as seen on a screen.
struct Triangle {
    std::array<glm::vec3, 3> Positions;
    std::array<glm::vec3, 3> Normals;
    std::array<glm::vec3, 3> Colours;
    bool Glows = false;
};

class BakedFile;

/// Baked models put together, written as "model#Mesh+model@Node+...". A piece with a node is hung on that node of an
/// earlier piece. One without shares the earlier pieces' bones, and its meshes replace theirs of the same name.
class Figure {
public:
    /// Clips come from the model `clipSource`, or from the first piece when that is empty.
    Figure(const std::filesystem::path& folder, const std::string& description, const std::string& clipSource);

    std::vector<std::string> ClipNames() const;
    float ClipLength(const std::string& clip) const;

    /// At rest when `clip` is empty.
    std::vector<Triangle> Pose(const std::string& clip, float time) const;

private:
    struct Piece {
        std::shared_ptr<const BakedFile> File;
        std::string Mesh;
        std::string Anchor;
    };

    bool Shows(size_t piece, const std::string& mesh) const;

    std::vector<Piece> _pieces;
    std::shared_ptr<const BakedFile> _clips;
};

} // namespace preview
