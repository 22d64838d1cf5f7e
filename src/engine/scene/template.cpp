/*
 * Keeps a template's blueprint with one built copy for reading, and makes each new object by
 * building the blueprint again and releasing the result below its parent.
 */
#include "engine/scene/template.h"

#include "engine/scene/builder.h"

namespace engine {
namespace {

Layer LayerOf(Ref<SceneObject> parent) {
    return parent ? parent->GetLayer() : Layer();
}

} // namespace

// The blueprint is held by reference, so it must outlive the prototype.
Prototype::Prototype(const Blueprint& blueprint) : _blueprint(blueprint), _root(Builder::Build(blueprint)) {}

bool Prototype::Exists(const std::string& path) {
    return Blueprint::Exists(path);
}

std::shared_ptr<Prototype> Prototype::Load(const std::string& path) {
    return std::make_shared<Prototype>(Blueprint::Of(path));
}

SceneObject& Prototype::Instantiate(Ref<SceneObject> parent) const {
    return Builder::Release(Builder::Build(_blueprint, LayerOf(parent)), parent.Get());
}

SceneObject& Prototype::Instantiate(Vector3 position, Quaternion rotation, Ref<SceneObject> parent) const {
    std::unique_ptr<SceneObject> copy = Builder::Build(_blueprint, LayerOf(parent));
    // The pose is set before the release, so that hooks see it. The copy has no parent yet, so the
    // world pose is converted by hand.
    copy->SetLocalPosition(parent ? parent->WorldToLocal(position) : position);
    copy->SetLocalRotation(parent ? Inverse(parent->Rotation()) * rotation : rotation);
    return Builder::Release(std::move(copy), parent.Get());
}

} // namespace engine
