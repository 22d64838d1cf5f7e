#pragma once

#include "engine/ui/element.h"
#include "engine/ui/pointer.h"

namespace engine {

class Sprite;

/// Something to tap. With all its children it sinks while pressed and greys out while not interactable; both are only
/// drawn so, and leave the object's pose and colours to the game.
class Control : public Widget, public PressHandler, public ClickHandler {
public:
    void Bind(Fields& fields) override;

    /// While it is not, it swallows taps.
    bool IsInteractable() const { return _isInteractable; }
    void SetInteractable(bool isInteractable) { _isInteractable = isInteractable; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnClick(const PointerEvent& event) final;

    /// From 0 at rest to 1 when fully pressed.
    float Depth() const;
    bool IsGreyed() const { return _greys && !_isInteractable; }
    /// Shown in place of the sprite of its own image while it is not interactable. May be empty.
    const Asset<Sprite>& OffSprite() const { return _offSprite; }

private:
    virtual void OnTapped() = 0;

    bool _isInteractable = true;
    bool _sinks = true;
    bool _greys = true;
    Asset<Sprite> _offSprite;
    bool _isPressed = false;
    float _releaseTime = -1; ///< On the unscaled clock.
};

/// Raises `Clicked` when tapped: `Listen(_button->Clicked, &Menu::Close)`.
class Button : public Control {
public:
    void Bind(Fields& fields) override;

    BoundEvent<> Clicked;

private:
    void OnTapped() override { Clicked.Raise(); }
};

/// A switch or a tick box, which shows one of two objects.
class Toggle final : public Control {
public:
    void Bind(Fields& fields) override;

    bool IsOn() const { return _isOn; }
    /// Raises `Changed` if it differs.
    void SetOn(bool isOn);

    BoundEvent<bool> Changed;

private:
    void OnEnable() override { Show(); }
    void OnTapped() override { SetOn(!_isOn); }
    void Show();

    bool _isOn = false;
    Ref<SceneObject> _on;
    Ref<SceneObject> _off;
};

} // namespace engine
