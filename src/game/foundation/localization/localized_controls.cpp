/*
 * Keeps labels and dropdowns in the current language and lets a button change it. The text
 * controls localize themselves once on start and then subscribe to the change event. A press of
 * the button sets the next language, which raises that event and so runs their `Localize` again.
 */
#include "game/foundation/localization/localized_controls.h"

#include "engine/ui/dropdown.h"
#include "engine/ui/label.h"
#include "game/data/data_manager.h"
#include "game/foundation/localization/localization_manager.h"

namespace game {

REGISTER_CLASS(LocalizedText);
REGISTER_CLASS(LocalizedDropdown);
REGISTER_CLASS(LanguageButton);

void LocalizedText::Bind(Fields& fields) {
    FIELDS(fields, LocalizationKey);
}

void LocalizedText::Localize() {
    Label& label = *GetComponent<Label>();
    if (!LocalizationKey.empty())
        label.SetText(LocalizationManager::Localize(LocalizationKey));
    if (const Asset<Font> font = LocalizationManager::CheckFont(label.GetFont()))
        label.SetFont(font);
}

void LocalizedText::OnStart() {
    Localize();
    LocalizationManager::LocalizationChanged().Add(this, &LocalizedText::Localize);
}

void LocalizedDropdown::Bind(Fields& fields) {
    FIELDS(fields, LocalizationKeys);
}

void LocalizedDropdown::Localize() {
    Dropdown& dropdown = *GetComponent<Dropdown>();
    std::vector<std::string> options = dropdown.Options();
    // Only ever grows the list, so options beyond the last key keep their text: with 3 options and
    // 2 keys, the third stays as it is.
    options.resize(std::max(options.size(), LocalizationKeys.size()));
    for (size_t i = 0; i < LocalizationKeys.size(); ++i)
        options[i] = LocalizationManager::Localize(LocalizationKeys[i]);
    dropdown.SetOptions(std::move(options));
}

void LocalizedDropdown::OnStart() {
    Localize();
    LocalizationManager::LocalizationChanged().Add(this, &LocalizedDropdown::Localize);
}

void LanguageButton::OnEnable() {
    Listen(GetComponent<Button>()->Clicked, &LanguageButton::ChooseNext);
}

void LanguageButton::ChooseNext() {
    const std::vector<SystemLanguage>& languages = LocalizationManager::Languages();
    if (languages.empty())
        return;
    // One past the current language, wrapping to the first. Of 3 languages, the last gives 3 and
    // so index 0; a current language that is not enabled gives 4 and also starts at 0.
    const auto after = std::ranges::find(languages, LocalizationManager::Language()) - languages.begin() + 1;
    const SystemLanguage next = languages[after < std::ssize(languages) ? after : 0];
    LocalizationManager::SetLanguage(next);
    Data().PlayerDataManager().SetLanguage(next);
}

} // namespace game
