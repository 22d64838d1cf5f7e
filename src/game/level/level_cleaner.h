#pragma once

#include "game/foundation/components/singleton_behaviour.h"

namespace game {

/// The one way out of a level: call `Clean`, then load the next scene.
class LevelCleaner final : public SingletonBehaviour<LevelCleaner> {
public:
    /// Leaves the scene inert, at normal speed, with nothing alive and no run to resume. Twice does no harm.
    void Clean();
    /// Only marks the run as one that is not to be resumed.
    void UpdateLevelSave();
    /// From the first `Clean` on, the level is being left.
    bool IsCleaned() const { return _isCleaned; }

private:
    bool _isCleaned = false;
};

} // namespace game
