#include "engine/render/sprite.h"

#include "engine/render/portrait.h"
#include "engine/render/texture.h"

#include <fstream>
#include <sstream>

namespace engine {
namespace {

/// Pictures are made at a few sizes only, so that a sprite that swells on screen is not painted anew for every frame.
constexpr int StepsPerDoubling = 4;
/// A picture this many steps too large still shrinks smoothly.
constexpr int SpareSteps = 3;
constexpr float SmallestSide = 24; ///< Pixels, of the longer side.
constexpr float LargestSide = 2048;

/// The numbers in an attribute of `tag`; none if it is absent or a percentage.
std::vector<float> NumbersIn(std::string_view tag, std::string_view attribute) {
    const std::string key = fmt::format("{}=", attribute);
    std::size_t start = tag.find(key);
    while (start != std::string_view::npos && !std::isspace(static_cast<unsigned char>(tag[start - 1])))
        start = tag.find(key, start + 1);
    if (start == std::string_view::npos || start + key.size() >= tag.size())
        return {};

    const std::string_view quoted = tag.substr(start + key.size());
    std::string value(quoted.substr(1, quoted.find(quoted[0], 1) - 1));
    if (value.ends_with('%'))
        return {};
    std::ranges::replace(value, ',', ' ');
    std::istringstream stream(value);
    return {std::istream_iterator<float>(stream), std::istream_iterator<float>()};
}

bool IsTrue(std::string_view tag, std::string_view attribute) {
    const std::string key = fmt::format("{}=\"true\"", attribute);
    const std::size_t start = tag.find(key);
    return start != std::string_view::npos && std::isspace(static_cast<unsigned char>(tag[start - 1]));
}

std::shared_ptr<Sprite> LoadSvg(const std::filesystem::path& file) {
    const std::string text = ReadFile(file);
    const std::size_t start = text.find("<svg");
    if (start == std::string::npos || text.rfind("</svg") == std::string::npos)
        throw ContentError(file.native() + ": not a whole SVG drawing");
    const std::string_view root = std::string_view(text).substr(start, text.find('>', start) - start);

    Vector2 size;
    if (const auto width = NumbersIn(root, "width"), height = NumbersIn(root, "height");
        !width.empty() && !height.empty())
        size = {width[0], height[0]};
    else if (const auto box = NumbersIn(root, "viewBox"); box.size() == 4)
        size = {box[2], box[3]};
    if (size.x <= 0 || size.y <= 0)
        throw ContentError(file.native() + ": the drawing has no size");

    SpriteBorder border;
    if (const auto edges = NumbersIn(root, "data-border"); edges.size() == 4)
        border = {edges[0], edges[1], edges[2], edges[3]};
    else if (!edges.empty())
        throw ContentError(file.native() + ": data-border takes four numbers");

    // A gradient looks the same stretched from its own size, and painting it screen-wide takes most of a frame.
    const bool isSoft = IsTrue(root, "data-soft");
    return std::make_shared<Sprite>(
        size, border,
        [text, file](int width, int height) { return Picture::DecodeSvg(text, file.native(), width, height); },
        !isSoft);
}

std::shared_ptr<Sprite> LoadPng(const std::filesystem::path& file) {
    // After the signature comes the first chunk's length and name, then the width and the height, high byte first.
    std::array<char, 24> header{};
    std::ifstream(file, std::ios::binary).read(header.data(), header.size());
    const auto number = [&](int offset) {
        return std::accumulate(&header[offset], &header[offset] + 4, std::int64_t(0),
                               [](std::int64_t sum, char byte) { return sum * 256 + static_cast<std::uint8_t>(byte); });
    };
    const std::int64_t width = number(16), height = number(20);
    if (std::string_view(&header[1], 3) != "PNG" || width == 0 || height == 0)
        throw ContentError(file.native() + ": not a PNG picture");
    // Its size is painted in whole pixels.
    if (std::max(width, height) > Picture::LargestSide)
        throw ContentError(fmt::format("{}: the picture is {} by {} pixels, and no side may be over {}", file.native(),
                                       width, height, Picture::LargestSide));
    return std::make_shared<Sprite>(
        Vector2(width, height), SpriteBorder(),
        [file](int, int) { return Picture::Decode(ReadFile(file), file.native()); }, false);
}

} // namespace

bool Sprite::Exists(const std::string& path) {
    return ContentFiles::Find(path, {".svg", ".png", ".yaml"}).has_value();
}

std::shared_ptr<Sprite> Sprite::Load(const std::string& path) {
    const std::filesystem::path file = ContentFiles::Require(path, {".svg", ".png", ".yaml"});
    if (file.extension() == ".yaml")
        return Read(ContentFiles::Yaml(path));
    return file.extension() == ".svg" ? LoadSvg(file) : LoadPng(file);
}

std::shared_ptr<Sprite> Sprite::Read(const Node& map) {
    const auto make = [](const Node&) -> std::shared_ptr<Settings> { return std::make_shared<Portrait>(); };
    const auto portrait = std::static_pointer_cast<Portrait>(Assets::ReadSettings(map, map.Key(), make));
    return std::make_shared<Sprite>(portrait->Size, SpriteBorder(),
                                    [portrait](int width, int height) { return portrait->Paint(width, height); });
}

Sprite::Sprite(Vector2 size, SpriteBorder border, Painter paint, bool isScalable)
    : _size(size), _border(border), _paint(std::move(paint)), _isScalable(isScalable) {}

Sprite::~Sprite() = default;

const Texture& Sprite::TextureFor(float scale) const {
    const float side = std::max(_size.x, _size.y);
    const float boundedScale = scale > SmallestSide / side ? std::min(scale, LargestSide / side) : SmallestSide / side;
    // The tolerance keeps a scale of exactly one half, computed with an error, from going a step up.
    const int step = _isScalable ? CeilToInt(std::log2(boundedScale) * StepsPerDoubling - 0.05f) : 0;
    if (const auto ready = _texturesByStep.lower_bound(step);
        ready != _texturesByStep.end() && ready->first <= step + SpareSteps)
        return *ready->second;

    const glm::ivec2 pixels = glm::ceil(_size * std::exp2(static_cast<float>(step) / StepsPerDoubling));
    auto& texture = _texturesByStep[step];
    // One painted near the size shown needs no smaller copies; one of a single size, shown at any, does.
    texture = std::make_unique<Texture>([this, pixels] { return _paint(pixels.x, pixels.y); }, !_isScalable);
    return *texture;
}

} // namespace engine
