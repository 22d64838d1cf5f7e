#include "engine/render/picture.h"

#include "engine/core/log.h"

#include <SDL_image.h>

#include <fstream>
#include <optional>
#include <sstream>

namespace engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype([](SDL_Surface* surface) { SDL_FreeSurface(surface); })>;
using Stream = std::unique_ptr<SDL_RWops, decltype([](SDL_RWops* stream) { SDL_RWclose(stream); })>;

/// Its name, its data's length and its checksum: the bytes of a PNG chunk beside its data.
constexpr std::size_t PngChunkFrame = 12;
constexpr std::string_view PngSignature = "\x89PNG\r\n\x1A\n";

/// A number of `size` bytes, high byte first.
std::int64_t BigEndian(std::string_view bytes, std::size_t offset, int size) {
    std::int64_t number = 0;
    for (int i = 0; i < size; ++i)
        number = number * 256 + static_cast<std::uint8_t>(bytes[offset + i]);
    return number;
}

/// A number in an attribute of an SVG drawing's root tag, if it has one.
std::optional<float> SvgNumber(std::string_view tag, std::string_view attribute, int index = 0) {
    const std::size_t key = tag.find(fmt::format(" {}=", attribute));
    if (key == std::string_view::npos)
        return std::nullopt;
    std::string text(tag.substr(key + attribute.size() + 3));
    std::ranges::replace(text, ',', ' ');
    std::istringstream value(text);
    float number = 0;
    for (int i = 0; i <= index; ++i)
        if (!(value >> number))
            return std::nullopt;
    return number;
}

struct PictureSize {
    double Width = 0;
    double Height = 0;
};

/// Width and height in pixels as the header says, before anything is decoded; none for a file it does not know.
std::optional<PictureSize> DeclaredSize(std::string_view file) {
    // A PNG file's first chunk holds its size.
    if (file.starts_with(PngSignature) && file.size() >= 24)
        return PictureSize(BigEndian(file, 16, 4), BigEndian(file, 20, 4));
    // In a JPEG file, the segment that starts a frame does, after its length and precision.
    if (file.starts_with("\xFF\xD8")) {
        for (std::size_t at = 2; at + 9 <= file.size() && file[at] == '\xFF'; at += 2 + BigEndian(file, at + 2, 2)) {
            const auto marker = static_cast<std::uint8_t>(file[at + 1]);
            const bool startsFrame =
                marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
            if (startsFrame)
                return PictureSize(BigEndian(file, at + 7, 2), BigEndian(file, at + 5, 2));
        }
        return std::nullopt;
    }
    // A drawing is painted at the size its root tag gives, or else that of its view box.
    if (const std::size_t start = file.find("<svg"); start != std::string_view::npos) {
        const std::string_view tag = file.substr(start, file.find('>', start) - start);
        const auto width = SvgNumber(tag, "width"), height = SvgNumber(tag, "height");
        if (width && height)
            return PictureSize(*width, *height);
        const auto boxWidth = SvgNumber(tag, "viewBox", 2), boxHeight = SvgNumber(tag, "viewBox", 3);
        if (boxWidth && boxHeight)
            return PictureSize(*boxWidth, *boxHeight);
    }
    return std::nullopt;
}

/// False, after an error that names the picture, if it is too large to draw.
bool IsUsable(PictureSize size, std::string_view name) {
    if (std::max(size.Width, size.Height) <= Picture::LargestSide)
        return true;
    Log::Error("{}: the picture is {} by {} pixels, and no side may be over {}", name, size.Width, size.Height,
               Picture::LargestSide);
    return false;
}

/// The decoder's name for the file's format, or null: only these three are read, each checked before it is decoded.
const char* FormatOf(std::string_view file) {
    if (file.starts_with(PngSignature))
        return "PNG";
    if (file.starts_with("\xFF\xD8"))
        return "JPG";
    if (file.find("<svg") != std::string_view::npos)
        return "SVG";
    return nullptr;
}

/// False, after an error that names the picture, unless every chunk of a PNG file lies inside it, up to the one
/// that ends it. The decoder takes a chunk that runs past the end as though the file went on, and may then read
/// nothing, over and over, for good.
bool IsWholePng(std::string_view file, std::string_view name) {
    constexpr std::size_t LengthAndKind = 8;
    for (std::size_t at = PngSignature.size(); at + LengthAndKind <= file.size();) {
        const auto length = static_cast<std::size_t>(BigEndian(file, at, 4));
        std::string kind(file.substr(at + 4, 4));
        std::ranges::replace_if(
            kind, [](char letter) { return !std::isalpha(static_cast<unsigned char>(letter)); }, '?');
        if (file.size() - at < PngChunkFrame + length) {
            Log::Error("{}: cannot read the picture: its {} chunk runs past the end of the file", name, kind);
            return false;
        }
        if (kind == "IEND")
            return true;
        at += PngChunkFrame + length;
    }
    Log::Error("{}: cannot read the picture: the file ends before its last chunk", name);
    return false;
}

