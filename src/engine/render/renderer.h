#pragma once

#include "engine/render/bounds.h"
#include "engine/scene/component.h"

#include <span>

namespace engine {

class DrawQueue;
class Material;

/// The base of the components that are drawn in the world: by every camera that shows their object's layer, for as long
/// as they are enabled. A derived class says where it is and adds what it draws to the camera's queue.
class Renderer : public SystemComponent {
public:
    /// Every enabled one, in no particular order.
    static std::span<Renderer* const> Enabled();
    /// Raises the visibility notices that are due. The engine calls it once a frame.
    static void UpdateVisibility();

    void Bind(Fields& fields) override;

    /// As authored or last set, and shared with others. Empty where the renderer falls back on a default.
    const Asset<Material>& SharedMaterial() const { return _material; }
    /// Also drops this renderer's own copy.
    void SetMaterial(Asset<Material> material);
    /// This renderer's own copy of its material, made at the first call: change properties on this one.
    Material& OwnMaterial();

    /// Multiplies the material's colour, at no cost.
    Color Tint() const { return _tint; }
    void SetTint(Color tint) { _tint = tint; }
    bool CastsShadows() const { return _castsShadows; }

    /// Whether it is enabled and in the main camera's view, as of that camera's last frame. Nothing need be drawn.
    bool IsVisible() const;
    /// Raised with `IsVisible` when that changes: late in the frame, or at once when the renderer is disabled.
    Event<bool>& VisibilityChanged();

    /// Empty when there is nothing to draw.
    virtual Bounds WorldBounds() const = 0;
    virtual void Submit(DrawQueue& queue) const = 0;
    /// Something drawn the way this renderer may draw, inactive or not, to meet its shaders before it is seen. Nothing
    /// about the renderer changes. By default it is what `Submit` adds, if there is anything to draw.
    virtual void SubmitSample(DrawQueue& queue) const {
        if (!WorldBounds().IsEmpty())
            Submit(queue);
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

    /// The own copy, or else the shared material, or else null.
    const Material* ChosenMaterial() const { return _ownMaterial ? _ownMaterial.get() : _material.Get(); }
    /// What is drawn with when none is chosen.
    virtual const Material& DefaultMaterial() const;
    const Material& MaterialInUse() const { return ChosenMaterial() ? *ChosenMaterial() : DefaultMaterial(); }

private:
    void NoteVisibility(bool isVisible);

    Asset<Material> _material;
    Color _tint;
    bool _castsShadows = true;
    std::shared_ptr<Material> _ownMaterial;
    std::optional<std::size_t> _placeInList;
    std::unique_ptr<Event<bool>> _visibilityChanged; ///< Made for the first listener; the others are never tested.
    bool _wasVisible = false;
};

/// Draws nothing: a box whose visibility notices tell whether a place is on screen.
class VisibilityBox final : public Renderer {
public:
    void Bind(Fields& fields) override;

    Bounds WorldBounds() const override;
    void Submit(DrawQueue&) const override {}

private:
    Vector3 _center;
    Vector3 _size{1};
};

} // namespace engine
