/*
 * Turns layer names from content into indices and bit masks, by their position in the settings'
 * list.
 */
#include "engine/scene/layers.h"

#include "engine/scene/engine_settings.h"

namespace engine {
namespace {

Layer Find(std::string_view name, const Node& mention) {
    const std::vector<std::string>& names = EngineSettings::Get().Layers;
    const auto found = std::ranges::find(names, name);
    if (found == names.end())
        mention.Fail(fmt::format("there is no layer '{}'", name));
    return {static_cast<int>(found - names.begin())};
}

} // namespace

Layer Layer::Named(std::string_view name) {
    return Find(name, Node());
}

void Codec<Layer>::Read(Layer& layer, const Node& node, const Reading&) {
    layer = Find(node.Text(), node);
}

void Codec<LayerMask>::Read(LayerMask& mask, const Node& node, const Reading&) {
    if (node.IsScalar()) {
        // A lone "all" is tested before the layer names; inside a list it is looked up as a layer.
        mask = node.Text() == "all" ? LayerMask::All() : LayerMask::Of(ReadAs<Layer>(node));
        return;
    }
    // Layers 0 and 2 give 1 | 4 = 5, and an empty list selects nothing.
    mask = {};
    for (const Node& name : node.Items())
        mask = mask | LayerMask::Of(ReadAs<Layer>(name));
}

} // namespace engine
