/*
 * Renders cells of triangles on the CPU and saves them as one PNG contact sheet. The caller sets
 * each cell's triangles and view first, then calls FrameAlike, which reads those views to work out
 * the shared centre and width, and SaveSheet last. SaveSheet paints each cell on a Canvas at twice
 * its size, using a depth test, then averages that down beneath the label. View space runs right,
 * up and away, so a smaller z is nearer.
 */
#include "preview/sheet.h"

#include "bake/model/block_letters.h"

#include <SDL_image.h>
#include <glm/gtc/type_precision.hpp>

#include <algorithm>
#include <limits>

namespace preview {
namespace {

constexpr int Oversampling = 2;
constexpr float Far = std::numeric_limits<float>::max();
constexpr glm::vec3 Backdrop(0.47f, 0.52f, 0.58f);

/// A warm key light from above the camera's left shoulder, a cool fill and a soft rim.
glm::vec3 Lit(glm::vec3 colour, glm::vec3 normal, const glm::mat3& view) {
    const glm::vec3 seen = view * normal;
    // The upward part turns with the view while the offset is already in camera space, so the
    // light follows the camera yet still comes from above.
    const glm::vec3 key = glm::normalize(view * glm::vec3(0, 0.8f, 0) + glm::vec3(-0.45f, 0.1f, -0.55f));
    const glm::vec3 light =
        glm::vec3(0.56f, 0.6f, 0.7f) + glm::vec3(0.54f, 0.47f, 0.33f) * std::max(glm::dot(seen, key), 0.f);
    // Fill and key together reach 1.1 in red, so the cap keeps bright colours within a byte. The
    // rim is 0 on faces seen straight on and 0.08 at the outline.
    return glm::min(colour * light + 0.08f * std::pow(1 - std::abs(seen.z), 3.f), 1.f);
}

class Canvas {
public:
    Canvas(const Cell& cell, int size)
        : _cell(cell), _size(size), _colours(size * size, Backdrop), _depths(size * size, Far) {
        DrawShadow();
        for (const Triangle& triangle : cell.Triangles) {
            std::array<glm::vec3, 3> colours = triangle.Colours;
            for (int i = 0; i < 3 && !triangle.Glows; ++i)
                colours[i] = Lit(colours[i], triangle.Normals[i], cell.View);
            Fill(triangle.Positions, colours, 0);
        }
    }

    glm::vec3 Average(int left, int top) const {
        glm::vec3 sum(0);
        for (int i = 0; i < Oversampling * Oversampling; ++i)
            sum += _colours[(top * Oversampling + i / Oversampling) * _size + left * Oversampling + i % Oversampling];
        return sum / float(Oversampling * Oversampling);
    }

private:
    /// Lies at height 0, behind everything else.
    void DrawShadow() {
        constexpr glm::vec3 Shade = Backdrop * 0.8f;
        for (const Triangle& triangle : _cell.Triangles) {
            std::array<glm::vec3, 3> flat = triangle.Positions;
            for (glm::vec3& point : flat)
                point.y = 0;
            // Half the largest float swallows the real depth, which leaves shadows nearer than the
            // empty canvas but farther than the model.
            Fill(flat, {Shade, Shade, Shade}, Far / 2);
        }
    }