Stream Open(std::string_view file) {
    return Stream(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())));
}

Picture ToPicture(const Surface& decoded, std::string_view name) {
    const Surface surface(decoded ? SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr);
    if (!surface) {
        Log::Error("{}: cannot read the picture: {}", name, SDL_GetError());
        return {};
    }
    Picture picture(surface->w, surface->h);
    SDL_ConvertPixels(surface->w, surface->h, SDL_PIXELFORMAT_RGBA32, surface->pixels, surface->pitch,
                      SDL_PIXELFORMAT_RGBA32, picture.Pixels.data(), picture.Width * sizeof(PackedColor));
    return picture;
}

} // namespace

PackedColor Pack(const Color& color) {
    return PackedColor(glm::clamp(color.Rgba(), 0.f, 1.f) * 255.f + 0.5f);
}

Picture Picture::Decode(std::string_view file, std::string_view name) {
    const char* format = FormatOf(file);
    if (!format) {
        Log::Error("{}: cannot read the picture: it is no PNG, JPEG or SVG file", name);
        return {};
    }
    const auto size = DeclaredSize(file);
    if (!size && format != std::string_view("SVG")) {
        Log::Error("{}: cannot read the picture: its header gives no size", name);
        return {};
    }
    if ((size && !IsUsable(*size, name)) || (format == std::string_view("PNG") && !IsWholePng(file, name)))
        return {};
    const Stream stream = Open(file);
    // Typed, so that no other decoder is tried on it.
    return ToPicture(Surface(stream ? IMG_LoadTyped_RW(stream.get(), SDL_FALSE, format) : nullptr), name);
}

Picture Picture::DecodeSvg(std::string_view file, std::string_view name, int width, int height) {
    if (!IsUsable({static_cast<double>(width), static_cast<double>(height)}, name))
        return {};
    const Stream stream = Open(file);
    return ToPicture(Surface(stream ? IMG_LoadSizedSVG_RW(stream.get(), width, height) : nullptr), name);
}

void Picture::FlipRows() {
    for (int y = 0; y < Height / 2; ++y)
        std::swap_ranges(&At(0, y), &At(0, y) + Width, &At(0, Height - 1 - y));
}

void Picture::BleedColors() {
    std::vector<std::uint8_t> hasColor(Pixels.size());
    std::ranges::transform(Pixels, hasColor.begin(), [](PackedColor pixel) { return pixel.a > 0; });
    const auto take = [&](int to, int from) {
        if (hasColor[to] || !hasColor[from])
            return;
        Pixels[to] = {Pixels[from].r, Pixels[from].g, Pixels[from].b, 0};
        hasColor[to] = true;
    };

    // The direct neighbours of a shape first, as filtering reads those most; then outwards, for the mipmaps.
    const int count = static_cast<int>(Pixels.size());
    for (int i = 0; i < count; ++i) {
        for (int from : {i - 1, i + 1, i - Width, i + Width}) {
            if (!hasColor[i] && from >= 0 && from < count && Pixels[from].a > 0)
                take(i, from);
        }
    }
    for (int i = 1; i < count; ++i)
        take(i, i - 1);
    for (int i = count - 2; i >= 0; --i)
        take(i, i + 1);
}

void Picture::SavePng(const std::string& path) const {
    if (!(std::ofstream(path, std::ios::binary) << EncodePng() << std::flush))
        throw std::runtime_error(fmt::format("cannot write {}", path));
}

std::string Picture::EncodePng() const {
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<PackedColor*>(Pixels.data()), Width, Height, 32,
                                                             Width * sizeof(PackedColor), SDL_PIXELFORMAT_RGBA32));
    // Room for pixels that do not compress at all, and for the headers.
    std::string bytes(2 * Pixels.size() * sizeof(PackedColor) + 1024, 0);
    const Stream stream(SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size())));
    if (!surface || IMG_SavePNG_RW(surface.get(), stream.get(), 0) != 0)
        throw std::runtime_error(fmt::format("cannot encode a picture: {}", SDL_GetError()));
    bytes.resize(SDL_RWtell(stream.get()));
    return bytes;
}

} // namespace engine
