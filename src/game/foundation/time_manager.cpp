#include "game/foundation/time_manager.h"

#include "game/data/data_manager.h"

namespace game {

void TimeManager::SetTimeScale(float timeScale, float duration, Ease ease, Action<> onComplete) {
    Tweens::Kill(ID);
    Tweens::To(Forever(), &Time::Scale, &Time::SetScale, timeScale, duration)
        .SetEase(ease)
        .SetId(ID)
        .SetUnscaled()
        .OnComplete(std::move(onComplete));
}

void TimeManager::StopTime(float duration, Action<> onComplete) {
    SetTimeScale(0, duration, Ease::OutQuad, std::move(onComplete));
}

void TimeManager::StartTime(float duration, Action<> onComplete) {
    SetTimeScale(Data().InLevelManager().DefaultGameSpeed, duration, Ease::InQuad, std::move(onComplete));
}

void TimeManager::DelayedCall(float delay, Action<> call, bool isUnscaled) {
    Tweens::Delayed(delay, std::move(call)).SetUnscaled(isUnscaled);
}

} // namespace game