    void Fill(std::array<glm::vec3, 3> points, const std::array<glm::vec3, 3>& colours, float depthBias) {
        for (glm::vec3& point : points) {
            point = _cell.View * point;
            const glm::vec2 place = (glm::vec2(point) - _cell.Centre) / _cell.Width;
            point = {(0.5f + place.x) * float(_size), (0.5f - place.y) * float(_size), point.z};
        }
        const auto side = [&](int from, int to, glm::vec2 p) {
            return (points[to].x - points[from].x) * (p.y - points[from].y) -
                   (points[to].y - points[from].y) * (p.x - points[from].x);
        };
        const float area = side(0, 1, points[2]);
        // Screen y runs down, so a positive area means clockwise corners. The negated test drops
        // back faces, zero areas and NaN before the division below.
        if (!(area > 0))
            return;
        const glm::ivec2 low(glm::clamp(glm::min(points[0], glm::min(points[1], points[2])), 0.f, float(_size)));
        // The limits differ so that a triangle off the canvas gives an empty range: x runs from 0
        // to -1 on its left, from _size to _size - 1 on its right.
        const glm::ivec2 high(glm::clamp(glm::max(points[0], glm::max(points[1], points[2])), -1.f, float(_size - 1)));
        for (int y = low.y; y <= high.y; ++y)
            for (int x = low.x; x <= high.x; ++x) {
                const glm::vec2 pixel = glm::vec2(x, y) + 0.5f;
                // Each share weighs the corner opposite its edge. They sum to 1, and a negative
                // one puts the pixel outside.
                const glm::vec3 shares = glm::vec3(side(1, 2, pixel), side(2, 0, pixel), side(0, 1, pixel)) / area;
                const float depth = glm::dot(shares, {points[0].z, points[1].z, points[2].z}) + depthBias;
                if (std::min({shares.x, shares.y, shares.z}) < 0 || depth >= _depths[y * _size + x])
                    continue;
                _depths[y * _size + x] = depth;
                _colours[y * _size + x] = colours[0] * shares.x + colours[1] * shares.y + colours[2] * shares.z;
            }
    }

    const Cell& _cell;
    int _size;
    std::vector<glm::vec3> _colours;
    std::vector<float> _depths;
};

} // namespace

glm::mat3 ViewFrom(float yaw, float pitch) {
    // At 90 degrees the cross product with the up axis would be zero and normalizing it would give
    // NaN.
    const float around = glm::radians(yaw), down = glm::radians(std::clamp(pitch, -89.9f, 89.9f));
    const glm::vec3 away =
        -glm::vec3(std::sin(around) * std::cos(down), std::sin(down), std::cos(around) * std::cos(down));
    const glm::vec3 right = glm::normalize(glm::cross({0, 1, 0}, away));
    return glm::transpose(glm::mat3(right, glm::cross(away, right), away));
}

void FrameAlike(std::span<Cell> cells) {
    constexpr float Margin = 1.14f;
    glm::vec2 low(Far), high(-Far);
    for (const Cell& cell : cells)
        for (const Triangle& triangle : cell.Triangles)
            for (const glm::vec3& point : triangle.Positions) {
                low = glm::min(low, glm::vec2(cell.View * point));
                high = glm::max(high, glm::vec2(cell.View * point));
            }
    for (Cell& cell : cells) {
        cell.Centre = (low + high) / 2.f;
        // The floor of 0.01 keeps Fill from dividing by zero when there are no triangles. Extents
        // of 2 by 1 give a width of 2.28.
        cell.Width = Margin * std::max({high.x - low.x, high.y - low.y, 0.01f});
    }
}

void SaveSheet(std::span<const Cell> cells, int columns, int size, const std::filesystem::path& file) {
    const int width = columns * size;
    const int height = (int(cells.size()) + columns - 1) / columns * size;
    std::vector<glm::u8vec4> pixels(size_t(width) * height, {20, 27, 52, 255});
    for (int index = 0; index < int(cells.size()); ++index) {
        const Canvas canvas(cells[index], size * Oversampling);
        const std::vector<std::string> label = bake::BlockLetters(cells[index].Label);
        const int dot = int(label[0].size()) * 2 + 8 <= size ? 2 : 1;
        // Starting at 1 leaves a line of background between cells.
        for (int y = 1; y < size; ++y)
            for (int x = 1; x < size; ++x) {
                // Within the first two dots the negative result becomes a huge size_t and fails
                // the bounds test, so the label starts two dots in.
                const size_t row = y / dot - 2, column = x / dot - 2;
                const bool isInk = row < label.size() && column < label[row].size() && label[row][column] != ' ';
                pixels[(index / columns * size + y) * width + index % columns * size + x] =
                    glm::vec4(isInk ? glm::vec3(1) : canvas.Average(x, y), 1) * 255.f;
            }
    }
    // The surface borrows the pixels without copying them, so they have to outlive it.
    const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), width, height, 32, width * 4, SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0)
        throw std::runtime_error("cannot write " + file.string() + ": " + SDL_GetError());
}

} // namespace preview
