#pragma once

#include "engine/core/math.h"

#include <map>
#include <memory>
#include <vector>

namespace engine {

class Texture;
class Typeface;
struct GlyphPicture;

/// The pictures of the characters drawn so far, packed into a few textures.
class GlyphAtlas {
public:
    static constexpr int LargestSize = 360; ///< Pixels for each em.

    /// A character as it is to look. Lengths are pixels.
    struct Key {
        const Typeface* Face = nullptr;
        char32_t Code = 0;
        int Size = 0;
        float Outline = 0;
        int Shadow = 0;

        auto operator<=>(const Key&) const = default;
    };

    struct Glyph {
        const Texture* Page = nullptr; ///< Null for a character that shows nothing.
        Rect Box;                      ///< Pixels from the pen.
        Rect Uv;
    };

    static GlyphAtlas& Shared();

    const Glyph& Find(const Key& key);
    /// Starts afresh if it has grown large. Only between frames, since draw lists point at the pages.
    void Trim();

private:
    Glyph Store(const GlyphPicture& picture);

    std::map<Key, Glyph> _glyphs;
    std::vector<std::shared_ptr<Texture>> _pages;
    glm::ivec2 _cursor{0}; ///< In the last page, from its top left.
    int _shelfHeight = 0;
};

} // namespace engine
