/*
 * Draws sprites and textures into an element's rectangle through a `Pen`. `Image::Draw` picks the
 * sprite, works out the part that the fill shows, then takes the first path that fits: tiles,
 * border slices, or a single sector or quad. The helpers describe areas in shares from (0, 0) to
 * (1, 1), which `PartOf` turns into coordinates.
 */
#include "engine/ui/image.h"

#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/ui/button.h"
#include "engine/ui/drawing/pen.h"

namespace engine {

REGISTER_CLASS(Image);
REGISTER_CLASS(RawImage);

namespace {

const Rect Whole{{0, 0}, {1, 1}};

/// The part of `rect` that `shares` names.
Rect PartOf(const Rect& rect, const Rect& shares) {
    return {rect.Min + rect.Size * shares.Min, rect.Size * shares.Size};
}

Rect Centered(Vector2 shares) {
    return {(1.f - shares) / 2.f, shares};
}

/// A window of `shares` of the whole, that lies on the point `at` of it, as an anchor lies on its parent.
Rect Aligned(Vector2 shares, Vector2 at) {
    // A window of (0.5, 1) at (0.5, 0.5) starts at (0.25, 0); at (1, 0.5) it starts at (0.5, 0),
    // flush with the right edge.
    return {(1.f - shares) * at, shares};
}

Rect FilledShare(FillDirection direction, float amount) {
    switch (direction) {
    case FillDirection::Right: return {{0, 0}, {amount, 1}};
    case FillDirection::Left: return {{1 - amount, 0}, {amount, 1}};
    case FillDirection::Up: return {{0, 0}, {1, amount}};
    case FillDirection::Down: return {{0, 1 - amount}, {1, amount}};
    // Round fills keep the whole area here, since `Draw` cuts them as a sector.
    default: return Whole;
    }
}

void DrawTiles(const Pen& pen, const Rect& rect, Vector2 tile, Brush brush) {
    for (float y = 0; y < rect.Size.y; y += tile.y) {
        for (float x = 0; x < rect.Size.x; x += tile.x) {
            // The last tile of a row or column is cut, not squeezed: a width of 250 with tiles of
            // 100 gives 100, 100 and 50, the last showing half its texture.
            const Vector2 size = glm::min(tile, rect.Size - Vector2(x, y));
            pen.Quad({rect.Min + Vector2(x, y), size}, {{0, 0}, size / tile}, brush);
        }
    }
}

} // namespace

void Image::Bind(Fields& fields) {
    Graphic::Bind(fields);
    fields.Add("sprite, material, mode, align, spriteScale, fill, amount", _sprite, _material, _mode, _align,
               _spriteScale, _fill, _amount);
}

void Image::SetSprite(Asset<Sprite> sprite) {
    _sprite = std::move(sprite);
    // Tells an image emptied by code, which draws nothing, from one authored without a sprite,
    // which draws a plain rectangle.
    _isBlank = !_sprite;
}

void Image::SetNativeSize() {
    if (const Sprite* sprite = _sprite.Get())
        GetElement().SetSize(sprite->Size());
}

Tween Image::FillTo(float amount, float duration) {
    // Goes through the setter, so a value beyond 0 or 1 on the way is clamped.
    return Tweens::To(this, [this] { return _amount; }, [this](float now) { SetFillAmount(now); }, amount, duration);
}

Material& Image::OwnMaterial() {
    // Copied on the first call only, so changes stay off the shared asset and later calls return
    // the same copy.
    if (!_ownsMaterial) {
        _material = std::make_shared<Material>(*_material);
        _ownsMaterial = true;
    }
    return *_material;
}

float Image::NaturalWidth() const {
    return _sprite.Get() ? _sprite->Size().x : 0;
}

float Image::NaturalHeight(float width) const {
    return _sprite.Get() ? width * _sprite->Size().y / _sprite->Size().x : 0;
}

void Image::Draw(const Pen& pen, const Rect& rect) const {
    const Control* control = GetElement().GetParts().Pressable;
    const bool isOff = control && !control->IsInteractable() && control->OffSprite();
    const Sprite* sprite = (isOff ? control->OffSprite() : _sprite).Get();
    // A sprite that is set but yields nothing is skipped too, or a plain coloured rectangle would
    // show in its place.
    if (_amount <= 0 || (!sprite && (_sprite || _isBlank)))
        return;

    const Rect filled = FilledShare(_fill, _amount);
    const bool isSector = _amount < 1 && (_fill == FillDirection::Clockwise || _fill == FillDirection::Anticlockwise);
    Brush brush{.Surface = _material.Get()};
    Rect shown = rect;
    Rect uv = Whole;
    if (sprite && _mode == ImageMode::Tile) {
        brush.Image = &sprite->TextureFor(pen.Detail() * _spriteScale);
        // The lower limit of 1 keeps the steps in `DrawTiles` above zero, so its loops end.
        DrawTiles(pen, PartOf(rect, filled), glm::max(sprite->Size() * _spriteScale, 1.f), brush);
        return;
    }
    // The border scale comes from the full rectangle, so it stays the same while the fill grows.
    if (sprite && sprite->Border() != SpriteBorder() && _mode != ImageMode::Cover && !isSector) {
        pen.Sliced(*sprite, PartOf(rect, filled), BorderScaleWithin(*sprite, rect.Size, _spriteScale), brush.Surface);
        return;
    }
    if (sprite) {
        const Vector2 scales = rect.Size / sprite->Size();
        // A 100 by 100 sprite in a 200 by 100 rectangle has scales (2, 1). `Auto` takes 1 and
        // draws it 100 by 100 in the middle; `Cover` takes 2 and shows half of the sprite's height
        // across the full rectangle. For `Stretch` the scale only chooses the texture.
        const float scale = _mode == ImageMode::Auto ? std::min(scales.x, scales.y) : std::max(scales.x, scales.y);
        if (_mode == ImageMode::Auto)
            shown = PartOf(rect, Centered(scale / scales));
        else if (_mode == ImageMode::Cover)
            uv = Aligned(scales / scale, AreaOf(_align).Center());
        brush.Image = &sprite->TextureFor(pen.Detail() * scale);
    }

    if (isSector)
        pen.Sector(shown, _fill == FillDirection::Clockwise ? _amount : -_amount, brush);
    else
        pen.Quad(PartOf(shown, filled), PartOf(uv, filled), brush);
}

void RawImage::Bind(Fields& fields) {
    Graphic::Bind(fields);
    fields.Add("texture", _texture);
}

void RawImage::Draw(const Pen& pen, const Rect& rect) const {
    if (const Texture* texture = _texture.Get())
        pen.Quad(rect, Whole, {texture});
}

} // namespace engine
