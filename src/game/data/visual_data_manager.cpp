/*
 * Applies the stored graphics quality once the player's data is ready, unless the menu's level is
 * in force.
 */
#include "game/data/visual_data_manager.h"

#include "engine/render/graphics.h"
#include "game/data/data_manager.h"
#include "game/foundation/components/initialization_waiter.h"

namespace game {

REGISTER_CLASS(VisualDataManager);

void VisualDataManager::Bind(Fields& fields) {
    FIELDS(fields, _visualStaticData);
}

void VisualDataManager::SetQuality(QualityId quality) {
    // The values of `QualityId` must match the engine's level numbers.
    Graphics::SetQualityLevel(static_cast<int>(quality));
}

Routine VisualDataManager::ApplyStoredQuality() {
    co_await DataReady();
    if (Graphics::QualityLevel() != static_cast<int>(QualityId::Menu))
        SetQuality(game::Data().PlayerDataManager().QualityId());
}

} // namespace game
