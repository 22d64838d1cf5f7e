/*
 * Keeps the player's settings in the record and passes the vibration switch on to the device.
 */
#include "game/data/managers/player_data_manager.h"

#include "platform/haptics.h"
#include "platform/services.h"

namespace game {

PlayerDataManager::PlayerDataManager(game::SaveData& saveData, const game::StaticData& staticData)
    : BaseDataManager(saveData, staticData) {
    // Writes back the value it has just read; what matters is that the haptics receive it.
    SetVibration(IsVibration());
}

void PlayerDataManager::SetVibration(bool isOn) {
    platform::Current().Haptics->SetEnabled(isOn);
    // Unlike the setters below, this does not call `DataChanged`, so a caller that wants it stored
    // follows with `Save`.
    SaveData.Vibration = isOn;
}

void PlayerDataManager::SetLanguage(platform::SystemLanguage language) {
    SaveData.Language = language;
    DataChanged();
}

void PlayerDataManager::SetQualityId(game::QualityId quality) {
    SaveData.QualityId = quality;
    DataChanged();
}

void PlayerDataManager::SetReviewDone() {
    SaveData.IsReviewDone = true;
    DataChanged();
}

} // namespace game
