/*
 * Shows a text as one particle: the config packs the characters into its custom data, and the
 * particle is made as wide as the text is long. The SpawnParticle variants end in Emit, differing
 * in position and colour.
 */
#include "game/hero/effects/text_particle_helper.h"

#include "engine/particles/particle_system.h"
#include "game/hero/effects/text_particle_config.h"

namespace game {
namespace {

Global<OrderedMap<Template<TextParticleHelper>, Ref<TextParticleHelper>>> instances;

} // namespace

REGISTER_CLASS(TextParticleHelper);

// An entry whose reference has become empty is treated like a missing one and gets a new copy, so
// the returned reference is taken from the map afterwards.
Ref<TextParticleHelper> TextParticleHelper::GetInstance(const Template<TextParticleHelper>& original) {
    if (!instances->ValueOr(original))
        (*instances)[original] = original.Instantiate();
    return instances->At(original);
}

void TextParticleHelper::Bind(Fields& fields) {
    FIELDS(fields, config, textParticle);
    METHOD(fields, ShowDamage);
}

void TextParticleHelper::OnWake() {
    textParticle->SetMaterial(config->material);
}

void TextParticleHelper::SpawnParticle(std::string_view message, Vector3 position, float size) {
    Emit(message, position, std::nullopt, size);
}

void TextParticleHelper::SpawnParticle(std::string_view message, Vector3 position, Color customColor, float size) {
    Emit(message, position, customColor, size);
}

void TextParticleHelper::Emit(std::string_view message, Vector3 position, std::optional<Color> color, float size) {
    const PackedText text = config->Pack(message);
    // Three characters at size 0.2 give a particle 0.6 wide and 0.2 high, which keeps the glyph
    // cells square.
    textParticle->Emit({.Position = position,
                        .Size = Vector2(text.Length, 1) * size,
                        .Tint = color,
                        .Custom1 = text.Custom1,
                        .Custom2 = text.Custom2});
}

} // namespace game
