/*
 * Records what one camera will draw as items, with their quad corners and bone matrices in side
 * arrays that the items index. `Begin` comes first and empties everything. `SetCenter` then gives
 * the depth that the following additions carry, and `Sort` comes last, because it points into the
 * item list.
 */
#include "engine/render/draw_queue.h"

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/shader.h"

#include <glm/ext/matrix_clip_space.hpp>

namespace engine {
namespace {

// The rotation's columns are the viewer's right, up and forward. Its transpose is its inverse, so
// the view matrix needs no general inversion.
Viewpoint Look(Vector3 position, Quaternion rotation, const Matrix4& projection) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    const Matrix4 view = glm::translate(Matrix4(glm::transpose(axes)), -position);
    return {position, axes[0], axes[1], axes[2], projection * view};
}

/// The item's address comes last, so that equal items keep the order in which they were added.
auto SortKey(const DrawQueue::Item* item) {
    // The tuple is compared from left to right. Opaque items are grouped by bones and shader, then
    // go from near to far, so that near ones hide far ones early. The others get 0 for bones and
    // shader, which leaves order and depth to decide; the depth is negated, so 10 sorts before 5.
    const Material& material = *item->Surface;
    const bool isOpaque = material.Blend() == BlendMode::Opaque;
    const Shader* shader = isOpaque ? material.GetShader() : nullptr;
    const int bones = isOpaque && item->Shape ? item->Shape->BonesPerVertex() : 0;
    return std::tuple(!isOpaque, material.Order(), -bones, shader ? shader->SortKey() : 0,
                      isOpaque ? item->Depth : -item->Depth, item);
}

} // namespace

Viewpoint Viewpoint::Perspective(Vector3 position, Quaternion rotation, float fieldOfView, float aspect, float near,
                                 float far) {
    // Left-handed with depth from -1 to 1, which is the range that `Frustum` takes its planes
    // from.
    return Look(position, rotation, glm::perspectiveLH_NO(glm::radians(fieldOfView), aspect, near, far));
}

Viewpoint Viewpoint::Orthographic(Vector3 position, Quaternion rotation, Vector2 halfSize, float near, float far) {
    return Look(position, rotation, glm::orthoLH_NO(-halfSize.x, halfSize.x, -halfSize.y, halfSize.y, near, far));
}

void DrawQueue::AddMesh(const Mesh& mesh, const Matrix4& toWorld, const Material* material, Color tint) {
    AddParts(mesh, material, {.ToWorld = toWorld, .Tint = tint});
}

void DrawQueue::AddSkinnedMesh(const Mesh& mesh, std::span<const Matrix4> skinning, const Material* material,
                               Color tint) {
    // `First` is read before the matrices are appended, so it is the index of this mesh's first
    // bone. `ToWorld` stays the identity, since the bone matrices already lead into the world.
    AddParts(mesh, material, {.Tint = tint, .First = _boneMatrices.size(), .Count = skinning.size()});
    for (const Matrix4& matrix : skinning)
        _boneMatrices.emplace_back(glm::transpose(matrix));
}

std::span<QuadVertex> DrawQueue::AddQuads(std::size_t count, const Material& material, const Texture* texture) {
    const std::size_t firstVertex = _quadVertices.size();
    // Counted in quads, not vertices: with 8 vertices held, the new run starts at quad 2.
    _items.push_back({.Surface = &material,
                      .Image = texture ? texture : material.MainTexture(),
                      .First = firstVertex / 4,
                      .Count = count,
                      .Depth = _depth});
    _quadVertices.resize(firstVertex + count * 4);
    // The span points into the vector, which may move its contents when the next call grows it.
    return std::span(_quadVertices).subspan(firstVertex);
}

void DrawQueue::Begin(const Viewpoint& view) {
    _view = view;
    _depth = 0;
    _items.clear();
    _sorted.clear();
    _quadVertices.clear();
    _boneMatrices.clear();
}

void DrawQueue::Sort() {
    _sorted.clear();
    // Pointers are taken only now, because `_items` may move while it grows.
    for (const Item& item : _items)
        _sorted.push_back(&item);
    std::ranges::sort(_sorted, {}, SortKey);
}

void DrawQueue::AddParts(const Mesh& mesh, const Material* material, Item item) {
    item.Shape = &mesh;
    item.Depth = _depth;
    for (const MeshPart& part : mesh.Parts()) {
        item.Part = &part;
        // The caller's material wins, then the part's own, then the standard one.
        item.Surface = material ? material : part.Surface ? part.Surface.get() : &Material::Standard();
        item.Image = item.Surface->MainTexture();
        _items.push_back(item);
    }
}

} // namespace engine
