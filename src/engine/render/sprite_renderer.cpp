/*
 * Draws a sprite as a single quad around its object's position. `Submit` works out the quad's half
 * sides from the stance, then asks the sprite for a texture fine enough for its size on screen. It
 * needs a sprite to be set; without one `WorldBounds` is empty.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/render/draw_queue.h"
#include "engine/render/sprite.h"

namespace engine {
namespace {

/// Pixels from the centre of a sprite to one of its sides.
float PixelsAlong(const DrawQueue& queue, Vector3 center, Vector3 side) {
    const Matrix4& projection = queue.View().ViewProjection;
    // The floor keeps the division below sound for a centre at or behind the camera.
    const float depth = std::max((projection * Vector4(center, 1)).w, 0.1f);
    // Measured along the camera's up, whatever way the side points, so a sprite seen at a slant
    // still gets its full detail.
    const float height = (projection * Vector4(queue.View().Up * Length(side), 0)).y;
    return height / depth * queue.PictureHeight() / 2;
}

} // namespace

REGISTER_CLASS(SpriteRenderer);

void SpriteRenderer::Bind(Fields& fields) {
    Renderer::Bind(fields);
    FIELDS(fields, _sprite, _width, _stance);
}

Bounds SpriteRenderer::WorldBounds() const {
    if (!_sprite.Get())
        return {};
    return Bounds::Around({}, Vector3(Length(Size()) / 2)).Transformed(Object().WorldMatrix());
}

void SpriteRenderer::Submit(DrawQueue& queue) const {
    const Matrix4 toWorld = Object().WorldMatrix();
    const Vector3 center = toWorld[3];
    Vector3 right = _stance == Stance::Upright ? -toWorld[0] : toWorld[0];
    Vector3 up = toWorld[_stance == Stance::Flat ? 2 : 1];
    if (_stance == Stance::Camera) {
        // Only the lengths of the object's axes count here: its scale is kept and its rotation
        // dropped.
        right = queue.View().Right * Length(right);
        up = queue.View().Up * Length(up);
    }
    right *= Size().x / 2;
    up *= Size().y / 2;

    // Pixels per sprite unit: 48 pixels to a side of a sprite 64 units wide give 96 / 64 = 1.5.
    const Texture& texture = _sprite->TextureFor(2 * PixelsAlong(queue, center, right) / _sprite->Size().x);
    const std::span<QuadVertex> corners = queue.AddQuads(1, MaterialInUse(), &texture);
    const PackedColor tint = Pack(Tint());
    corners[0] = {center - right - up, {0, 0}, tint};
    corners[1] = {center - right + up, {0, 1}, tint};
    corners[2] = {center + right + up, {1, 1}, tint};
    corners[3] = {center + right - up, {1, 0}, tint};
}

Vector2 SpriteRenderer::Size() const {
    return _sprite->Size() * (_width / _sprite->Size().x);
}

} // namespace engine
