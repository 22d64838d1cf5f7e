#pragma once

#include "game/foundation/prelude.h"

namespace game {

class InLevelProgress;
struct EventWaveEnded;

/// Lets a run survive the end of the program: it writes the resume record after every wave, and when its level opens
/// with a run in progress, takes that run up before the first wave starts. The quest chain resumes by itself.
class SaveProgressInLevelManager final : public Component {
    void OnEnable() override;
    void OnStart() override { StartRoutine(RestoreWhenSetUp()); }

    void OnWaveEnded(const EventWaveEnded&) { OnSaveEvent(); }
    void OnSaveEvent();
    Routine RestoreWhenSetUp();
    static void Init(InLevelProgress& saved);
};

} // namespace game
