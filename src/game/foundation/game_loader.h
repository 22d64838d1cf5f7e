#pragma once

#include "game/foundation/prelude.h"

namespace engine {
class Slider;
}

namespace game {

class InLevelProgress;
class SaveData;
class StaticData;

/// Runs the first scene. It reads the player's records and repairs what older builds wrote, keeps the bar moving, and
/// goes on to the intro at a first launch, to the level of an unfinished run, or else to the menu.
class GameLoader final : public Component {
public:
    void Bind(Fields& fields) override;

private:
    void OnStart() override { StartRoutine(Load()); }
    Routine Load();
    Routine WaitForMediation();
    /// The index of the scene to go on to.
    int PrepareRecords(InLevelProgress& run);
    /// The same for an unfinished run; nothing if there is none that can be played.
    std::optional<int> SceneOfRun(InLevelProgress& run) const;
    int DayOn(MapId map) const;

    void DoIfNotFirstLunch();
    void OnFirstLunch();
    void SetDefaultGraphicsQuality();
    bool IsCheckDone(CheckId check) const;
    void SetCheckDone(CheckId check);

    Ref<Slider> slider;
    Asset<SaveData> _saveData;
    Asset<StaticData> _staticData;
    float _minLoadingTime = 2; ///< Seconds of game time for the first half of the bar.
};

} // namespace game
