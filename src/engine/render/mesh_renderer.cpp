/*
 * Submits meshes to the draw queue, either rigidly by the object's matrix or bent by a skeleton
 * found in the scene. A skinned renderer searches for its bones once per mesh, by name, and keeps
 * references in the order of the mesh's bones. `Skinning` turns these into matrices from the
 * mesh's bind pose to the world, for drawing and baking alike. If a bone is missing, drawing falls
 * back to the rigid way.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/render/draw_queue.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace engine {
namespace {

/// How much further from its middle than in the bind pose any part of a posed mesh is taken to reach.
constexpr float PoseSlack = 1.25f;

// Shared by all skinned renderers: the span that `Skinning` returns holds good until the next
// call, which overwrites it.
Global<std::vector<Matrix4>> skinningScratch;

/// Level by level, so that a skeleton's bones win over like-named nodes of what it carries. Empty if one is missing.
std::vector<Ref<SceneObject>> FindBonesBelow(SceneObject& root, std::span<const Bone> bones) {
    std::vector<Ref<SceneObject>> found(bones.size());
    std::size_t missing = bones.size();
    std::vector<SceneObject*> pending{&root};
    // `pending` grows while it is walked, hence the index: an insertion may invalidate iterators.
    for (std::size_t next = 0; next < pending.size() && missing > 0; ++next) {
        SceneObject& object = *pending[next];
        const std::size_t bone = std::ranges::find(bones, object.Name(), &Bone::Name) - bones.begin();
        if (bone < bones.size() && !found[bone]) {
            found[bone] = object;
            --missing;
        }
        pending.insert(pending.end(), object.Children().begin(), object.Children().end());
    }
    if (missing > 0)
        found.clear();
    return found;
}

} // namespace

REGISTER_CLASS(MeshRenderer);
REGISTER_CLASS(SkinnedMeshRenderer);

void MeshRenderer::Bind(Fields& fields) {
    Renderer::Bind(fields);
    FIELDS(fields, _mesh);
}

void MeshRenderer::SetMesh(Asset<Mesh> mesh) {
    // Setting the same mesh again keeps the bones already found.
    if (mesh == _mesh)
        return;
    _mesh = std::move(mesh);
    OnMeshChanged();
}

Bounds MeshRenderer::WorldBounds() const {
    const Mesh* mesh = _mesh.Get();
    return mesh ? mesh->LocalBounds().Transformed(Object().WorldMatrix()) : Bounds();
}

void MeshRenderer::Submit(DrawQueue& queue) const {
    queue.AddMesh(*_mesh, Object().WorldMatrix(), ChosenMaterial(), Tint());
}

const Material& MeshRenderer::DefaultMaterial() const {
    const Mesh* mesh = _mesh.Get();
    const Material* first = mesh && !mesh->Parts().empty() ? mesh->Parts().front().Surface.get() : nullptr;
    return first ? *first : Material::Standard();
}

void SkinnedMeshRenderer::BakePose(Mesh& into) const {
    const std::span<Matrix4> skinning = Skinning();
    const Mesh* mesh = GetMesh().Get();
    // The sizes differ when the skeleton is incomplete. A mesh without bones passes, with 0 on
    // both sides, and is copied unchanged.
    if (!mesh || skinning.size() != mesh->Bones().size()) {
        into.Clear();
        return;
    }
    // Skinning leads to world space, but the baked mesh is to be drawn with this object's matrix,
    // so that matrix is taken out first. For a skeleton in its bind pose under an object moved by
    // (5, 0, 0), the two cancel out to identity.
    const Matrix4 toLocal = glm::inverse(Object().WorldMatrix());
    for (Matrix4& matrix : skinning)
        matrix = toLocal * matrix;
    into.SetPosed(*mesh, skinning);
}

Bounds SkinnedMeshRenderer::WorldBounds() const {
    FindBones();
    if (_bones.empty() || !_bones[GetMesh()->CentralBone()])
        return MeshRenderer::WorldBounds();

    const Mesh& mesh = *GetMesh();
    const std::size_t bone = mesh.CentralBone();
    const Matrix4 matrix = _bones[bone]->WorldMatrix() * mesh.Bones()[bone].InverseBind;
    // The length of the extents covers any rotation about the middle. Extents of (3, 4, 0), turned
    // but not scaled, have length 5 and give a reach of 6.25 along every axis.
    const float reach = Length(glm::mat3(matrix) * mesh.LocalBounds().Extents()) * PoseSlack;
    return Bounds::Around(matrix * Vector4(mesh.LocalBounds().Center(), 1), Vector3(reach));
}

void SkinnedMeshRenderer::Submit(DrawQueue& queue) const {
    if (const std::span<Matrix4> skinning = Skinning(); !skinning.empty())
        queue.AddSkinnedMesh(*GetMesh(), skinning, ChosenMaterial(), Tint());
    else
        MeshRenderer::Submit(queue);
}

void SkinnedMeshRenderer::SubmitSample(DrawQueue& queue) const {
    const Mesh* mesh = GetMesh().Get();
    if (!mesh)
        return;
    if (_hasLookedForBones || mesh->Bones().empty()) {
        Submit(queue);
        return;
    }
    // With the object's matrix for every bone, the weights blend back to that same matrix, so the
    // mesh appears in its bind pose. This neither starts the search for bones nor uses it up.
    const std::vector<Matrix4> rest(mesh->Bones().size(), Object().WorldMatrix());
    queue.AddSkinnedMesh(*mesh, rest, ChosenMaterial(), Tint());
}

void SkinnedMeshRenderer::OnEnable() {
    MeshRenderer::OnEnable();
    // Now, rather than at the first draw, by when a bone may have been knocked off.
    FindBones();
}

void SkinnedMeshRenderer::OnMeshChanged() {
    // The references are matched to the old mesh's bones by index, so they mean nothing for a new
    // one.
    _bones.clear();
    _hasLookedForBones = false;
    if (IsRunning())
        FindBones();
}

void SkinnedMeshRenderer::FindBones() const {
    // Marked before searching, so that a failure is logged once and not retried until the mesh
    // changes.
    if (std::exchange(_hasLookedForBones, true))
        return;
    const Mesh* mesh = GetMesh().Get();
    if (!mesh || mesh->Bones().empty())
        return;
    // Climbs from the object itself towards the root and stops at the nearest ancestor that has
    // all the bones below it.
    for (Ref<SceneObject> root = Object(); root && _bones.empty(); root = root->Parent())
        _bones = FindBonesBelow(*root, mesh->Bones());
    if (_bones.empty())
        Log::Error("{0}: there is no skeleton with all the bones of the mesh {1}", Object().Path(), mesh->Name());
}

std::span<Matrix4> SkinnedMeshRenderer::Skinning() const {
    FindBones();
    std::vector<Matrix4>& skinning = *skinningScratch;
    skinning.clear();
    for (std::size_t i = 0; i < _bones.size(); ++i) {
        // A single lost bone gives up the whole pose, since the matrices must match the mesh's
        // bones one for one.
        if (!_bones[i])
            return {};
        skinning.push_back(_bones[i]->WorldMatrix() * GetMesh()->Bones()[i].InverseBind);
    }
    return skinning;
}

} // namespace engine
