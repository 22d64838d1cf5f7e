#pragma once

#include "game/foundation/prelude.h"

namespace engine {
class Material;
class Texture;
} // namespace engine

namespace game {

/// A text as the shader reads it from a particle: 24 cells of two decimal digits, column and row, three to a number.
/// The last cell holds the length.
struct PackedText {
    static constexpr int CellCount = 24;
    static constexpr int MaxLength = CellCount - 1;

    Vector4 Custom1;
    Vector4 Custom2;
    int Length = 0;
};

/// The atlas of the floating texts: a grid of at most ten by ten glyphs.
class TextParticleConfig final : public Settings {
public:
    void Bind(Fields& fields) override;
    void OnLoaded() override;

    /// Column from the left and row from the bottom; (0, 0) for a character that the atlas lacks.
    Vector2 GetTextureCoordinates(char32_t character) const;
    /// A longer message is cut.
    PackedText Pack(std::string_view message) const;

    Asset<Texture> symbolTexture;
    Asset<Material> material; ///< It is given the atlas and its grid.
    int columnCount = 10;
    int rowsCount = 10;
    std::string symbols;              ///< From left to right, top row first.
    bool forceLowerInvariant = false; ///< Capitals and small letters share a cell.

private:
    char32_t Folded(char32_t character) const;

    std::unordered_map<char32_t, Vector2> _charToUV;
};

} // namespace game
