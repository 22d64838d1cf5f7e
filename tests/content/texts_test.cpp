/*
 * Checks the game's text table and the kit's JSON files: languages must agree with each other,
 * fonts must have every character, and keys that are built or hinted at must exist. `Keys` gathers
 * the usable rows with their places, `TextIn` looks a key up in one language, and `Matches` pulls
 * out the marks that translations must share. The current language is shared state that `TextIn`
 * changes and does not put back.
 */
#include "engine/ui/text/font.h"
#include "engine/ui/text/typeface.h"
#include "game/data/settings/shop_content.h"
#include "game/foundation/localization/localization_manager.h"
#include "game/services/loomkit/panels/i18n_manager.h"
#include "support/game_test.h"

#include <regex>
#include <set>

// The content check of the text table: every language on offer is whole, and can be drawn.
namespace game {
namespace {

class Texts : public GameTest {
protected:
    Texts() {
        StartData();
        Drive("wait 0.1");
    }

    struct Row {
        std::string Key;
        std::string Place; ///< "file:line".
    };

    /// Of all files, whatever columns they have. A row that cannot be read as it stands is left out: the first check
    /// reports it, once.
    static std::vector<Row> Keys() {
        std::vector<Row> keys;
        for (const std::string& path : ContentFiles::List(LocalizationManager::Folder, ".csv")) {
            const std::string table = ReadFile(ContentFiles::Require(path, {".csv"}));
            int line = 0;
            for (const std::string_view row : Split(table, '\n')) {
                // Counted before any row is skipped, so that the reported line, which starts at 1,
                // matches the file.
                ++line;
                // The key is the text before the first comma, or the whole row if there is none,
                // since `substr` takes `npos` as "to the end". Headings and blank lines drop out
                // here unless the table knows them as keys.
                if (const std::string key(row.substr(0, row.find(',')));
                    LocalizationManager::HasKey(key) && !IsReported(key))
                    keys.push_back({key, fmt::format("{}.csv:{}", path, line)});
            }
        }
        return keys;
    }

    static bool IsReported(const std::string& key) {
        return std::ranges::count(LocalizationManager::TableProblems(), key, &LocalizationManager::TableProblem::Key) >
               0;
    }

    /// The first group of every match.
    static std::multiset<std::string> Matches(const std::string& text, const std::regex& pattern) {
        // A multiset ignores order but not number, as a translation may move its marks about: `{0}
        // of {1}` equals `{1}: {0}`, while `{0} {0}` differs from `{0}`. The pattern must have a
        // group, for only group 1 is kept.
        return {std::sregex_token_iterator(text.begin(), text.end(), pattern, 1), {}};
    }

    /// The kit's own files, which are by language code and apart from the game's table.
    static std::vector<std::string> KitFiles() {
        std::vector<std::string> files;
        for (const std::string_view folder : {"I18n", "I18nBase"})
            std::ranges::move(ContentFiles::List(folder, ".json"), std::back_inserter(files));
        return files;
    }

    static Loomkit::I18nResourcesManager::Strings KitTexts(const std::string& path) {
        return ReadAs<Loomkit::I18nResourcesManager::Strings>(
            ParseJson(ReadFile(ContentFiles::Require(path, {".json"})), path));
    }

    static std::string TextIn(SystemLanguage language, const std::string& key) {
        LocalizationManager::SetLanguage(language);
        return Localize(key);
    }

