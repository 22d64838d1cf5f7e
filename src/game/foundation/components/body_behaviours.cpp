/*
 * Changes a body, a mesh or a renderer as the component is enabled or started.
 */
#include "game/foundation/components/body_behaviours.h"

#include "engine/physics/rigid_body.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "game/foundation/extensions.h"

namespace game {

REGISTER_CLASS(DisableRigidbody);
REGISTER_CLASS(SetRandomMesh);
REGISTER_CLASS(UpdateMeshRenderer);

void DisableRigidbody::Bind(Fields& fields) {
    FIELDS(fields, _rigidbody);
}

void DisableRigidbody::OnEnable() {
    _rigidbody->SetKinematic(false);
}

void DisableRigidbody::OnDisable() {
    // When a scene is torn down the body may be gone before this component, hence the test.
    if (_rigidbody)
        _rigidbody->SetKinematic(true);
}

void SetRandomMesh::Bind(Fields& fields) {
    FIELDS(fields, _meshFilter, _meshes);
}

void SetRandomMesh::OnEnable() {
    _meshFilter->SetMesh(ArrayExtensions::Random(_meshes));
}

Routine UpdateMeshRenderer::Blink() {
    co_await NextFrame();
    const Ref<MeshRenderer> renderer = GetComponent<MeshRenderer>();
    if (!renderer)
        co_return;
    renderer->SetEnabled(false);
    // Without this wait the renderer would go off and on again within the same frame, and no frame
    // would pass with it off.
    co_await NextFrame();
    renderer->SetEnabled(true);
}

} // namespace game
