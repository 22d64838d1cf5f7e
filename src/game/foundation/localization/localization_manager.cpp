/*
 * Reads CSV tables into one map of texts per language and answers lookups in the current language.
 * A lookup goes through `PresentTexts`, which has the tables read if none are there yet; `Rows`
 * cuts each file into cells and `ReadTable` files them under the languages of the header.
 * Dictionary, language, fonts and problems sit in one shared state, so a change made by one caller
 * holds for the others. A change of language goes out through one event, on which listeners fetch
 * their texts anew.
 */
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
    std::vector<LocalizationManager::TableProblem> Problems;
};

Global<State> state;

/// One row of a table as it is written, with the line on which it starts.
struct Row {
    int Line = 0;
    std::vector<std::string> Cells;
};

constexpr std::string_view RowEnd = "[Newline]";

/// Splits a table into rows and cells. A quoted stretch keeps its commas and line breaks, and loses its quotes;
/// `[Newline]` ends the row outside quotes and breaks the line inside them. Cells come untrimmed.
std::vector<Row> Rows(std::string_view text, std::vector<LocalizationManager::TableProblem>& problems,
                      const std::string& file) {
    std::vector<Row> rows;
    Row row{.Line = 1, .Cells = {""}};
    int line = 1, quoteLine = 0;
    bool isQuoted = false;
    // A row of one blank cell is dropped, so empty lines add nothing, while a line of bare commas
    // has several cells and is kept. The row is then refilled with one empty cell, which
    // `Cells.back()` and `Cells.front()` rely on.
    const auto endRow = [&](int nextLine) {
        if (row.Cells.size() > 1 || !Trim(row.Cells.front()).empty())
            rows.push_back(std::move(row));
        row = {.Line = nextLine, .Cells = {""}};
    };
    for (size_t at = 0; at < text.size(); ++at) {
        const char letter = text[at];
        if (text.substr(at).starts_with(RowEnd)) {
            // The loop's own step takes the last character of the marker: of its 9 characters, 8
            // are skipped here.
            at += RowEnd.size() - 1;
            if (isQuoted)
                row.Cells.back() += '\n';
            else
                endRow(line);
        } else if (letter == '"') {
            isQuoted = !isQuoted;
            // Set by closing quotes too, but read only if the text ends inside quotes, when the
            // last quote met was the opening one.
            quoteLine = line;
        } else if (letter == '\n') {
            ++line;
            if (isQuoted)
                row.Cells.back() += '\n';
            else
                endRow(line);
        } else if (letter == ',' && !isQuoted) {
            row.Cells.emplace_back();
        } else {
            row.Cells.back() += letter;
        }
    }
    if (isQuoted)
        problems.push_back({fmt::format("{}:{}", file, quoteLine), std::string(Trim(row.Cells.front())),
                            "a quote that is not closed takes in the rest of the file"});
    // Ends a last row that has no line break after it. If the text did end with one, the blank row
    // left over is dropped.
    endRow(line);
    return rows;
}

// Trims before it replaces, so that a line break written as a marker at the edge of a cell
// survives. " Hi[comma] you " becomes "Hi, you".
std::string CellText(std::string_view cell) {
    return ReplaceAll(ReplaceAll(Trim(cell), "[comma]", ","), "[newline]", "\n");
}

