#pragma once

#include "game/foundation/prelude.h"

namespace engine {
class Mesh;
class MeshRenderer;
class RigidBody;
} // namespace engine

namespace game {

/// Lets physics move a body only while this component is enabled.
class DisableRigidbody final : public Component {
public:
    void Bind(Fields& fields) override;

private:
    void OnEnable() override;
    void OnDisable() override;

    Ref<RigidBody> _rigidbody;
};

/// Shows any one of several meshes at each activation.
class SetRandomMesh final : public Component {
public:
    void Bind(Fields& fields) override;

private:
    void OnEnable() override;

    Ref<MeshRenderer> _meshFilter;
    std::vector<Asset<Mesh>> _meshes;
};

/// Switches its object's renderer off for one frame after the start, so that it gives its visibility notices afresh.
class UpdateMeshRenderer final : public Component {
    void OnStart() override { StartRoutine(Blink()); }
    Routine Blink();
};

} // namespace game
