#pragma once

#include "engine/content/fields.h"

namespace engine {

/// One of the layers that settings/engine.yaml names. Cameras and physics choose objects by it.
struct Layer {
    int Index = 0;

    /// Throws for a name that is not listed.
    static Layer Named(std::string_view name);
    bool operator==(const Layer&) const = default;
};

/// A set of layers. In content it is a name, a list of names, or "all".
struct LayerMask {
    uint32_t Bits = 0;

    static constexpr LayerMask All() { return {~0u}; }
    static LayerMask Of(Layer layer) { return {1u << layer.Index}; }
    static LayerMask Named(std::string_view name) { return Of(Layer::Named(name)); }

    bool Contains(Layer layer) const { return (Bits & Of(layer).Bits) != 0; }
    LayerMask operator|(LayerMask other) const { return {Bits | other.Bits}; }
    bool operator==(const LayerMask&) const = default;
};

template <>
struct Codec<Layer> {
    static void Read(Layer& layer, const Node& node, const Reading&);
};

template <>
struct Codec<LayerMask> {
    static void Read(LayerMask& mask, const Node& node, const Reading&);
};

} // namespace engine
