/*
 * Draws one camera's picture: the shadow map from the light, then the scene, then the resolve,
 * copy and glow if they are wanted. Both scene passes fill the same queue, so the shadow map must
 * be painted before the queue begins again for the camera. Intermediate pictures live in a small
 * cache of scratch buffers that is kept between draws. `WarmUp` takes the same path, but gathers
 * samples from all fitting renderers instead of what is in view.
 */
#include "engine/render/gl/compositor.h"

#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/render/graphics.h"
#include "engine/render/renderer.h"
#include "engine/scene/world.h"

namespace engine::gl {
namespace {

using enum FrameBuffer::Kind;

// One `Draw` asks for five at most: shadow map, scene, resolved scene and two for the glow. Keep
// this above that number, or a buffer still in use could be dropped.
constexpr std::size_t ScratchBufferCount = 10;
constexpr int ShadowMapSize = 1536;
/// Metres above the ground up to which things take shadows wherever the camera sees them.
constexpr float ShadowedHeight = 4;
/// Metres towards the light within which things outside the picture still cast into it.
constexpr float CasterReach = 30;
constexpr int BloomHeight = 160; ///< Pixels; the glow is as wide on any screen.

void Collect(DrawQueue& queue, LayerMask layers, bool isForShadows, bool isWarmingUp) {
    if (isWarmingUp) {
        // Inactive components are visited too, and there is no test against the view, so a sample
        // is taken wherever the renderer stands.
        World::ForEachComponent(Search::IncludeInactive, [&](Component& component) {
            const auto* renderer = dynamic_cast<const Renderer*>(&component);
            if (renderer && layers.Contains(renderer->Object().GetLayer()) &&
                (!isForShadows || renderer->CastsShadows()))
                renderer->SubmitSample(queue);
        });
        return;
    }
    // This is the view the queue was begun with: the light's when collecting for shadows.
    const Frustum frustum(queue.View().ViewProjection);
    for (Renderer* renderer : Renderer::Enabled()) {
        if (!layers.Contains(renderer->Object().GetLayer()) || (isForShadows && !renderer->CastsShadows()))
            continue;
        const Bounds bounds = renderer->WorldBounds();
        if (frustum.Touches(bounds)) {
            // Must precede `Submit`, since items take their depth as they are added.
            queue.SetCenter(bounds.Center());
            renderer->Submit(queue);
        }
    }
}

/// The box round what the camera sees of the ground and of what stands on it.
Bounds SeenGround(const Viewpoint& view, float distance) {
    const Matrix4 unproject = glm::inverse(view.ViewProjection);
    Bounds bounds;
    for (const Vector2& corner : {Vector2(-1, -1), Vector2(-1, 1), Vector2(1, 1), Vector2(1, -1)}) {
        // Any depth inside the view would do, as only the direction of the ray through the corner
        // is used.
        const Vector4 point = unproject * Vector4(corner, 0.9f, 1);
        const Vector3 ray = Normalized(Vector3(point) / point.w - view.Position);
        for (float height : {0.f, ShadowedHeight}) {
            const float above = std::max(view.Position.y - height, 0.f);
            // From 10 m up, a ray that falls 0.5 per metre meets the ground after 20 m and the 4 m
            // level after 12. A ray that does not fall never lands, so it counts with the full
            // distance for the ground and with the camera's own position for the upper level.
            const float reach = ray.y < 0 ? above / -ray.y : height > 0 ? 0 : distance;
            bounds.Include(view.Position + ray * std::min(reach, distance));
        }
    }
    return bounds;
}

/// It changes size in steps and moves by whole texels, so that the shadows' edges hold still while the camera moves.
Viewpoint LightViewpoint(const Bounds& seen, Vector3 direction) {
    // Half the box's diagonal, so the box fits whichever way the light points. It is rounded up to
    // an even number: 7.3 gives 8. The small addition keeps the radius from being 0 for a box
    // without size, as the centre is divided by the texel below.
    const float radius = std::ceil(Length(seen.Extents()) / 2 + 0.01f) * 2;
    const float texel = 2 * radius / ShadowMapSize;
    const Quaternion rotation = LookRotation(direction);
    // The rounding is done along the light's own axes, which are those of the map's texels, and
    // the result is turned back into world space.
    const Vector3 center = rotation * (glm::round(Inverse(rotation) * seen.Center() / texel) * texel);
    // Depth is measured from the centre, so the near plane is negative, towards the light. Radius
    // 8 gives -38 to 46.
    return Viewpoint::Orthographic(center, rotation, Vector2(radius), -radius - CasterReach, 2 * radius + CasterReach);
}

} // namespace

void Compositor::Draw(const Camera& camera, const Destination& destination) {
    const Viewpoint view = camera.View();
    const Lighting lighting = GatherLighting(view, camera.Layers());
    const Ref<Environment> environment = Environment::Current();
    const float shadowDistance = environment ? environment->ShadowDistance() : Environment::DefaultShadowDistance;

    std::optional<Shadows> shadows;
    // Uses `_queue` for the light's view, so it has to come before `_queue.Begin(view)` below. The
    // first beam is the brightest one.
    if (Graphics::HasShadows() && !camera.IsOrthographic() && shadowDistance > 0)
        shadows.emplace(CastShadows(camera, view, lighting.Beams[0].Direction, shadowDistance));

    // A camera without a background draws over what is there, so it cannot go by way of a buffer of its own.
    const bool hasBackground = camera.Background().has_value();
    const Ref<Bloom> bloom = hasBackground && !camera.Target() ? Bloom::Current() : nullptr;
    const bool isAntialiased = hasBackground && Graphics::HasAntialiasing();
    // With neither antialiasing nor glow the scene is painted straight into the destination, and
    // the method ends after painting.
    FrameBuffer* scene =
        isAntialiased || bloom ? &Scratch(destination.Size, isAntialiased ? Multisampled : Scene) : nullptr;

    Painter& painter = Painter::Get();
    const Destination first = scene ? Destination::Whole(*scene) : destination;
    _queue.Begin(view);
    Collect(_queue, camera.Layers(), false, _isWarmingUp);
    painter.Clear(first, camera.Background());
    painter.Paint(first, _queue, lighting, shadows ? &*shadows : nullptr);
    if (!scene)
        return;

    if (isAntialiased) {
        FrameBuffer& resolved = Scratch(destination.Size, ColorOnly);
        // `scene` now names the resolved buffer, while the multisampled one it named before is
        // resolved into it. The copy and the glow both read the result.
        std::exchange(scene, &resolved)->ResolveInto(resolved);
    }
    painter.Cover(destination, scene->Contents(), _copy);
    // The glow is added to what the copy has just put there, so it must come second.
    if (bloom)
        AddBloom(*bloom, *scene, destination);
}

void Compositor::WarmUp(const Camera& camera, const Destination& destination) {
    _isWarmingUp = true;
    try {
        Draw(camera, destination);
    } catch (...) {
        // Left set, the flag would make later calls of `Draw` paint samples instead of the view.
        _isWarmingUp = false;
        throw;
    }
    _isWarmingUp = false;
}

FrameBuffer& Compositor::Scratch(glm::ivec2 size, FrameBuffer::Kind kind, int number) {
    // The number tells apart buffers of the same size and kind that are needed at the same time.
    const std::tuple request(size.x, size.y, kind, number);
    if (const auto known = std::ranges::find(_scratch, request, &ScratchBuffer::Request); known != _scratch.end()) {
        // Moves the buffer found to the back: asking for A in A, B, C leaves B, C, A. The front is
        // therefore the one unused for longest, and the first to go when the cache is full.
        std::rotate(known, known + 1, _scratch.end());
    } else {
        if (_scratch.size() == ScratchBufferCount)
            _scratch.erase(_scratch.begin());
        // The buffers are held by pointer, so references handed out earlier survive moves within
        // the vector and end only when their buffer is dropped.
        _scratch.push_back({request, std::make_unique<FrameBuffer>(size, kind)});
    }
    return *_scratch.back().Buffer;
}

Shadows Compositor::CastShadows(const Camera& camera, const Viewpoint& view, Vector3 direction, float distance) {
    const Viewpoint light = LightViewpoint(SeenGround(view, distance), direction);
    FrameBuffer& map = Scratch(glm::ivec2(ShadowMapSize), DepthOnly);
    _queue.Begin(light);
    Collect(_queue, camera.Layers(), true, _isWarmingUp);
    Painter::Get().PaintShadowMap(map, _queue);
    return {map.Contents(), light.ViewProjection};
}

void Compositor::AddBloom(const Bloom& bloom, FrameBuffer& scene, const Destination& destination) {
    // The width follows the scene's shape: 1920 by 1080 gives 284 by 160. Multiplying before the
    // integer division keeps the precision.
    const glm::ivec2 size(std::max(BloomHeight * scene.Size().x / scene.Size().y, 1), BloomHeight);
    FrameBuffer& across = Scratch(size, ColorOnly, 1);
    FrameBuffer& both = Scratch(size, ColorOnly, 2);
    const auto blur = [&](FrameBuffer& from, FrameBuffer& to, Vector2 step, float threshold, float gain) {
        // One texel of the small buffer, as a fraction of its size.
        _blur.SetVector("_Step", {step / Vector2(size), 0, 0});
        _blur.SetFloat("_Threshold", threshold);
        _blur.SetFloat("_Gain", gain);
        Painter::Get().Cover(Destination::Whole(to), from.Contents(), _blur);
    };
    // Blurring across and then down costs far fewer samples than a square blur. The threshold
    // applies only in the first pass, as the second reads a picture already cut by it, and the
    // intensity only in the second, so that it counts once.
    blur(scene, across, {1, 0}, bloom.Threshold(), 1);
    blur(across, both, {0, 1}, 0, bloom.Intensity());
    Painter::Get().Cover(destination, both.Contents(), _add);
}

} // namespace engine::gl
