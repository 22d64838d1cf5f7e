#pragma once

#include "engine/ui/graphic.h"

namespace engine {

class Material;
class Sprite;
class Texture;

/// How a sprite meets a rectangle of another shape.
enum class ImageMode {
    Auto,    ///< Sliced if the sprite has a border; otherwise as large as fits, in its own proportions.
    Stretch, ///< Sliced if it has a border; otherwise pulled to the edges.
    Cover,   ///< In its own proportions, with what overhangs cut off; the part that `align` names stays in view.
    Tile
};

/// The way in which an image grows with its fill amount. The round ones start at the top.
enum class FillDirection { Right, Left, Up, Down, Clockwise, Anticlockwise };

/// A tinted sprite, whole or partly filled. One authored without a sprite is a plain rectangle of its colour.
class Image final : public Graphic {
public:
    void Bind(Fields& fields) override;

    const Asset<Sprite>& GetSprite() const { return _sprite; }
    /// An empty one shows nothing.
    void SetSprite(Asset<Sprite> sprite);
    /// Gives the element the sprite's own size.
    void SetNativeSize();

    float FillAmount() const { return _amount; }
    /// Held within 0 and 1; what is no number counts as 0.
    void SetFillAmount(float amount) { _amount = amount > 0 ? Clamp01(amount) : 0; }
    Tween FillTo(float amount, float duration);

    /// This image's own copy of its authored material. Throws if it has none.
    Material& OwnMaterial();

    float NaturalWidth() const override;
    float NaturalHeight(float width) const override;
    void Draw(const Pen& pen, const Rect& rect) const override;

private:
    Asset<Sprite> _sprite;
    Asset<Material> _material;
    ImageMode _mode = ImageMode::Auto;
    Anchor _align = Anchor::Center; ///< Of a covering sprite.
    float _spriteScale = 1;         ///< Of a sliced sprite's border, or of a tile.
    FillDirection _fill = FillDirection::Right;
    float _amount = 1;
    bool _isBlank = false;
    bool _ownsMaterial = false;
};

/// Shows a texture, such as a camera's target or a video, pulled to its rectangle.
class RawImage final : public Graphic {
public:
    void Bind(Fields& fields) override;

    void SetTexture(Asset<Texture> texture) { _texture = std::move(texture); }

    void Draw(const Pen& pen, const Rect& rect) const override;

private:
    Asset<Texture> _texture;
};

} // namespace engine
