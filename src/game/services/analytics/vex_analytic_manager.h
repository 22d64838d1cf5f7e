#pragma once

#include "game/foundation/prelude.h"

namespace game::Analytics {

/// The bridge to the kit's session report, which counts whether or not the analytics service is ready.
class VEXAnalyticManager {
public:
    void Init() {}
    void OnLevelStarted() const;
    void OnLevelEnded(bool isWin) const;
    void LogShowAdsEvent(int id, int count) const;
};

} // namespace game::Analytics
