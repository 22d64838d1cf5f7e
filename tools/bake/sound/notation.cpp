/*
 * Reads the text notation for music into notes timed in bars. ReadPhrase splits a phrase into bars
 * and words, and Strike turns each word into notes by way of KeyOf. Arrange reads the phrases that
 * a play order names and lays transposed copies end to end, with the bars counted so far as the
 * offset of the next copy.
 */
#include "bake/sound/notation.h"

#include <fmt/format.h>

#include <regex>
#include <stdexcept>

namespace bake {
namespace {

constexpr int GhostVelocity = 66;
constexpr int PlainVelocity = 96;
constexpr int AccentVelocity = 116;

/// The pieces between any of the `separators`, but for the empty ones.
std::vector<std::string_view> Pieces(std::string_view text, std::string_view separators) {
    std::vector<std::string_view> pieces;
    for (auto start = text.find_first_not_of(separators); start != text.npos;) {
        const auto end = text.find_first_of(separators, start);
        pieces.push_back(text.substr(start, end - start));
        // After the last piece `end` is npos, and a search from there finds nothing, which ends
        // the loop.
        start = text.find_first_not_of(separators, end);
    }
    return pieces;
}

int KeyOf(std::string_view word) {
    static const std::regex Pattern("([A-G])([#b]?)([0-8])|([0-9]{1,2})");
    std::cmatch match;
    if (!std::regex_match(word.data(), word.data() + word.size(), match, Pattern))
        throw std::runtime_error(fmt::format("'{}' is no note", word));
    if (match[4].matched)
        return std::stoi(match[4]);
    // The letter's place in the string is its distance from C in semitones, with blanks for the
    // black keys. Bb3 gives (3 + 1) * 12 + 11 - 1 = 58.
    const auto natural = static_cast<int>(std::string_view("C D EF G A B").find(match.str(1)));
    const int accidental = match[2] == "#" ? 1 : match[2] == "b" ? -1 : 0;
    return (std::stoi(match[3]) + 1) * 12 + natural + accidental;
}

void Strike(std::vector<Note>& notes, std::string_view word, double start, double length, const NamedTexts& keys) {
    const int velocity = word.ends_with('!') ? AccentVelocity : word.ends_with('?') ? GhostVelocity : PlainVelocity;
    // The mark belongs to the whole word, so "C4+E4!" accents both notes. It must go before the
    // names are looked up.
    if (velocity != PlainVelocity)
        word.remove_suffix(1);
    for (std::string_view part : Pieces(word, "+")) {
        const std::string* named = keys.Find(std::string(part));
        // Names are replaced only once: the text behind a name must consist of keys, not of
        // further names.
        for (std::string_view key : Pieces(named ? *named : part, "+"))
            notes.push_back({start, length, KeyOf(key), velocity});
    }
}

} // namespace

Passage ReadPhrase(std::string_view text, const NamedTexts& keys) {
    Passage passage;
    std::size_t firstHeld = 0;
    for (std::string_view bar : Pieces(text, "|")) {
        const auto words = Pieces(bar, " \n");
        if (words.empty())
            throw std::runtime_error("a bar is empty: write . for a rest");
        const double step = 1.0 / static_cast<double>(words.size());
        for (std::size_t i = 0; i < words.size(); ++i) {
            if (words[i] == "-") {
                // Lengthens all notes of the last struck word, even across a bar line, by a step
                // of the current bar: in "C4 E4 | - . . ." E4 lasts 0.5 + 0.25 bars. After a rest
                // `firstHeld` is past the last note, so nothing grows.
                for (std::size_t held = firstHeld; held < passage.Notes.size(); ++held)
                    passage.Notes[held].Length += step;
                continue;
            }
            firstHeld = passage.Notes.size();
            if (words[i] != ".")
                Strike(passage.Notes, words[i], passage.Bars + static_cast<double>(i) * step, step, keys);
        }
        ++passage.Bars;
    }
    return passage;
}

Passage Arrange(const std::vector<std::string>& order, const NamedTexts& phrases, const NamedTexts& keys) {
    static const std::regex Pattern(R"((\w+)([+-]\d{1,2})?(?:\*(\d{1,3}))?)");
    Passage whole;
    for (const std::string& entry : order) {
        std::smatch match;
        if (!std::regex_match(entry, match, Pattern) || !(match[1] == "rest" || phrases.Find(match.str(1))))
            throw std::runtime_error(fmt::format("'{}' names no phrase", entry));
        // "rest" is tested first, so a phrase of that name is never played. Each phrase is read on
        // its own; a "-" at its start cannot hold a note of the phrase before.
        const Passage phrase = match[1] == "rest" ? Passage{.Bars = 1} : ReadPhrase(*phrases.Find(match.str(1)), keys);
        const int semitones = match[2].matched ? std::stoi(match[2]) : 0;
        for (int repeats = match[3].matched ? std::stoi(match[3]) : 1; repeats > 0; --repeats) {
            for (const Note& note : phrase.Notes)
                whole.Notes.push_back({note.Start + whole.Bars, note.Length, note.Key + semitones, note.Velocity});
            whole.Bars += phrase.Bars;
        }
    }
    return whole;
}

} // namespace bake
