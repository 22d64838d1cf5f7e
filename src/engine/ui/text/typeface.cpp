/*
 * Finds and opens font files, measures characters in ems and renders them to coverage pictures
 * through SDL_ttf. A `Typeface` holds its file open twice: one handle stays at `MeasuringSize` for
 * advances and kerning, while `Rasterise` resizes the other. `Trimmed` cuts the rendered surface
 * down to a `GlyphPicture` placed relative to the pen; `Grown` and `Smeared` derive new pictures
 * and leave the original as it is.
 */
#include "engine/ui/text/typeface.h"

#include "engine/content/content_files.h"

#include <SDL_ttf.h>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace engine {
namespace {

/// The library measures in whole pixels; at this size they are as fine as the font's own units.
constexpr int MeasuringSize = 2048;

using FontHandle = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;
using SurfaceHandle = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

/// Keeps the library started. It counts its users.
struct LibraryUse {
    LibraryUse() { TTF_Init(); }
    ~LibraryUse() { TTF_Quit(); }
};

std::optional<std::filesystem::path> FindFile(const std::string& name) {
    namespace fs = std::filesystem;
    if (std::optional<fs::path> file = ContentFiles::Find(name, {".ttf", ".ttc"}))
        return file;
    // With an error code, a folder that does not exist gives an empty range instead of an
    // exception.
    std::error_code absent;
    for (const char* folder : {"/usr/share/fonts", "/usr/local/share/fonts"})
        for (const fs::path& file : fs::recursive_directory_iterator(folder, absent))
            if (file.filename() == name + ".ttf" || file.filename() == name + ".ttc")
                return file;
    return std::nullopt;
}

FontHandle Open(const std::filesystem::path& file) {
    FontHandle font(TTF_OpenFont(file.c_str(), MeasuringSize), TTF_CloseFont);
    if (!font)
        throw std::runtime_error(fmt::format("{}: {}", file.string(), TTF_GetError()));
    TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);
    return font;
}

std::uint8_t AlphaAt(const SDL_Surface& surface, int x, int y) {
    // Rows are `pitch` bytes apart, which may be more than the pixels fill. Alpha is the top byte
    // of a blended surface's pixels.
    const auto* row = static_cast<const std::uint8_t*>(surface.pixels) + y * surface.pitch;
    return reinterpret_cast<const std::uint32_t*>(row)[x] >> 24;
}

/// Copies the part of `surface` that is not blank. The pen stands at (`penX`, `baseline`) in it.
GlyphPicture Trimmed(const SDL_Surface& surface, int penX, int baseline) {
    // Both corners start outside the surface on the wrong side, so the first covered pixel sets
    // them. A surface without one, such as a space, leaves `last` at -1 and gives an empty
    // picture.
    glm::ivec2 first(surface.w, surface.h);
    glm::ivec2 last(-1);
    for (int y = 0; y < surface.h; ++y) {
        for (int x = 0; x < surface.w; ++x) {
            if (AlphaAt(surface, x, y) > 0) {
                first = {std::min(first.x, x), std::min(first.y, y)};
                last = {std::max(last.x, x), y};
            }
        }
    }
    if (last.x < 0)
        return {};

    // With the pen at column 3 and the first covered column at 1, `Left` is -2; with the baseline
    // at 20 and the first covered row at 5, `Top` is 15.
    GlyphPicture picture{last.x - first.x + 1, last.y - first.y + 1, first.x - penX, baseline - first.y};
    for (int y = first.y; y <= last.y; ++y) {
        for (int x = first.x; x <= last.x; ++x)
            picture.Coverage.push_back(AlphaAt(surface, x, y));
    }
    return picture;
}

} // namespace

