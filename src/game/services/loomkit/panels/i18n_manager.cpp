/*
 * Loads the text tables of each language, looks up translations in them, and keeps the labels on
 * screen in the chosen language. I18nResourcesManager holds the tables by language code,
 * I18nManager picks the code from the saved data, and each I18nElement registers with it to have
 * its label rewritten. A lookup falls back to the key itself, so a missing text shows up as its
 * key. NextLanguages saves the new code, updates the registered elements and then tells the other
 * listeners.
 */
#include "game/services/loomkit/panels/i18n_manager.h"

#include "engine/render/sprite.h"
#include "game/services/loomkit/a_resources_manager.h"
#include "game/services/loomkit/vx_data_manager.h"
#include "game/services/loomkit/vx_manager.h"
#include "platform/device.h"
#include "platform/services.h"

namespace game::Loomkit {
namespace {

constexpr auto DefaultLanguage = "EN";

// Maps the device language to the code under which its texts are stored. Some languages borrow a
// related or widely understood one: Basque and Catalan get "ES", Belarusian and Ukrainian "RU". A
// language that is not listed, English among them, gets the default. Hebrew and Indonesian use the
// older codes "IW" and "IN", so their tables have to carry those names.
std::string_view CodeOf(platform::SystemLanguage language) {
    using enum platform::SystemLanguage;
    static const OrderedMap<platform::SystemLanguage, std::string_view> codes{{Afrikaans, "AF"},
                                                                              {Arabic, "AR"},
                                                                              {Basque, "ES"},
                                                                              {Belarusian, "RU"},
                                                                              {Bulgarian, "BG"},
                                                                              {Catalan, "ES"},
                                                                              {Chinese, "ZH"},
                                                                              {ChineseSimplified, "ZH"},
                                                                              {ChineseTraditional, "ZH"},
                                                                              {Czech, "CS"},
                                                                              {Danish, "DA"},
                                                                              {Dutch, "NL"},
                                                                              {Estonian, "ET"},
                                                                              {Faroese, "FO"},
                                                                              {Finnish, "FI"},
                                                                              {French, "FR"},
                                                                              {German, "DE"},
                                                                              {Greek, "EL"},
                                                                              {Hebrew, "IW"},
                                                                              {Hungarian, "HU"},
                                                                              {Icelandic, "IS"},
                                                                              {Indonesian, "IN"},
                                                                              {Italian, "IT"},
                                                                              {Japanese, "JA"},
                                                                              {Korean, "KO"},
                                                                              {Latvian, "LV"},
                                                                              {Lithuanian, "LT"},
                                                                              {Norwegian, "NO"},
                                                                              {Polish, "PL"},
                                                                              {Portuguese, "PT"},
                                                                              {Romanian, "RO"},
                                                                              {Russian, "RU"},
                                                                              {SerboCroatian, "SH"},
                                                                              {Slovak, "SK"},
                                                                              {Slovenian, "SL"},
                                                                              {Spanish, "ES"},
                                                                              {Swedish, "SV"},
                                                                              {Thai, "TH"},
                                                                              {Turkish, "TR"},
                                                                              {Ukrainian, "RU"},
                                                                              {Vietnamese, "VI"}};
    return codes.ValueOr(language, DefaultLanguage);
}

} // namespace

REGISTER_CLASS(I18nResourcesManager);
REGISTER_CLASS(I18nManager);
REGISTER_CLASS(I18nElement);

void I18nResourcesManager::OnWake() {
    // The tables under "I18n" decide which languages exist; one found only under "I18nBase" is not
    // loaded.
    for (const auto& [code, resource] : AResourcesManager::LoadDictionary<TextResource>("I18n")) {
        Strings& strings = i18ns[code] = ReadAs<Strings>(ParseJson(resource->Text, resource.Path()));
        for (const auto& [key, text] : AResourcesManager::LoadJson<Strings>("I18nBase/" + code))
            if (!strings.Contains(key))
                strings[key] = text;
    }
}

std::string I18nResourcesManager::GetString(const std::string& key, const std::string& code,
                                            Ref<Component> context) const {
    const Strings* strings = GetStrings(code);
    // An unknown language gives back the key without logging anything.
    if (!strings)
        return key;
    // An empty table is passed over in silence, as otherwise each lookup in it would log an error.
    // Only a key missing from a table that has texts is reported, with the path of the asking
    // component if one was given.
    if (!strings->empty() && !strings->Contains(key))
        Log::Error("[VxManager.i18nManager] Couldn't find the {0} translation for \"{1}\"{2}",
                   Hub().dataManager->GetLanguage(), key, context ? " (in " + context->Object().Path() + ")" : "");
    return strings->ValueOr(key, key);
}

Asset<Sprite> I18nResourcesManager::GetSprite(const std::string& code) {
    return AResourcesManager::Load<Sprite>("sprites/I18n/" + code);
}

void I18nManager::Bind(Fields& fields) {
    FIELDS(fields, i18NResourcesManager);
}

void I18nManager::OnWake() {
    Hub().i18nManager = this;
    // The device language is taken only while none is saved, so a choice the player made earlier
    // outlasts a change of the device's setting.
    if (!Hub().dataManager->HasLanguage())
        SetLanguage(CodeOf(platform::Current().Device->Info().Language));
}

std::string I18nManager::GetString(const std::string& key, Ref<Component> context) const {
    const std::string text = i18NResourcesManager->GetString(key, Hub().dataManager->GetLanguage(), context);
    // A translation that exists but is empty also gives the key, so that no label ends up blank.
    return text.empty() ? key : text;
}

std::string I18nManager::GetLanguage() const {
    const std::string stored = Hub().dataManager->GetLanguage();
    // The saved code can name a language that has no table, since it may come straight from the
    // device. Callers then get the default.
    return i18NResourcesManager->i18ns.Contains(stored) ? stored : DefaultLanguage;
}

void I18nManager::SetLanguage(std::string_view code) {
    // Only saves the code. Labels are not redrawn and onChange is not raised; NextLanguages does
    // both.
    Hub().dataManager->SetLanguage(code);
}

void I18nManager::NextLanguages() {
    const std::vector<std::string> codes = i18NResourcesManager->i18ns.Keys();
    if (codes.empty())
        return;
    // With DE, EN and FR loaded and FR current, the position is 2 and `next` is 3, which is past
    // the end and wraps to DE. A current language that is not in the list is found at the end, so
    // `next` is 4 and the choice also falls on the first.
    const auto next = static_cast<size_t>(std::ranges::find(codes, GetLanguage()) - codes.begin()) + 1;
    SetLanguage(codes[next < codes.size() ? next : 0]);
    // The elements come before onChange, because listeners may work on the new text, as the
    // consent panel does when it fills in the product name.
    for (const Ref<I18nElement>& element : _elements)
        element->UpdateText();
    onChange.Raise();
}

void I18nElement::Bind(Fields& fields) {
    FIELDS(fields, _key);
}

void I18nElement::OnWake() {
    // Registered even without a label. UpdateText then does nothing, so the error below is the
    // only sign of it.
    Hub().i18nManager->AddElement(this);
    _text = GetComponent<Label>();
    if (!_text)
        Log::Error("Text component not found for translation");
}

void I18nElement::UpdateText() {
    if (_text)
        _text->SetText(Hub().i18nManager->GetString(_key, this));
}

void I18nElement::OnDestroyNotQuitting() {
    // Without this the manager would go on updating a destroyed element at the next language
    // change. The base class skips the call while the application quits, when the manager may
    // already be gone.
    Hub().i18nManager->DelElement(this);
}

} // namespace game::Loomkit
