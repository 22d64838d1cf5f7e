#pragma once

#include "engine/render/lighting.h"
#include "engine/scene/component.h"

namespace engine {

/// Parallel light along its object's z axis. A picture takes the two brightest lights that are on a layer its camera
/// shows, and the brighter casts the shadows. With no light at all, a warm one shines from behind the camera.
class Light final : public SystemComponent {
public:
    void Bind(Fields& fields) override;

    Beam GetBeam() const;

private:
    void OnEnable() override;
    void OnDisable() override;

    Color _color{1, 0.9f, 0.7f};
    float _intensity = 1; ///< At 1, with the default atmosphere, a face turned up shows about its own colour.
};

/// A scene's ambient light and fog. The one enabled last counts; without any, `Atmosphere`'s defaults hold.
class Environment final : public SystemComponent {
public:
    static constexpr float DefaultShadowDistance = 45;

    static Ref<Environment> Current();

    void Bind(Fields& fields) override;

    const Atmosphere& Air() const { return _air; }
    float ShadowDistance() const { return _shadowDistance; }

private:
    void OnEnable() override;
    void OnDisable() override;

    Atmosphere _air;
    /// Metres from the camera to which real shadows reach; the shorter, the sharper they are. 0 for none.
    float _shadowDistance = DefaultShadowDistance;
};

/// While one is enabled, what is bright on the screen glows.
class Bloom final : public SystemComponent {
public:
    static Ref<Bloom> Current();

    void Bind(Fields& fields) override;

    float Threshold() const { return _threshold; }
    float Intensity() const { return _intensity; }

private:
    void OnEnable() override;
    void OnDisable() override;

    float _threshold = 0.85f; ///< What a colour's strongest channel must exceed.
    float _intensity = 0.4f;
};

/// The light in the picture of a camera that shows these layers.
Lighting GatherLighting(const Viewpoint& view, LayerMask layers);

} // namespace engine
