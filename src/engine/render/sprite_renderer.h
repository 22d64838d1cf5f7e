#pragma once

#include "engine/render/renderer.h"

namespace engine {

class Sprite;

/// Shows a sprite in the world, unlit and centred on its object.
class SpriteRenderer final : public Renderer {
public:
    enum class Stance {
        Upright, ///< In the object's xy plane, the right way round for one who looks at the object's front.
        Flat,    ///< In its xz plane, with the sprite's top towards +z.
        Camera   ///< Square to whichever camera looks.
    };

    void Bind(Fields& fields) override;

    void SetSprite(Asset<Sprite> sprite) { _sprite = std::move(sprite); }

    Bounds WorldBounds() const override;
    void Submit(DrawQueue& queue) const override;

private:
    Vector2 Size() const;

    Asset<Sprite> _sprite;
    float _width = 1; ///< Metres, before the object's scale; the height follows from the sprite's shape.
    Stance _stance = Stance::Upright;
};

} // namespace engine
