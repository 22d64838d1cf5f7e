/*
 * Keeps the list of enabled renderers and tells listeners when one comes into or leaves the main
 * camera's view. `UpdateVisibility` takes the view that `IsVisible` tests against until the next
 * update. Each renderer remembers its place in the list, so leaving needs no search.
 */
#include "engine/render/renderer.h"

#include "engine/render/camera.h"
#include "engine/render/material.h"

namespace engine {
namespace {

struct State {
    std::vector<Renderer*> Enabled;
    // Empty without a main camera, and then nothing counts as visible.
    std::optional<Frustum> MainView;
    std::vector<Ref<Renderer>> Changed;
};

Global<State> state;

} // namespace

REGISTER_CLASS(VisibilityBox);

std::span<Renderer* const> Renderer::Enabled() {
    return state->Enabled;
}

void Renderer::UpdateVisibility() {
    const Ref<Camera> camera = Camera::Main();
    state->MainView = camera ? std::optional(Frustum(camera->View().ViewProjection)) : std::nullopt;

    // Listeners may switch renderers on and off, so the list is not walked while they run.
    state->Changed.clear();
    for (Renderer* renderer : state->Enabled) {
        if (renderer->_visibilityChanged && renderer->IsVisible() != renderer->_wasVisible)
            state->Changed.emplace_back(renderer);
    }
    for (const Ref<Renderer>& renderer : state->Changed) {
        // An earlier listener may have destroyed this renderer or switched it off, so both are
        // checked afresh.
        if (renderer)
            renderer->NoteVisibility(renderer->IsVisible());
    }
}

void Renderer::Bind(Fields& fields) {
    FIELDS(fields, _material, _tint, _castsShadows);
}

void Renderer::SetMaterial(Asset<Material> material) {
    _material = std::move(material);
    // Changes made through `OwnMaterial` go with it; the next call there makes a new copy.
    _ownMaterial = nullptr;
}

Material& Renderer::OwnMaterial() {
    if (!_ownMaterial)
        _ownMaterial = std::make_shared<Material>(MaterialInUse());
    return *_ownMaterial;
}

bool Renderer::IsVisible() const {
    return _placeInList && state->MainView && state->MainView->Touches(WorldBounds());
}

Event<bool>& Renderer::VisibilityChanged() {
    if (!_visibilityChanged)
        _visibilityChanged = std::make_unique<Event<bool>>();
    return *_visibilityChanged;
}

void Renderer::OnEnable() {
    _placeInList = state->Enabled.size();
    state->Enabled.push_back(this);
}

void Renderer::OnDisable() {
    std::vector<Renderer*>& enabled = state->Enabled;
    // The last renderer fills the gap: without B, A B C D becomes A D C. If this one is the last,
    // it is moved onto itself, so its place is cleared only afterwards.
    enabled[*_placeInList] = enabled.back();
    enabled.back()->_placeInList = _placeInList;
    enabled.pop_back();
    _placeInList.reset();
    // Comes last, as listeners may change the list.
    NoteVisibility(false);
}

const Material& Renderer::DefaultMaterial() const {
    return Material::Translucent();
}

void Renderer::NoteVisibility(bool isVisible) {
    if (std::exchange(_wasVisible, isVisible) != isVisible)
        Guarded("a visibility notice", [&] { _visibilityChanged->Raise(isVisible); });
}

void VisibilityBox::Bind(Fields& fields) {
    Renderer::Bind(fields);
    FIELDS(fields, _center, _size);
}

Bounds VisibilityBox::WorldBounds() const {
    // `_size` is the full side, so 4 reaches 2 each way from the centre.
    return Bounds::Around(_center, _size / 2.f).Transformed(Object().WorldMatrix());
}

} // namespace engine
