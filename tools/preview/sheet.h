#pragma once

#include "preview/figure.h"

#include <span>

namespace preview {

/// One picture of a contact sheet.
struct Cell {
    std::string Label;
    std::vector<Triangle> Triangles;
    glm::mat3 View{1}; ///< From the model's space to right, up and away.
    glm::vec2 Centre{0};
    float Width = 1; ///< Metres across the cell.
};

/// The view of a camera that has gone `yaw` degrees from a model's front towards its right, and looks down by `pitch`.
glm::mat3 ViewFrom(float yaw, float pitch);

/// Gives the cells one centre and width, at which everything in them shows.
void FrameAlike(std::span<Cell> cells);

/// Draws the cells in rows, `size` pixels a side, and saves them as a PNG file.
void SaveSheet(std::span<const Cell> cells, int columns, int size, const std::filesystem::path& file);

} // namespace preview
