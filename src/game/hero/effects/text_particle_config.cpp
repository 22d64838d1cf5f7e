/*
 * Turns text into numbers that a particle can carry to the shader. Loading checks the grid, maps
 * the symbols to cells and sets up the material; Pack then looks characters up in that map, so
 * OnLoaded has to run first.
 */
#include "game/hero/effects/text_particle_config.h"

#include "engine/core/text.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"

namespace game {
namespace {

constexpr int MaxCellsAcross = 10; ///< A coordinate is one decimal digit.
constexpr int CellsInNumber = 3;

} // namespace

void TextParticleConfig::Bind(Fields& fields) {
    FIELDS(fields, symbolTexture, material, columnCount, rowsCount, symbols, forceLowerInvariant);
}

void TextParticleConfig::OnLoaded() {
    if (std::min(columnCount, rowsCount) < 1 || std::max(columnCount, rowsCount) > MaxCellsAcross)
        throw ContentError("an atlas has from 1 to 10 columns and rows");
    std::string_view rest = symbols;
    for (int i = 0; !rest.empty(); ++i) {
        if (i == columnCount * rowsCount)
            throw ContentError("there are more symbols than cells");
        // Symbols run from the top while rows count from the bottom: in a 10 by 10 grid symbol 23
        // gets column 3, row 7. A repeated symbol keeps its first cell but still uses up a place.
        _charToUV.emplace(Folded(TakeCharacter(rest)), Vector2(i % columnCount, rowsCount - 1 - i / columnCount));
    }
    if (material) {
        material->SetTexture(symbolTexture);
        material->SetVector("_Grid", Vector4(columnCount, rowsCount, 0, 0));
    }
}

char32_t TextParticleConfig::Folded(char32_t character) const {
    // In these three ranges the small letter lies 32 above the capital. The multiplication sign is
    // left out because 32 above it is the division sign.
    const bool isCapital = (character >= U'A' && character <= U'Z') || (character >= U'А' && character <= U'Я') ||
                           (character >= U'À' && character <= U'Þ' && character != U'×');
    return forceLowerInvariant && isCapital ? character + (U'a' - U'A') : character;
}

Vector2 TextParticleConfig::GetTextureCoordinates(char32_t character) const {
    const auto cell = _charToUV.find(Folded(character));
    return cell == _charToUV.end() ? Vector2(0) : cell->second;
}

PackedText TextParticleConfig::Pack(std::string_view message) const {
    PackedText packed;
    std::array<Vector2, PackedText::CellCount> cells{};
    while (!message.empty() && packed.Length < PackedText::MaxLength)
        cells[packed.Length++] = GetTextureCoordinates(TakeCharacter(message));
    // The length is at most 23, so it fits in the two digits of a cell.
    cells.back() = {0, packed.Length};

    for (int i = 0; i < PackedText::CellCount; ++i) {
        Vector4& vector = i < PackedText::CellCount / 2 ? packed.Custom1 : packed.Custom2;
        // Cells (3, 7), (1, 0) and (0, 9) become 371009. Six digits are the most that a float
        // takes here, and it holds them exactly.
        float& number = vector[i / CellsInNumber % 4];
        number = number * 100 + cells[i].x * 10 + cells[i].y;
    }
    return packed;
}

} // namespace game
