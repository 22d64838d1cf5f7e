/*
 * Stores a material's shader, blending and property values, the latter as four floats under an id
 * interned from the name. Loading goes in two steps: `Bind` reads the properties as a raw node,
 * then `OnLoaded` checks their names against the shader and moves them into `_values`, where the
 * getters look.
 */
#include "engine/render/material.h"

#include "engine/core/global.h"
#include "engine/render/shader.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

struct BuiltInMaterials {
    Material Standard;
    Material Translucent{Material::UnlitShader, BlendMode::Alpha, true};
};

Global<BuiltInMaterials> builtIn;

} // namespace

PropertyId::PropertyId(std::string_view name) {
    // Ids are kept in static constants, so the table outlasts any one engine.
    static std::vector<std::string> names;
    // For a new name the search ends at the table's size, which is the index the name gets when
    // appended; equal names thus share one id.
    _index = std::ranges::find(names, name) - names.begin();
    if (_index == names.size())
        names.emplace_back(name);
}

PropertyId PropertyId::MainColor() {
    static const PropertyId id("_Color");
    return id;
}

const Material& Material::Standard() {
    return builtIn->Standard;
}

const Material& Material::Translucent() {
    return builtIn->Translucent;
}

Material::Material(std::string_view shader, BlendMode blend, bool isDoubleSided)
    : _shader(shader), _blend(blend), _isDoubleSided(isDoubleSided) {}

void Material::Bind(Fields& fields) {
    FIELDS(fields, _shader, _texture, _isTextureRepeated, _blend, _order, _isDoubleSided, _isAlwaysOnTop, _properties);
}

void Material::OnLoaded() {
    for (const Node& property : _properties.Entries()) {
        if (!_shader->Mentions(property.Key()))
            property.Fail(fmt::format("{} has no property '{}'", _shader.Path(), property.Key()));
        // A list, or text that parses as a colour, becomes a colour; anything else must be a
        // number, which `SetFloat` copies into all four components.
        if (property.IsList() || Color::Parse(property.Text()))
            SetColor(property.Key(), ReadAs<Color>(property));
        else
            SetFloat(property.Key(), property.Number());
    }
    _properties = {};
}

Color Material::GetColor(PropertyId property) const {
    const Vector4 value = GetVector(property);
    return {value.r, value.g, value.b, value.a};
}

Vector4 Material::GetVector(PropertyId property) const {
    const Vector4* value = _values.Find(property);
    // A missing `_Color` reads as (1, 1, 1, 1), so an untouched material leaves the surface's own
    // colours unchanged when multiplied.
    return value ? *value : Vector4(property == PropertyId::MainColor() ? 1.f : 0.f);
}

void Material::SetVector(PropertyId property, Vector4 value) {
    _values[property] = value;
}

void Material::SetTexture(Asset<Texture> texture, bool isRepeated) {
    _texture = std::move(texture);
    _isTextureRepeated = isRepeated;
}

} // namespace engine
