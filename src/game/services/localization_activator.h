#pragma once

#include "game/foundation/localization/localization_manager.h"

namespace game {

/// Chooses the language of all texts once the player record is there: the player's own choice, or else the device's
/// language, if the game offers it. It stores nothing, so a player who never chooses follows the device.
class LocalizationActivator final : public Component {
public:
    void Bind(Fields& fields) override;

private:
    void OnStart() override { StartRoutine(Init()); }
    Routine Init();
    SystemLanguage Offered(SystemLanguage wanted) const;

    std::vector<SystemLanguage> _enabledLanguages;
    SystemLanguage _defaultLanguage = SystemLanguage::English;
    LocalizationManager::FontsToChange _fontsToChange;
    bool _waitsForData = true; ///< False in the loader, which has no `DataManager` and reads the stored record.
};

} // namespace game
