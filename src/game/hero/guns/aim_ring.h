#pragma once

#include "game/foundation/prelude.h"

namespace engine {
class Mesh;
class MeshRenderer;
} // namespace engine

namespace game {

class Enemy;
class Shooter;

/// A flat ring of dashes that follows an object over the ground, and turns slowly by itself.
class AimRingBehavior final : public Component {
public:
    /// The angle is in radians.
    static Vector3 GetPoint(float distance, float angle, Vector3 centre);

    void Bind(Fields& fields) override;

    /// Empties the ring, and leaves its parent so as not to turn with it.
    void Init(Ref<SceneObject> follow);
    /// Builds the ring anew, with a radius of at least 1 m.
    void SetRadius(float newRadius);
    /// For the next ring built. A gap is `gapFactor` dashes long, and at least one segment.
    void SetGapLength(float gapFactor, float dashLength);
    void SetColor(Color color);
    void UpdatePosition();
    void Show();
    void Hide();
    void OnPlayerDestroyed() { Object().Destroy(); }

private:
    void OnWake() override;
    void GenerateMesh();
    int SegmentsIn(float arcLength) const;

    // Named as the scene data names them.
    float width = 0.1f;       ///< Metres.
    int detalisation = 120;   ///< Segments in the full circle.
    float stripeLength = 1;   ///< Metres of arc.
    float gapLength = 0;      ///< The same.
    float rotationSpeed = 10; ///< Degrees a second.
    Ref<MeshRenderer> _renderer;
    std::shared_ptr<Mesh> mesh;
    std::vector<Vector3> vertices;
    std::vector<int> triangles;
    Ref<SceneObject> followTransform;
    float radius = 1; ///< Metres.
};

/// Shows a hero's reach as a ring: its radius is the gun's range, its gaps grow with the spread, and its colour says
/// whether there is a target.
class AimRingManager final : public Component {
public:
    void Bind(Fields& fields) override;

private:
    void OnEnable() override;
    void OnStart() override;
    /// The hero moves in the physics step, and the ring must glide with it.
    void OnPhysicsStep() override { _ring->UpdatePosition(); }
    void OnDestroy() override;
    void OnTargetChanged(Ref<Enemy> target) { _ring->SetColor(target ? _targetNearColor : _defaultColor); }
    void UpdateView();

    Ref<Shooter> _shooter;
    Ref<AimRingBehavior> _ring;
    Color _defaultColor{0, 1, 0, 1};
    Color _targetNearColor{1, 0, 0, 1};
    float _range = 0; ///< As last drawn.
    float _miss = 0;
};

} // namespace game
