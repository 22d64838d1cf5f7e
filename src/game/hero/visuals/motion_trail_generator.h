#pragma once

#include "game/foundation/prelude.h"

#include <deque>

namespace engine {
class Material;
class Mesh;
class MeshRenderer;
class SkinnedMeshRenderer;
} // namespace engine

namespace game {

/// Leaves after-images of the skinned mesh on its object: frozen copies of its pose, from a fixed stock.
class MotionTrailGenerator final : public Component {
public:
    void Bind(Fields& fields) override;

    void On() { _on = true; }
    void Off() { _on = false; }

private:
    /// One after-image. It stays where the body was until its time is up.
    class DummyMesh final : public Component {
    public:
        void Initialize(MotionTrailGenerator& generator);
        void Show();

        Ref<MotionTrailGenerator> Generator;
        Ref<MeshRenderer> Renderer;
        float LifeTime = 0; ///< Seconds of game time.

    private:
        void OnFrame() override;
        void Hide();

        std::shared_ptr<Mesh> _pose; ///< The renderer's own mesh.
        float _timer = 0;
    };

    void OnWake() override;
    void OnStart() override { On(); }
    void OnFrame() override;

    Ref<SkinnedMeshRenderer> _skinedMeshRenderer;
    std::deque<Ref<DummyMesh>> _queue; ///< Idle, oldest first.
    Asset<Material> _material;
    float _rateOverTime = 0; ///< Copies a second.
    float _lifeTime = 0;     ///< Seconds of game time.
    int _capacity = 0;
    bool _on = false;
    float _timer = 0;
    Ref<DummyMesh> _tmp; ///< The copy being placed.
};

} // namespace game
