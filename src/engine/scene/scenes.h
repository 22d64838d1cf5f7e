#pragma once

#include <memory>

namespace engine {

/// A scene on its way in.
struct SceneLoad {
    float Progress = 0; ///< From 0 to 1.
    bool IsDone = false;
};

/// The active scene, by its index in settings/engine.yaml. A change happens at the end of a frame: every object that
/// is not kept is destroyed, and then the new scene's objects wake. Of several changes asked for, the last holds.
class Scenes {
public:
    /// -1 before the first scene.
    static int ActiveIndex();
    static int Count();

    /// Changes at the end of this frame. Throws for an index without a scene.
    static void Load(int index);
    /// Spreads the reading over some frames, and then changes.
    static std::shared_ptr<const SceneLoad> LoadInBackground(int index);

private:
    friend class Engine;
    static void Advance();
};

} // namespace engine
