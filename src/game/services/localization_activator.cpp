/*
 * Settles the language in one routine: it waits for the player's data if told to, takes the stored
 * language or else the device's, and sets up LocalizationManager with what Offered makes of it.
 */
#include "game/services/localization_activator.h"

#include "game/data/data_manager.h"
#include "game/foundation/components/initialization_waiter.h"
#include "platform/device.h"
#include "platform/services.h"

namespace game {

REGISTER_CLASS(LocalizationActivator);

void LocalizationActivator::Bind(Fields& fields) {
    FIELDS(fields, _enabledLanguages, _defaultLanguage, _fontsToChange, _waitsForData);
}

Routine LocalizationActivator::Init() {
    if (_waitsForData)
        co_await DataReady();
    SystemLanguage language = _waitsForData ? Data().PlayerDataManager().Language() : SaveData::Current().Language;
    // A stored number that matches no language is treated like Unknown, so it too gives way to the
    // device's language.
    if (language == SystemLanguage::Unknown || !Contains(EnumValues<SystemLanguage>(), language))
        language = platform::Current().Device->Info().Language;
    Log::Info("Application.systemLanguage = {0}", language);

    LocalizationManager::Read();
    LocalizationManager::SetFontsToChange(_fontsToChange);
    LocalizationManager::SetEnabledLanguages(_enabledLanguages);
    LocalizationManager::SetLanguage(Offered(language));
}

SystemLanguage LocalizationActivator::Offered(SystemLanguage wanted) const {
    // Both scripts become Chinese before the lookup, so _enabledLanguages has to list Chinese
    // itself for either to be offered.
    if (wanted == SystemLanguage::ChineseSimplified || wanted == SystemLanguage::ChineseTraditional)
        wanted = SystemLanguage::Chinese;
    return Contains(_enabledLanguages, wanted) ? wanted : _defaultLanguage;
}

} // namespace game
