#pragma once

#include "engine/render/draw_queue.h"
#include "engine/scene/component.h"

namespace engine {

/// Looks along its object's z axis, and draws what it sees to the screen or into a texture.
class Camera final : public SystemComponent {
public:
    /// The camera of the game's view: the last enabled one that is marked as main and has no target. May be empty.
    static Ref<Camera> Main();
    /// Every enabled one, in the order of drawing: those with a target first, then by `_order`.
    static std::vector<Ref<Camera>> InDrawingOrder();

    void Bind(Fields& fields) override;

    /// Pixels from the bottom left of the screen or target in x and y; in z, metres in front of the camera.
    Vector3 WorldToScreen(Vector3 point) const;
    Viewpoint View() const;

    const Asset<Texture>& Target() const { return _target; }
    /// A texture of the format `Target`, or none for the screen.
    void SetTarget(Asset<Texture> target) { _target = std::move(target); }

    bool IsOrthographic() const { return _orthographicHeight > 0; }
    LayerMask Layers() const;
    const std::optional<Color>& Background() const { return _background; }

private:
    void OnEnable() override;
    void OnDisable() override;
    Vector2 PictureSize() const;

    bool _isMain = true;
    /// Degrees from top to bottom. On a screen narrower than 9:16 it widens, so that as much is seen across.
    float _fieldOfView = 45;
    float _orthographicHeight = 0; ///< Metres from top to bottom; above 0 the camera has no perspective.
    float _near = 0.3f;            ///< Metres.
    float _far = 200;
    LayerMask _layers = LayerMask::All();
    LayerMask _hiddenLayers;
    std::optional<Color> _background = Color{0.078f, 0.106f, 0.204f}; ///< None: it draws over the cameras before it.
    int _order = 0;
    Asset<Texture> _target;
};

} // namespace engine
