/*
 * Turns draw queues, flat draw lists and single images into OpenGL calls on a `Destination`.
 * Painting a queue or a list uploads its textures, binds the target, fills the uniform block
 * through `SetView` and then draws piece by piece. For each piece `Use` picks the shader variant
 * and binds the texture, and the `Draw` methods set blending, depth, culling or stencil to suit.
 * OpenGL keeps such state between calls, so both of these paints end with `RestoreState`, on which
 * a later `Clear` relies.
 */
#include "engine/render/gl/painter.h"

#include "engine/core/global.h"
#include "engine/core/time.h"
#include "engine/render/gl/program.h"

namespace engine::gl {
namespace {

/// Skeletons share a shader variant in classes of this many bones.
constexpr int BoneCountStep = 24;
/// Measured with a full horde: smaller portions cost more than they gain.
constexpr std::size_t TrianglesPerFeed = 20000;

/// The block `View` of shaders/prelude.glsl.
struct ViewBlock {
    // `SetView` copies the struct as raw bytes, so the order and size of the fields must match the
    // shader's block.
    Matrix4 ViewProjection;
    Matrix4 ShadowProjection;
    Vector4 Eye;
    Vector4 Clock;
    std::array<Vector4, 2> LightDirections;
    std::array<Color, 2> LightColors;
    Vector4 FillDirection;
    Color Fill;
    Color Sky;
    Color Ground;
    Color Rim;
    Color Fog;
    Vector4 FogRange;
};

Global<Painter> painter;

void Switch(GLenum capability, bool isOn) {
    isOn ? glEnable(capability) : glDisable(capability);
}

/// What is drawn is left premultiplied, so that a camera's texture can be laid over something else.
void SetBlend(BlendMode mode, bool isPremultiplied = false) {
    // Alpha has factors of its own, so that it adds up as coverage. Red at alpha 0.5 over a clear
    // target leaves red 0.5 and alpha 0.5, which is premultiplied. Additive drawing adds light and
    // leaves the target's alpha as it was.
    Switch(GL_BLEND, mode != BlendMode::Opaque);
    const GLenum source = isPremultiplied ? GL_ONE : GL_SRC_ALPHA;
    if (mode == BlendMode::Alpha)
        glBlendFuncSeparate(source, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    else if (mode == BlendMode::Additive)
        glBlendFuncSeparate(source, GL_ONE, GL_ZERO, GL_ONE);
}

// Nested masks are counted in the stencil buffer. `Raise` turns pixels at `level` into `level` +
// 1, and `Lower` takes one off them. `LowerAbove` resets what is higher: with level 1, pixels at 2
// and 3 pass, as 1 is less than both, and become 1. `Paint` colours only pixels at exactly
// `level`, and skips the test at level 0. The other effects write no colour.
void SetStencil(DrawList::Effect effect, int level) {
    using enum DrawList::Effect;
    const bool isPainting = effect == Paint;
    glColorMask(isPainting, isPainting, isPainting, isPainting);
    Switch(GL_STENCIL_TEST, !isPainting || level > 0);
    glStencilFunc(effect == LowerAbove ? GL_LESS : GL_EQUAL, level, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP,
                isPainting        ? GL_KEEP
                : effect == Raise ? GL_INCR
                : effect == Lower ? GL_DECR
                                  : GL_REPLACE);
}

// `glClear` obeys the scissor, the colour mask and the depth mask, so a leftover of any of them
// would make the next clear miss part of its target.
void RestoreState() {
    glDisable(GL_SCISSOR_TEST);
    SetStencil(DrawList::Effect::Paint, 0);
    glDepthMask(GL_TRUE);
}

/// Making a texture's pixels may itself draw, so it is done before a pass begins.
void Prepare(const Texture* texture) {
    if (texture)
        texture->Upload();
}

// An image set on the brush wins over the material's own texture. The result is null when there is
// neither, and `Use` then binds the white one.
const Texture* TextureOf(const Brush& brush) {
    return brush.Image || !brush.Surface ? brush.Image : brush.Surface->MainTexture();
}

} // namespace

Painter& Painter::Get() {
    return *painter;
}

Painter::Painter() {
    const PackedColor white(255);
    _white.WriteRows(0, 1, &white);
    DrawList square;
    square.AddRectangle({{0, 0}, {1, 1}}, white);
    _square.Fill(square.Vertices(), square.Indices());
    // Asking for the name needs a context; the handles inside the members have made one by now.
    _isSoftware = std::string_view(reinterpret_cast<const char*>(glGetString(GL_RENDERER))).starts_with("llvmpipe");
    glDisable(GL_DITHER);
    // Lets a surface pass at exactly the depth already stored, as when the same triangles are
    // drawn again.
    glDepthFunc(GL_LEQUAL);
}

void Painter::Clear(const Destination& destination, std::optional<Color> color) {
    destination.Bind();
    _heldTriangles = 0;
    // Only the window is ever drawn into in part.
    Switch(GL_SCISSOR_TEST, color && destination.Origin != glm::ivec2(0));
    // `glClear` ignores the viewport, so only the scissor can keep it inside the rectangle.
    glScissor(destination.Origin.x, destination.Origin.y, destination.Size.x, destination.Size.y);
    // Premultiplied like everything drawn afterwards: white at alpha 0.5 clears to 0.5 in all four
    // channels.
    if (color)
        glClearColor(color->R * color->A, color->G * color->A, color->B * color->A, color->A);
    glClear((color ? GL_COLOR_BUFFER_BIT : 0) | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    RestoreState();
}

void Painter::Paint(const Destination& destination, DrawQueue& queue, const Lighting& lighting,
                    const Shadows* shadows) {
    // Sorting and uploading come before the target and view are set, because an upload that draws
    // may bind a target and fill a view of its own.
    queue.Sort();
    for (const DrawQueue::Item* item : queue.SortedItems())
        Prepare(item->Image);

    destination.Bind();
    SetView(queue.View(), lighting, shadows ? shadows->Projection : Matrix4(1));
    _quads.FillQuads(queue.QuadVertices());
    if (shadows) {
        glActiveTexture(GL_TEXTURE0 + Program::ShadowMapUnit);
        shadows->Map.Bind();
        // Back to unit 0, as `Image::Bind` uses whichever unit is active; otherwise the first
        // item's texture would replace the shadow map.
        glActiveTexture(GL_TEXTURE0);
    }
    for (const DrawQueue::Item* item : queue.SortedItems())
        Draw(queue, *item, *item->Surface, shadows != nullptr);
    RestoreState();
}

void Painter::PaintShadowMap(const FrameBuffer& map, DrawQueue& queue) {
    queue.Sort();
    Clear(Destination::Whole(map), std::nullopt);
    SetView(queue.View(), {}, Matrix4(1));
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pushes the stored depths slightly away from the light, more so on slopes, so that lit
    // surfaces do not shade themselves through rounding.
    glPolygonOffset(2, 4);
    for (const DrawQueue::Item* item : queue.SortedItems()) {
        // Only opaque meshes cast shadows; quads and see-through materials are left out.
        if (item->Shape && item->Surface->Blend() == BlendMode::Opaque)
            Draw(queue, *item, _depth, false);
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
}

void Painter::Paint(const Destination& destination, const DrawList& list) {
    for (const DrawList::Batch& batch : list.Batches())
        Prepare(TextureOf(batch.Fill));

    BeginFlat(destination, destination.Size);
    _flatShapes.Fill(list.Vertices(), list.Indices());
    // With the depth test off, later batches cover earlier ones, so the list's order is the
    // stacking order.
    for (const DrawList::Batch& batch : list.Batches())
        Draw(destination, batch);
    RestoreState();
}

void Painter::Cover(const Destination& destination, Image& image, const Material& material) {
    BeginFlat(destination, {1, 1});
    // The image counts as premultiplied, as the painter leaves what it draws; multiplying by alpha
    // again would darken its soft edges.
    SetBlend(material.Blend(), true);
    if (const Program* program = Use(material, &image, {})) {
        program->SetModel(Matrix4(1));
        _square.Draw(0, 6);
    }
}

void Painter::BeginFlat(const Destination& destination, Vector2 size) {
    destination.Bind();
    // The view is centred on half the size and reaches as far each way, so at 800 x 600
    // coordinates run from 0 to 800 and from 0 to 600.
    SetView(Viewpoint::Orthographic({size / 2.f, 0}, {}, size / 2.f, -1, 1), {}, Matrix4(1));
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
}

void Painter::SetView(const Viewpoint& view, const Lighting& lighting, const Matrix4& shadowProjection) {
    const auto& [air, beams] = lighting;
    // An end not beyond the start means no fog, and a factor of 0 avoids dividing by zero. Fog
    // from 10 to 60 gives 1 / 50 = 0.02.
    const bool hasFog = air.FogEnd > air.FogStart;
    const ViewBlock block{
        .ViewProjection = view.ViewProjection,
        .ShadowProjection = shadowProjection,
        .Eye = {view.Position, 1},
        .Clock = {Time::Now(), Time::Unscaled(), 0, 0},
        .LightDirections = {Vector4(-beams[0].Direction, 0), Vector4(-beams[1].Direction, 0)},
        .LightColors = {beams[0].Tint, beams[1].Tint},
        .FillDirection = {Normalized(WithY(beams[0].Direction, 0)), 0},
        .Fill = air.Fill,
        .Sky = air.Sky,
        .Ground = air.Ground,
        .Rim = air.Rim,
        .Fog = air.Fog,
        .FogRange = {air.FogStart, hasFog ? 1 / (air.FogEnd - air.FogStart) : 0, 0, 0},
    };
    glBindBufferBase(GL_UNIFORM_BUFFER, Program::ViewBinding, _view);
    // Allocates the block anew for each view, so draws already queued still see the values of
    // theirs.
    glBufferData(GL_UNIFORM_BUFFER, sizeof block, &block, GL_STREAM_DRAW);
}

void Painter::Draw(const DrawQueue& queue, const DrawQueue::Item& item, const Material& material, bool isShadowed) {
    const bool isSkinned = item.Shape && item.Count > 0;
    ShaderVariant variant{.IsShadowed = isShadowed};
    if (isSkinned) {
        variant.BonesPerVertex = item.Shape->BonesPerVertex();
        // Rounds up to a whole step, so that similar skeletons share one compiled shader: 24 bones
        // stay 24, and 25 become 48.
        variant.BoneCount = (static_cast<int>(item.Count) + BoneCountStep - 1) / BoneCountStep * BoneCountStep;
    }
    Image* image = item.Image && &material == item.Surface ? &item.Image->Upload() : nullptr;
    const Program* program = Use(material, image, variant, item.Tint);
    if (!program)
        return;

    SetBlend(material.Blend());
    glDepthMask(material.Blend() == BlendMode::Opaque);
    Switch(GL_DEPTH_TEST, !material.IsAlwaysOnTop());
    Switch(GL_CULL_FACE, item.Shape && !item.Surface->IsDoubleSided());
    // A mirroring transform has a negative determinant and reverses the winding of triangles, so
    // the front face is swapped with it. A skinned mesh is judged by its first bone.
    const glm::mat3 axes = isSkinned ? glm::mat3(queue.BoneMatrices()[item.First]) : glm::mat3(item.ToWorld);
    glFrontFace(glm::determinant(axes) < 0 ? GL_CCW : GL_CW);

    if (isSkinned)
        program->SetBones(queue.BoneMatrices().subspan(item.First, item.Count));
    else
        program->SetModel(item.ToWorld);
    if (item.Shape) {
        item.Shape->Upload().Draw(item.Part->FirstIndex, item.Part->IndexCount);
        FeedRasteriser(item.Part->IndexCount / 3);
    } else {
        // For quads `First` and `Count` are in quads: 3 and 2 draw 12 indices from index 18.
        _quads.Draw(item.First * 6, item.Count * 6);
    }
}

// Flushing lets a software rasteriser start on what is queued while further draws are prepared.
// Three meshes of 8000 triangles bring the count to 8000, 16000 and 24000, and the third causes a
// flush.
void Painter::FeedRasteriser(std::size_t triangles) {
    _heldTriangles += triangles;
    if (_isSoftware && _heldTriangles >= TrianglesPerFeed) {
        glFlush();
        _heldTriangles = 0;
    }
}

void Painter::Draw(const Destination& destination, const DrawList::Batch& batch) {
    const Material& own = batch.Fill.Surface ? *batch.Fill.Surface : Material::Translucent();
    const Texture* texture = TextureOf(batch.Fill);
    // The stencil effects need only the shape, so they use the mask material, still with the
    // batch's texture.
    const Program* program =
        Use(batch.Does == DrawList::Effect::Paint ? own : _mask, texture ? &texture->Upload() : nullptr, {});
    if (!program)
        return;

    // A camera's texture already holds premultiplied colour, so its alpha must not be applied
    // twice.
    SetBlend(own.Blend() == BlendMode::Additive ? BlendMode::Additive : BlendMode::Alpha,
             texture && texture->Format() == TextureFormat::Target);
    SetStencil(batch.Does, batch.Level);
    Switch(GL_SCISSOR_TEST, batch.Clip.has_value());
    if (batch.Clip) {
        // Both corners are rounded, not the size, so neighbouring clips meet without a gap: 10.4
        // to 20.6 becomes 10 to 21, and one that begins at 20.6 begins at 21.
        const glm::ivec2 min = glm::round(batch.Clip->Min);
        const glm::ivec2 size = glm::ivec2(glm::round(batch.Clip->Max())) - min;
        glScissor(destination.Origin.x + min.x, destination.Origin.y + min.y, size.x, size.y);
    }
    program->SetModel(Matrix4(1));
    _flatShapes.Draw(batch.FirstIndex, batch.IndexCount);
}

// Returns null when there is no program to draw with; the callers then skip the draw. The program
// is made current before its properties are set, because uniforms go to the current program.
const Program* Painter::Use(const Material& material, Image* image, ShaderVariant variant, Color tint) {
    variant.IsTextured = image != nullptr;
    Shader* shader = material.GetShader();
    const Program* program = shader ? shader->Compile(variant) : nullptr;
    if (program) {
        program->Use();
        program->SetProperties(material, tint);
        (image ? *image : _white).Bind(material.IsTextureRepeated());
    }
    return program;
}

Picture Photograph(DrawQueue& queue, const Lighting& lighting, glm::ivec2 size) {
    // This kind has the depth that meshes need, and a single-sampled image that `Read` can fetch
    // directly.
    const FrameBuffer film(size, FrameBuffer::Kind::Scene);
    Painter::Get().Clear(Destination::Whole(film), Color::Clear);
    Painter::Get().Paint(Destination::Whole(film), queue, lighting);
    return film.Read();
}

} // namespace engine::gl
