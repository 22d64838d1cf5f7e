#pragma once

#include "game/foundation/prelude.h"
#include "platform/system_language.h"

namespace engine {
class Font;
}

namespace game {

using platform::SystemLanguage;

/// Every text that the player sees, by language and key. docs/game-data.md gives the format of the files.
class LocalizationManager {
public:
    static constexpr std::string_view Folder = "Localization";

    struct AssetToChange {
        void Bind(Fields& fields);

        Asset<Font> FontToChange;
        Asset<Font> NewFont;
    };
    using FontsToChange = OrderedMap<SystemLanguage, std::vector<AssetToChange>>;

    /// A row that cannot be read as it stands.
    struct TableProblem {
        std::string Place; ///< "file.csv:line".
        std::string Key;
        std::string What;
    };

    /// Reads every .csv file of the folder and turns to English, unless a table has been read already.
    /// A row that is too short, too long or repeats a key is warned of and keeps the texts that it can give.
    static void Read(std::string_view folder = Folder);
    /// Those of the tables read, in the order of the files.
    static const std::vector<TableProblem>& TableProblems();

    /// A missing key logs an error and gives the empty text. A language without a column throws.
    static std::string Localize(std::string_view key);
    /// With "{0}", "{1}" and so on filled in.
    template <class... Args>
    static std::string Localize(std::string_view key, const Args&... arguments) {
        return Format(Localize(key), arguments...);
    }
    static bool HasKey(std::string_view key);

    static SystemLanguage Language();
    /// Raises `LocalizationChanged`, even for the same language.
    static void SetLanguage(SystemLanguage language);
    static void AutoLanguage() { SetLanguage(SystemLanguage::English); }
    static Event<>& LocalizationChanged();

    /// The languages that the player may choose.
    static const std::vector<SystemLanguage>& Languages();
    static void SetEnabledLanguages(std::vector<SystemLanguage> languages);

    static void SetFontsToChange(FontsToChange fonts);
    /// The font that the present language uses in place of this one; empty if it has no other.
    static Asset<Font> CheckFont(const Asset<Font>& font);
};

template <class... Args>
std::string Localize(std::string_view key, const Args&... arguments) {
    return LocalizationManager::Localize(key, arguments...);
}

/// What the player knows an id as: the text of a key such as "GunId.Pistol".
template <ScopedEnum E>
std::string LocalizedName(E id) {
    return Localize(fmt::format("{}.{}", EnumTypeName<E>(), id));
}

} // namespace game
