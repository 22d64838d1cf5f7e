#pragma once

#include "game/data/managers/base_data_manager.h"

namespace game {

/// The player's own settings.
class PlayerDataManager final : public BaseDataManager {
public:
    /// Applies the stored vibration setting.
    PlayerDataManager(game::SaveData& saveData, const game::StaticData& staticData);

    float SoundVolume() const { return SaveData.SoundVolume; }
    float MusicVolume() const { return SaveData.MusicVolume; }
    bool IsVibration() const { return SaveData.Vibration; }
    /// These three reach storage only with the next save.
    void SetSoundVolume(float volume) { SaveData.SoundVolume = volume; }
    void SetMusicVolume(float volume) { SaveData.MusicVolume = volume; }
    void SetVibration(bool isOn);

    platform::SystemLanguage Language() const { return SaveData.Language; }
    void SetLanguage(platform::SystemLanguage language);
    game::QualityId QualityId() const { return SaveData.QualityId; }
    void SetQualityId(game::QualityId quality);
    bool IsReviewDone() const { return SaveData.IsReviewDone; }
    void SetReviewDone();

    void Save() { DataChanged(); }
};

} // namespace game
