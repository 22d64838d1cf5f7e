/*
 * Cycles a fixed stock of body copies between an idle queue and the scene. While switched on, the
 * generator shows the front copy at a set rate; that copy bakes the current pose, leaves its
 * parent and, when its time is up, hides and rejoins the queue.
 */
#include "game/hero/visuals/motion_trail_generator.h"

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"

namespace game {

REGISTER_CLASS(MotionTrailGenerator);

void MotionTrailGenerator::Bind(Fields& fields) {
    FIELDS(fields, _material, _rateOverTime, _lifeTime, _capacity);
    METHOD(fields, On);
    METHOD(fields, Off);
}

void MotionTrailGenerator::OnWake() {
    _skinedMeshRenderer = GetComponent<SkinnedMeshRenderer>();
    for (int i = 0; i < _capacity; ++i)
        SceneObject::Create("MotionTrailDummyMesh").AddComponent<DummyMesh>().Initialize(*this);
}

void MotionTrailGenerator::OnFrame() {
    if (!_on)
        return;
    if (_timer >= 0) {
        _timer -= Time::Delta();
    } else if (!_queue.empty()) {
        _tmp = _queue.front();
        _queue.pop_front();
        _tmp->Show();
        _timer = 1 / _rateOverTime;
    }
}

void MotionTrailGenerator::DummyMesh::Initialize(MotionTrailGenerator& generator) {
    Generator = generator;
    LifeTime = generator._lifeTime;
    _pose = std::make_shared<Mesh>();
    Renderer = Object().AddComponent<MeshRenderer>();
    Renderer->SetMesh(_pose);
    Renderer->SetMaterial(generator._material);
    // Also puts the new copy in the queue, so `Generator` must be set by now.
    Hide();
}

void MotionTrailGenerator::DummyMesh::Show() {
    Generator->_skinedMeshRenderer->BakePose(*_pose);
    // Lined up while still a child of the generator's object, then let go, so that it stays where
    // the body was.
    Object().SetLocalPose(Vector::Zero, Quaternion(), Vector::One);
    Object().SetParent(nullptr);
    _timer = LifeTime;
    Object().SetActive(true);
}

void MotionTrailGenerator::DummyMesh::OnFrame() {
    _timer -= Time::Delta();
    if (_timer >= 0)
        return;
    // A shown copy has no parent and can outlive the generator; then there is no queue to rejoin.
    if (Generator)
        Hide();
    else
        Object().Destroy();
}

void MotionTrailGenerator::DummyMesh::Hide() {
    Object().SetActive(false);
    Object().SetParent(Generator->Object());
    Generator->_queue.emplace_back(this);
}

} // namespace game
