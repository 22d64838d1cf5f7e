#pragma once

#include <string>
#include <vector>

namespace engine {

class Fields;

/// What the engine needs to know of a game, from settings/engine.yaml.
struct EngineSettings {
    std::vector<std::string> Scenes;            ///< Content paths, by scene index.
    std::vector<std::string> Layers{"Default"}; ///< At most 32. New objects are on the first.

    static const EngineSettings& Get();
    void Bind(Fields& fields);
    void OnLoaded() const;
};

} // namespace engine
