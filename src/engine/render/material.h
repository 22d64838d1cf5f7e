#pragma once

#include "engine/content/asset.h"
#include "engine/core/color.h"

namespace engine {

class Shader;
class Texture;

/// The name of a material's property, which is a uniform of its shader: "_Health". Keep one, to save looking it up.
class PropertyId {
public:
    PropertyId(std::string_view name);
    PropertyId(const char* name) : PropertyId(std::string_view(name)) {}
    PropertyId(const std::string& name) : PropertyId(std::string_view(name)) {}

    /// "_Color".
    static PropertyId MainColor();

    bool operator==(const PropertyId&) const = default;

private:
    std::size_t _index;
};

enum class BlendMode {
    Opaque,
    Alpha,
    Additive ///< Adds its colour, as far as its alpha says.
};

/// A shader, the values of its properties, and how the result meets what is behind it. A copy is independent.
/// A property that was never set is 0, but for `_Color`, which is white.
class Material final : public Settings {
public:
    static constexpr std::string_view LitShader = "shaders/lit";
    static constexpr std::string_view UnlitShader = "shaders/unlit";

    /// Lit and white: for a mesh that brings no material.
    static const Material& Standard();
    /// Unlit, blended by alpha and seen from both sides: for sprites, lines and particles that name no material.
    static const Material& Translucent();

    explicit Material(std::string_view shader = LitShader, BlendMode blend = BlendMode::Opaque,
                      bool isDoubleSided = false);

    void Bind(Fields& fields) override;
    void OnLoaded() override;

    float GetFloat(PropertyId property) const { return GetVector(property).x; }
    void SetFloat(PropertyId property, float value) { SetVector(property, Vector4(value)); }
    Color GetColor(PropertyId property = PropertyId::MainColor()) const;
    void SetColor(PropertyId property, Color color) { SetVector(property, color.Rgba()); }
    void SetColor(Color color) { SetColor(PropertyId::MainColor(), color); }
    Vector4 GetVector(PropertyId property) const;
    void SetVector(PropertyId property, Vector4 value);

    /// `uTexture` in the shader. May be null.
    const Texture* MainTexture() const { return _texture.Get(); }
    void SetTexture(Asset<Texture> texture, bool isRepeated = false);
    bool IsTextureRepeated() const { return _isTextureRepeated; }

    /// Null if its file is missing.
    Shader* GetShader() const { return _shader.Get(); }
    BlendMode Blend() const { return _blend; }
    int Order() const { return _order; }
    bool IsDoubleSided() const { return _isDoubleSided; }
    bool IsAlwaysOnTop() const { return _isAlwaysOnTop; }

private:
    Asset<Shader> _shader;
    Asset<Texture> _texture;
    bool _isTextureRepeated = false;
    BlendMode _blend;
    int _order = 0; ///< Among blended things, and among opaque ones, a lower order is drawn first.
    bool _isDoubleSided;
    bool _isAlwaysOnTop = false; ///< Not hidden by what is nearer the camera.
    Node _properties;            ///< Numbers and colours by name, until they have been read into `_values`.
    OrderedMap<PropertyId, Vector4> _values;
};

} // namespace engine