/// A row that cannot be read as it stands is reported and keeps what it can, so that one slip costs one text.
void ReadTable(const std::string& path) {
    const std::string file = path + ".csv";
    const std::string text = ReadFile(ContentFiles::Require(path, {".csv"}));
    std::vector<LocalizationManager::TableProblem>& problems = state->Problems;
    // The list runs on across files, so this marks where the problems of this file begin and the
    // warnings at the end repeat none from earlier ones.
    const size_t reported = problems.size();
    const std::vector<Row> rows = Rows(text, problems, file);
    if (rows.empty())
        return;

    const std::vector<std::string>& header = rows.front().Cells;
    std::vector<Texts*> columns;
    // The first header cell stands over the keys and is skipped. Several files may add to the same
    // language, and the pointers hold because a `std::map` does not move its values when others
    // are inserted.
    for (const std::string& language : std::span(header).subspan(1))
        columns.push_back(&state->Dictionary[std::string(Trim(language))]);

    for (const Row& row : std::span(rows).subspan(1)) {
        const std::string key = CellText(row.Cells.front());
        const auto report = [&](std::string what) {
            problems.push_back({fmt::format("{}:{}", file, row.Line), key, std::move(what)});
        };
        if (key.empty()) {
            report("the row has no key");
            continue;
        }
        // A wrong number of cells is only reported, and the row is still stored below. With 4
        // header cells and 3 in the row, `header[3]` names the first language left without a text.
        if (row.Cells.size() < header.size())
            report(fmt::format("the row of {} has {} cells where the first line has {}, so it has no {}", key,
                               row.Cells.size(), header.size(), Trim(header[row.Cells.size()])));
        else if (row.Cells.size() > header.size())
            report(fmt::format("the row of {} has {} cells where the first line has {}: a comma in a text is written "
                               "inside quotes or as [comma]",
                               key, row.Cells.size(), header.size()));
        // Cell 0 is the key, so column i takes cell i + 1, up to the shorter of the two. A row of
        // 3 cells under a header of 4 fills the first two languages. `emplace` keeps the text that
        // came first, also when it came from another file, and the break limits a repeated key to
        // one report for the row.
        for (size_t i = 0; i < columns.size() && i + 1 < row.Cells.size(); ++i)
            if (!columns[i]->emplace(key, CellText(row.Cells[i + 1])).second) {
                report(fmt::format("{} is given twice", key));
                break;
            }
    }
    for (const LocalizationManager::TableProblem& problem : std::span(problems).subspan(reported))
        Log::Warning("{0}: {1}", problem.Place, problem.What);
}

// Looks the language up by its enum name, so a header cell must spell it in just that way. If no
// table gave a language, the dictionary is empty and this throws as well.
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

// A filled dictionary is the sign that reading is done, so a later call with another folder
// changes nothing. It also ends the recursion when a listener, told of the language below, asks
// for a text and comes back here.
void LocalizationManager::Read(std::string_view folder) {
    if (!state->Dictionary.empty())
        return;
    for (const std::string& path : ContentFiles::List(folder, ".csv"))
        ReadTable(path);
    // With nothing read, a label that heard of the change would come straight back here.
    if (!state->Dictionary.empty())
        AutoLanguage();
}

// A key whose cell is empty counts as found and gives the empty text without an error.
std::string LocalizationManager::Localize(std::string_view key) {
    const Texts& texts = PresentTexts();
    if (const auto text = texts.find(key); text != texts.end())
        return text->second;
    Log::Error("Translation not found: {0}", key);
    return "";
}

const std::vector<LocalizationManager::TableProblem>& LocalizationManager::TableProblems() {
    Read();
    return state->Problems;
}

bool LocalizationManager::HasKey(std::string_view key) {
    return PresentTexts().contains(key);
}

SystemLanguage LocalizationManager::Language() {
    return state->_language;
}

// The language is stored before the event is raised, so listeners that look up texts during it get
// the new ones. Whether the tables have this language shows only at the next lookup.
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

// Raises no event: labels meet the new fonts the next time they ask `CheckFont`.
void LocalizationManager::SetFontsToChange(FontsToChange fonts) {
    state->Fonts = std::move(fonts);
}

// The first pair that matches wins, and its new font is not looked up in turn.
Asset<Font> LocalizationManager::CheckFont(const Asset<Font>& font) {
    for (const AssetToChange& change : state->Fonts.ValueOr(state->_language))
        if (change.FontToChange == font)
            return change.NewFont;
    return nullptr;
}

} // namespace game
