#pragma once

#include "game/foundation/prelude.h"

namespace game {

/// Keeps the label on its object in the present language. Without a key it only changes the font.
class LocalizedText final : public Component {
public:
    void Bind(Fields& fields) override;

    void Localize();

    std::string LocalizationKey;

private:
    void OnStart() override;
};

/// Keeps the options of the dropdown on its object in the present language.
class LocalizedDropdown final : public Component {
public:
    void Bind(Fields& fields) override;

    void Localize();

    std::vector<std::string> LocalizationKeys; ///< One for each option.

private:
    void OnStart() override;
};

/// Makes the button on its object step through the enabled languages.
class LanguageButton final : public Component {
    void OnEnable() override;
    void ChooseNext();
};

} // namespace game
