#pragma once

#include "engine/render/renderer.h"

namespace engine {

class Mesh;

/// Draws a mesh at its object's pose. Without a material each part of the mesh is drawn with the one it came with; a
/// material, or the renderer's own copy of the first part's, covers all parts.
class MeshRenderer : public Renderer {
public:
    void Bind(Fields& fields) override;

    const Asset<Mesh>& GetMesh() const { return _mesh; }
    /// Takes a `std::shared_ptr<Mesh>` made in code as well. An empty one draws nothing.
    void SetMesh(Asset<Mesh> mesh);

    Bounds WorldBounds() const override;
    void Submit(DrawQueue& queue) const override;

private:
    virtual void OnMeshChanged() {}
    const Material& DefaultMaterial() const override;

    Asset<Mesh> _mesh;
};

/// Draws a mesh bent by its bones. They are the objects with the bones' names below the nearest ancestor that has them
/// all, so any mesh made for the same skeleton can be put on, whichever file it is in.
class SkinnedMeshRenderer final : public MeshRenderer {
public:
    /// Makes `into` a rigid copy of the present pose, in the space of this renderer's object.
    void BakePose(Mesh& into) const;

    /// Generous, and cheap: it follows one bone only.
    Bounds WorldBounds() const override;
    void Submit(DrawQueue& queue) const override;
    /// In its rest pose, before its bones have been looked for.
    void SubmitSample(DrawQueue& queue) const override;

private:
    void OnEnable() override;
    void OnMeshChanged() override;
    void FindBones() const;
    /// Valid until the next call on any renderer. Empty for a rigid mesh, and when a bone is missing.
    std::span<Matrix4> Skinning() const;

    mutable std::vector<Ref<SceneObject>> _bones;
    mutable bool _hasLookedForBones = false;
};

} // namespace engine
