/*
 * Keeps the enabled lights, environments and blooms in the order of enabling, and gathers from
 * them the light for one picture. For environments and blooms the last in the list counts, so
 * disabling it brings back the one enabled before. Lights compete by brightness instead.
 */
#include "engine/render/environment.h"

namespace engine {
namespace {

/// The enabled ones, the latest last.
struct State {
    // Plain pointers: each `OnEnable` adds one, and the matching `OnDisable` must remove it.
    std::vector<Light*> Lights;
    std::vector<Environment*> Environments;
    std::vector<Bloom*> Blooms;
};

Global<State> state;

float Brightness(const Beam& beam) {
    return beam.Tint.R + beam.Tint.G + beam.Tint.B;
}

} // namespace

REGISTER_CLASS(Light);
REGISTER_CLASS(Environment);
REGISTER_CLASS(Bloom);

void Light::Bind(Fields& fields) {
    FIELDS(fields, _color, _intensity);
}

Beam Light::GetBeam() const {
    // Intensity is a multiple of the red channel of `Lighting::Sunlight`, so 0.5 gives half of
    // that.
    return {Object().Forward(), _color * (_intensity * Lighting::Sunlight.R)};
}

void Light::OnEnable() {
    state->Lights.push_back(this);
}

void Light::OnDisable() {
    std::erase(state->Lights, this);
}

Ref<Environment> Environment::Current() {
    return state->Environments.empty() ? nullptr : state->Environments.back();
}

void Environment::Bind(Fields& fields) {
    // The names in the string stand in the order of the values after it; keep the two in step.
    fields.Add("_sky, _ground, _fill, _rim, _fog, _fogStart, _fogEnd", _air.Sky, _air.Ground, _air.Fill, _air.Rim,
               _air.Fog, _air.FogStart, _air.FogEnd);
    FIELDS(fields, _shadowDistance);
}

void Environment::OnEnable() {
    state->Environments.push_back(this);
}

void Environment::OnDisable() {
    std::erase(state->Environments, this);
}

Ref<Bloom> Bloom::Current() {
    return state->Blooms.empty() ? nullptr : state->Blooms.back();
}

void Bloom::Bind(Fields& fields) {
    FIELDS(fields, _threshold, _intensity);
}

void Bloom::OnEnable() {
    state->Blooms.push_back(this);
}

void Bloom::OnDisable() {
    std::erase(state->Blooms, this);
}

Lighting GatherLighting(const Viewpoint& view, LayerMask layers) {
    Lighting lighting;
    if (const Ref<Environment> environment = Environment::Current())
        lighting.Air = environment->Air();

    bool hasLight = false;
    for (const Light* light : state->Lights) {
        if (!layers.Contains(light->Object().GetLayer()))
            continue;
        // Even a light of intensity 0 counts, and so keeps the fallback away.
        hasLight = true;
        Beam beam = light->GetBeam();
        for (Beam& kept : lighting.Beams) {
            // Keeps the beams sorted, brightest first. The one pushed out goes on to compete for
            // the next place: with 5 and 3 kept, a 4 passes the 5 and replaces the 3, which drops
            // out. Among equals the light enabled earlier stays.
            if (Brightness(beam) > Brightness(kept))
                std::swap(beam, kept);
        }
    }
    if (!hasLight)
        lighting.Beams[0] = Lighting::KeyBehind(view);
    return lighting;
}

} // namespace engine
