#pragma once

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/render/picture.h"

#include <span>
#include <vector>

namespace engine {

class Material;
class Mesh;
class Texture;
struct MeshPart;

/// Where a picture is taken from, in world space.
struct Viewpoint {
    Vector3 Position{0};
    Vector3 Right{1, 0, 0};
    Vector3 Up{0, 1, 0};
    Vector3 Forward{0, 0, 1};
    Matrix4 ViewProjection{1};

    /// `fieldOfView` is vertical, in degrees; `aspect` is width over height.
    static Viewpoint Perspective(Vector3 position, Quaternion rotation, float fieldOfView, float aspect, float near,
                                 float far);
    static Viewpoint Orthographic(Vector3 position, Quaternion rotation, Vector2 halfSize, float near, float far);
};

/// A corner of a quad that is made anew for every frame.
struct QuadVertex {
    Vector3 Position; ///< World space.
    Vector2 Uv;
    PackedColor Tint{255};
    Vector4 Custom1{0}; ///< `aCustom1` in the shader.
    Vector4 Custom2{0};
};

/// What one camera is about to draw. Renderers add to it in `Renderer::Submit`; whatever they name must live until the
/// end of the frame.
class DrawQueue {
public:
    /// One part of a mesh, or a run of quads.
    struct Item {
        const Material* Surface = nullptr;
        const Texture* Image = nullptr;
        const Mesh* Shape = nullptr;
        const MeshPart* Part = nullptr;
        Matrix4 ToWorld{1};
        Color Tint;
        std::size_t First = 0; ///< The first bone matrix of a skinned mesh, or the first quad.
        std::size_t Count = 0; ///< How many of them.
        float Depth = 0;
    };

    const Viewpoint& View() const { return _view; }

    /// Without a `material` each part is drawn with its own. `tint` multiplies the material's `_Color`.
    void AddMesh(const Mesh& mesh, const Matrix4& toWorld, const Material* material = nullptr,
                 Color tint = Color::White);
    /// `skinning` has a matrix for each bone, from the mesh's space into the world.
    void AddSkinnedMesh(const Mesh& mesh, std::span<const Matrix4> skinning, const Material* material = nullptr,
                        Color tint = Color::White);
    /// Room for `count` quads, seen from both sides: four corners each, in order round it. Fill it before the next
    /// call. A `texture` takes the place of the material's own.
    std::span<QuadVertex> AddQuads(std::size_t count, const Material& material, const Texture* texture = nullptr);

    /// Empties the queue.
    void Begin(const Viewpoint& view);
    /// The point by which what is added next is sorted.
    void SetCenter(Vector3 center) { _depth = glm::dot(center - _view.Position, _view.Forward); }
    /// Opaque things first, with like shaders together; then the others by their material's order, from far to near.
    void Sort();

    std::span<const Item* const> SortedItems() const { return _sorted; }
    std::span<const QuadVertex> QuadVertices() const { return _quadVertices; }
    /// Transposed, as the shaders take them.
    std::span<const glm::mat3x4> BoneMatrices() const { return _boneMatrices; }

private:
    void AddParts(const Mesh& mesh, const Material* material, Item item);

    Viewpoint _view;
    float _depth = 0;
    std::vector<Item> _items;
    std::vector<const Item*> _sorted;
    std::vector<QuadVertex> _quadVertices;
    std::vector<glm::mat3x4> _boneMatrices;
};

} // namespace engine
