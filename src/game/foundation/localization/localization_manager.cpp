#include "game/foundation/localization/localization_manager.h"

#include "engine/ui/text/font.h"

#include <map>

namespace game {
namespace {

using Texts = std::map<std::string, std::string, std::less<>>;

struct State {
    std::map<std::string, Texts> Dictionary;            ///< By the language's name.
    SystemLanguage _language = SystemLanguage::English; ///< The current one.
    Event<> Changed;
    LocalizationManager::FontsToChange Fonts;
    std::vector<SystemLanguage> EnabledLanguages;
};

Global<State> state;

std::string ReplaceMarkers(std::string_view text) {
    return ReplaceAll(text, "[Newline]", "\n");
}

/// Takes the quotes off each quoted stretch, and hides its commas and line feeds from the splitting that follows.
std::string Unquote(const std::string& text) {
    std::string result = text;
    for (size_t open = text.find('"'); open != std::string::npos;) {
        const size_t close = text.find('"', open + 2);
        if (close == std::string::npos)
            break;
        const std::string inside = text.substr(open + 1, close - open - 1);
        result =
            ReplaceAll(result, '"' + inside + '"', ReplaceAll(ReplaceAll(inside, ",", "[comma]"), "\n", "[newline]"));
        open = text.find('"', close + 1);
    }
    return result;
}

std::string CellText(std::string_view cell) {
    return ReplaceAll(ReplaceAll(Trim(cell), "[comma]", ","), "[newline]", "\n");
}

void ReadTable(const std::string& path) {
    const std::string text = Unquote(ReplaceMarkers(ReadFile(ContentFiles::Require(path, {".csv"}))));
    std::vector<std::string_view> lines = Split(text, '\n');
    std::erase(lines, "");
    if (lines.empty())
        return;

    const std::vector<std::string_view> header = Split(lines.front(), ',');
    std::vector<Texts*> columns;
    for (const std::string_view language : std::span(header).subspan(1))
        columns.push_back(&state->Dictionary[std::string(Trim(language))]);

    for (const std::string_view line : std::span(lines).subspan(1)) {
        const std::vector<std::string_view> cells = Split(line, ',');
        const std::string key = CellText(cells.front());
        for (size_t i = 0; !key.empty() && i < columns.size(); ++i) {
            if (i + 1 >= cells.size())
                throw ContentError(fmt::format("{}.csv: the row of {} has too few cells", path, key));
            if (!columns[i]->emplace(key, CellText(cells[i + 1])).second)
                throw ContentError(fmt::format("{}.csv: {} is given twice", path, key));
        }
    }
}

const Texts& PresentTexts() {
    LocalizationManager::Read();
    const std::string language = EnumName(state->_language);
    const auto texts = state->Dictionary.find(language);
    return texts != state->Dictionary.end() ? texts->second
                                            : throw std::out_of_range("Language not found: " + language);
}

} // namespace

void LocalizationManager::AssetToChange::Bind(Fields& fields) {
    FIELDS(fields, FontToChange, NewFont);
}

void LocalizationManager::Read(std::string_view folder) {
    if (!state->Dictionary.empty())
        return;
    for (const std::string& path : ContentFiles::List(folder, ".csv"))
        ReadTable(path);
    // With nothing read, a label that heard of the change would come straight back here.
    if (!state->Dictionary.empty())
        AutoLanguage();
}

std::string LocalizationManager::Localize(std::string_view key) {
    const Texts& texts = PresentTexts();
    if (const auto text = texts.find(key); text != texts.end())
        return text->second;
    Log::Error("Translation not found: {0}", key);
    return "";
}

bool LocalizationManager::HasKey(std::string_view key) {
    return PresentTexts().contains(key);
}

SystemLanguage LocalizationManager::Language() {
    return state->_language;
}

void LocalizationManager::SetLanguage(SystemLanguage language) {
    state->_language = language;
    state->Changed.Raise();
}

Event<>& LocalizationManager::LocalizationChanged() {
    return state->Changed;
}

const std::vector<SystemLanguage>& LocalizationManager::Languages() {
    return state->EnabledLanguages;
}

void LocalizationManager::SetEnabledLanguages(std::vector<SystemLanguage> languages) {
    state->EnabledLanguages = std::move(languages);
}

void LocalizationManager::SetFontsToChange(FontsToChange fonts) {
    state->Fonts = std::move(fonts);
}

Asset<Font> LocalizationManager::CheckFont(const Asset<Font>& font) {
    for (const AssetToChange& change : state->Fonts.ValueOr(state->_language))
        if (change.FontToChange == font)
            return change.NewFont;
    return nullptr;
}

} // namespace game
