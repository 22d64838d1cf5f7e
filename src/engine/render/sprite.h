#pragma once

#include "engine/core/math.h"
#include "engine/render/picture.h"

#include <functional>
#include <map>
#include <memory>

namespace engine {

class Node;
class Texture;

/// The edges of a sprite that keep their size when it is stretched, in the sprite's own units.
struct SpriteBorder {
    float Left = 0;
    float Bottom = 0;
    float Right = 0;
    float Top = 0;

    bool operator==(const SpriteBorder&) const = default;
};

/// A picture that is sharp at any size: an SVG drawing, or models as a `Portrait` describes them. A PNG file serves
/// too, at the one size it has, and so does a soft drawing (`data-soft="true"` on its root). No pixels are made before
/// it is first drawn.
class Sprite {
public:
    /// Makes the picture, at about the given size in pixels.
    using Painter = std::function<Picture(int width, int height)>;

    static bool Exists(const std::string& path);
    /// An `.svg` or `.png` file, or a portrait's `.yaml`.
    static std::shared_ptr<Sprite> Load(const std::string& path);
    /// A portrait written in place.
    static std::shared_ptr<Sprite> Read(const Node& map);

    Sprite(Vector2 size, SpriteBorder border, Painter paint, bool isScalable = true);
    ~Sprite();

    /// In its own units: an SVG's width and height, a PNG's pixels.
    Vector2 Size() const { return _size; }
    /// From `data-border="left bottom right top"` on an SVG's root.
    const SpriteBorder& Border() const { return _border; }

    /// The whole sprite, fine enough to be shown at `scale` pixels for each of its units. It lives as long as the
    /// sprite.
    const Texture& TextureFor(float scale) const;

private:
    Vector2 _size;
    SpriteBorder _border;
    Painter _paint;
    bool _isScalable;
    mutable std::map<int, std::unique_ptr<Texture>> _texturesByStep;
};

} // namespace engine
