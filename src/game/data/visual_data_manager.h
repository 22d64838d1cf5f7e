#pragma once

#include "game/data/settings/visual_static_data.h"
#include "game/foundation/components/singleton_behaviour.h"

namespace game {

/// Gives a scene the visual catalogue, and applies the player's graphics quality when the scene starts.
class VisualDataManager final : public SingletonBehaviour<VisualDataManager> {
public:
    void Bind(Fields& fields) override;

    const VisualStaticData& Data() const { return *_visualStaticData; }
    /// Applies it, and does not store it.
    static void SetQuality(QualityId quality);

private:
    void OnStart() override { StartRoutine(ApplyStoredQuality()); }
    Routine ApplyStoredQuality();

    Asset<VisualStaticData> _visualStaticData;
};

/// The catalogue. Throws in a scene without a `VisualDataManager`.
inline const VisualStaticData& Visuals() {
    return VisualDataManager::Instance()->Data();
}

} // namespace game
