/*
 * Rasterises each distinct look of a character once and packs it into texture pages, left to right
 * along shelves that follow one another downwards. Later lookups return the stored entry.
 */
#include "engine/ui/text/glyph_atlas.h"

#include "engine/core/global.h"
#include "engine/render/texture.h"
#include "engine/ui/text/typeface.h"

namespace engine {
namespace {

constexpr int PageSide = 1024;
constexpr size_t MostPages = 8;

Global<GlyphAtlas> shared;

} // namespace

GlyphAtlas& GlyphAtlas::Shared() {
    return *shared;
}

const GlyphAtlas::Glyph& GlyphAtlas::Find(const Key& key) {
    if (const auto known = _glyphs.find(key); known != _glyphs.end())
        return known->second;
    const GlyphPicture plain = key.Face->Rasterise(key.Code, key.Size);
    // Blank characters are stored too, with a null page, so they are not rasterised again.
    if (plain.Coverage.empty())
        return _glyphs[key];
    return _glyphs[key] = Store(key.Outline > 0 ? plain.Grown(key.Outline).Smeared(key.Shadow) : plain);
}

void GlyphAtlas::Trim() {
    // Glyphs and pages go together, as each glyph points into a page.
    if (_pages.size() > MostPages)
        *this = {};
}

GlyphAtlas::Glyph GlyphAtlas::Store(const GlyphPicture& picture) {
    // A clear pixel all round keeps the edges smooth and the neighbours out when the glyph is scaled.
    const glm::ivec2 size(picture.Width + 2, picture.Height + 2);
    // The next shelf starts below the tallest picture of this one.
    if (_cursor.x + size.x > PageSide)
        _cursor = {0, _cursor.y + std::exchange(_shelfHeight, 0)};
    if (_pages.empty() || _cursor.y + size.y > PageSide) {
        _pages.push_back(std::make_shared<Texture>(PageSide, PageSide, TextureFormat::Alpha));
        _cursor = {0, 0};
        _shelfHeight = 0;
    }

    _pages.back()->Write(_cursor.x + 1, _cursor.y + 1, picture.Width, picture.Height, picture.Coverage);
    // The cursor counts from the top but Uv from the bottom: a height of 50 at the top gives 974.
    const Vector2 corner(_cursor.x, PageSide - _cursor.y - size.y);
    _cursor.x += size.x;
    _shelfHeight = std::max(_shelfHeight, size.y);
    return {_pages.back().get(),
            {{picture.Left - 1, picture.Top - picture.Height - 1}, size},
            {corner / Vector2(PageSide), Vector2(size) / Vector2(PageSide)}};
}

} // namespace engine