    template <class... Id>
    static void ExpectNames() {
        const auto expect = [](auto ids) {
            // Compared by name, so that enums without a `None` member can be passed too.
            for (const auto id : ids)
                EXPECT_TRUE(EnumName(id) == "None" || !LocalizedName(id).empty()) << EnumName(id);
        };
        (expect(EnumValues<Id>()), ...);
    }
};

TEST_F(Texts, EveryRowHasACellForEachLanguageAndAKeyOfItsOwn) {
    for (const auto& [place, key, what] : LocalizationManager::TableProblems())
        ADD_FAILURE() << place << ": " << what;
}

TEST_F(Texts, EveryLanguageHasEveryTextWithTheSamePlaceholdersAndTags) {
    // The opening of a placeholder and its closing brace are separate marks, which leaves the
    // format between them out of the comparison: `<b>{0:0.0}</b>` gives `<b>`, `{0`, `}` and
    // `</b>`.
    const std::regex marks(R"((\{\d+|\}|<[^>]*>))");
    // With a single language, English would only be compared with itself; likewise, an empty list
    // of keys would pass the loop below unchecked.
    ASSERT_GT(LocalizationManager::Languages().size(), 1u);
    const std::vector<Row> keys = Keys();
    ASSERT_FALSE(keys.empty());
    for (const auto& [key, place] : keys) {
        const auto english = Matches(TextIn(SystemLanguage::English, key), marks);
        for (const SystemLanguage language : LocalizationManager::Languages()) {
            const std::string text = TextIn(language, key);
            EXPECT_NE(text, "") << place << ": " << key << " has no text in " << EnumName(language);
            EXPECT_EQ(Matches(text, marks), english) << place << ": " << key << " in " << EnumName(language);
        }
    }
}

// A kit text's key is its English wording, so each folder's English file names every key that the others must have.
TEST_F(Texts, EveryKitLanguageHasEveryTextWithTheSameMarks) {
    const std::regex marks(R"((\[[A-Z]+\]|\{\d+\}|<[^>]*>))");
    const std::vector<std::string> files = KitFiles();
    // Two folders with nothing but an English file each make 2, so more than that means there is a
    // translation to compare.
    ASSERT_GT(files.size(), 2u);
    for (const std::string& path : files) {
        // Paths come without their extension: `I18n/DE` is cut after the slash and becomes
        // `I18n/EN`.
        const std::string englishPath = path.substr(0, path.rfind('/') + 1) + "EN";
        const auto english = KitTexts(englishPath);
        const auto texts = KitTexts(path);
        // Equal sizes, together with every English key being found below, leave no room for a key
        // that English lacks.
        EXPECT_EQ(texts.size(), english.size()) << path;
        for (const auto& [key, wording] : english) {
            const std::string* text = texts.Find(key);
            // Fatal, because the next line reads through the pointer, which is null for a missing
            // key.
            ASSERT_TRUE(text && !text->empty()) << path << " lacks \"" << key << '"';
            EXPECT_EQ(Matches(*text, marks), Matches(wording, marks)) << path << ": " << key;
        }
    }
}

TEST_F(Texts, EveryFontHasEveryCharacter) {
    std::string all;
    for (const auto& [key, place] : Keys())
        for (const SystemLanguage language : LocalizationManager::Languages())
            all += TextIn(language, key);
    for (const std::string& path : KitFiles())
        for (const auto& [key, text] : KitTexts(path))
            all += key + text;

    std::set<char32_t> characters;
    // `TakeCharacter` shortens `rest` from the front, which is why the loop has no step of its
    // own.
    for (std::string_view rest = all; !rest.empty();)
        characters.insert(TakeCharacter(rest));
    // A line break is not drawn, so no font needs a glyph for it.
    characters.erase('\n');
    for (const std::string& path : ContentFiles::List("fonts", ".yaml")) {
        const Asset<Font> font(path);
        for (const char32_t character : characters)
            EXPECT_TRUE(font->FaceFor(character).Has(character))
                << fmt::format("{} lacks U+{:04X}", path, static_cast<unsigned>(character));
    }
}

// Guns, gear, maps, skills and quests are asked for their texts by the tests of their own settings.
TEST_F(Texts, KeysBuiltFromIdsOrNamedByHintsAreInTheTable) {
    ExpectNames<HeroId, RarityId>();
    // Listed by hand, unlike the enums above, so a further quality has to be added here to be
    // checked.
    for (const QualityId quality : {QualityId::Low, QualityId::Medium, QualityId::High})
        EXPECT_NE(LocalizedName(quality), "");
    for (const ShopChestItem& chest : Asset<ShopContent>("settings/shop")->ChestPackItems())
        EXPECT_NE(LocalizedName(chest.Id), "");

    // Searches the raw text of the files: `_localizationText: shop.title` yields the key
    // `shop.title`.
    const std::regex hint(R"(_localizationText: ([\w.]+))");
    for (const std::string& path : ContentFiles::List("ui", ".yaml"))
        for (const std::string& key : Matches(ReadFile(ContentFiles::Require(path, {".yaml"})), hint))
            EXPECT_TRUE(LocalizationManager::HasKey(key)) << path << ": " << key;
}

} // namespace
} // namespace game
