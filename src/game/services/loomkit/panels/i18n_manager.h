#pragma once

#include "engine/ui/label.h"
#include "game/services/loomkit/base_manager.h"

// The language of the kit's own panels, which is apart from the game's. A text's key is its English wording.
namespace engine {
class Sprite;
}

namespace game::Loomkit {

class I18nElement;

/// The kit's texts and flags, by language code. The files in I18n/ decide which languages there are, and those in
/// I18nBase/ fill in what they lack.
class I18nResourcesManager final : public Component {
public:
    using Strings = OrderedMap<std::string, std::string>;

    /// Null for a language without texts.
    const Strings* GetStrings(const std::string& code) const { return i18ns.Find(code); }
    /// The key itself where there is no translation. `context` is who asks, for the log.
    std::string GetString(const std::string& key, const std::string& code, Ref<Component> context = nullptr) const;
    static Asset<Sprite> GetSprite(const std::string& code);

    OrderedMap<std::string, Strings> i18ns;

private:
    void OnWake() override;
};

/// Chooses the kit's language, at first by the device's, and keeps the kit's labels in it.
class I18nManager final : public BaseManager {
public:
    void Bind(Fields& fields) override;

    std::string GetString(const std::string& key, Ref<Component> context = nullptr) const;
    /// The stored language if there are texts for it, else English.
    std::string GetLanguage() const;
    void SetLanguage(std::string_view code);
    void NextLanguages();
    /// The flag.
    Asset<Sprite> GetCurrentStrite() const { return I18nResourcesManager::GetSprite(GetLanguage()); }

    void AddElement(Ref<I18nElement> element) { _elements.push_back(element); }
    void DelElement(Ref<I18nElement> element) { RemoveFirst(_elements, element); }

    Ref<I18nResourcesManager> i18NResourcesManager;
    Event<> onChange;

private:
    void OnWake() override;

    std::vector<Ref<I18nElement>> _elements;
};

/// Keeps the label of its object in the kit's language.
class I18nElement final : public BaseManager {
public:
    void Bind(Fields& fields) override;

    void UpdateText();

private:
    void OnWake() override;
    void OnEnable() override { UpdateText(); }
    void OnDestroyNotQuitting() override;

    std::string _key;
    Ref<Label> _text;
};

} // namespace game::Loomkit