GlyphPicture GlyphPicture::Grown(float radius) const {
    // A radius of 1.5 gives a margin of 2 on each side, so no disc reaches outside the new
    // picture.
    const int margin = static_cast<int>(std::ceil(radius));
    GlyphPicture grown{Width + 2 * margin, Height + 2 * margin, Left - margin, Top + margin};
    grown.Coverage.resize(grown.Width * grown.Height);

    const auto isSolid = [this](int x, int y) {
        return x >= 0 && y >= 0 && x < Width && y < Height && Coverage[y * Width + x] == 255;
    };
    for (int y = 0; y < Height; ++y) {
        for (int x = 0; x < Width; ++x) {
            const float coverage = Coverage[y * Width + x] / 255.f;
            if (coverage == 0)
                continue;
            // Only the rim stamps a disc. A partly covered pixel has the true edge that much further in.
            const bool isInner = isSolid(x - 1, y) && isSolid(x + 1, y) && isSolid(x, y - 1) && isSolid(x, y + 1);
            const int reach = isInner ? 0 : margin;
            for (int dy = -reach; dy <= reach; ++dy) {
                for (int dx = -reach; dx <= reach; ++dx) {
                    const float distance = std::sqrt(static_cast<float>(dx * dx + dy * dy));
                    // With a radius of 1.5 and full coverage, a pixel at distance 1 is fully
                    // covered and one at distance 2 gets 0.5, stored as 127. Taking the maximum
                    // lets discs overlap without adding up.
                    const float covered = std::clamp(radius + coverage - distance, 0.f, 1.f);
                    std::uint8_t& pixel = grown.Coverage[(y + margin + dy) * grown.Width + x + margin + dx];
                    pixel = std::max(pixel, static_cast<std::uint8_t>(covered * 255));
                }
            }
        }
    }
    return grown;
}

GlyphPicture GlyphPicture::Smeared(int drop) const {
    GlyphPicture smeared{Width, Height + drop, Left, Top};
    smeared.Coverage.resize(smeared.Width * smeared.Height);
    for (int shift = 0; shift <= drop; ++shift) {
        // Each pass lays the shape one row lower. Three rows with a drop of 2 make five, and the
        // last pass covers rows 2 to 4, ending exactly where the buffer does.
        const auto shifted = smeared.Coverage.begin() + shift * Width;
        std::transform(Coverage.begin(), Coverage.end(), shifted, shifted, std::ranges::max);
    }
    return smeared;
}

// The order of members matters: the library must start before the fonts open, and as destruction
// runs in reverse, the fonts close before it quits.
struct Typeface::Handles {
    LibraryUse Library;
    FontHandle Measuring;
    FontHandle Drawing; ///< Resized for each picture.
};

bool Typeface::Exists(const std::string& name) {
    return FindFile(name).has_value();
}

std::shared_ptr<Typeface> Typeface::Load(const std::string& name) {
    return std::make_shared<Typeface>(FindFile(name).value_or(name));
}

Typeface::Typeface(const std::filesystem::path& file) : _handles(new Handles{{}, Open(file), Open(file)}) {}

Typeface::~Typeface() = default;

bool Typeface::Has(char32_t character) const {
    return _advances.contains(character) || TTF_GlyphIsProvided32(_handles->Measuring.get(), character);
}

float Typeface::Advance(char32_t character) const {
    const auto [entry, isNew] = _advances.try_emplace(character, 0.f);
    if (isNew) {
        int advance = 0;
        TTF_GlyphMetrics32(_handles->Measuring.get(), character, nullptr, nullptr, nullptr, nullptr, &advance);
        entry->second = static_cast<float>(advance) / MeasuringSize;
    }
    return entry->second;
}

float Typeface::Kerning(char32_t left, char32_t right) const {
    return static_cast<float>(TTF_GetFontKerningSizeGlyphs32(_handles->Measuring.get(), left, right)) / MeasuringSize;
}

GlyphPicture Typeface::Rasterise(char32_t character, int pixelSize) const {
    TTF_Font* font = _handles->Drawing.get();
    TTF_SetFontSize(font, pixelSize);
    const SurfaceHandle surface(TTF_RenderGlyph32_Blended(font, character, {255, 255, 255, 255}), SDL_FreeSurface);
    if (!surface)
        return {};

    // The surface is a line of text, widened where the glyph overhangs the pen or the ascent.
    int left = 0;
    int top = 0;
    TTF_GlyphMetrics32(font, character, &left, nullptr, nullptr, &top, nullptr);
    // A glyph that starts at -3 has its surface widened by 3, so the pen stands at column 3. The
    // baseline lies below the top by the ascent, or by the glyph's own height above it if that is
    // greater.
    return Trimmed(*surface, std::max(0, -left), std::max(top, TTF_FontAscent(font)));
}

} // namespace engine
