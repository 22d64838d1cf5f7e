/*
 * Holds a texture's pixels until drawing needs them on the graphics card. They come from a source
 * function, from `Write`, or from rendering into the texture as a target, and `Upload` picks the
 * path by format and source. The image or frame buffer is made at first use, inside const methods.
 */
#include "engine/render/texture.h"

#include "engine/content/content_files.h"
#include "engine/content/fields.h"
#include "engine/core/log.h"
#include "engine/render/gl/image.h"

namespace engine {
namespace {

struct TargetDescription {
    int Width = 256;
    int Height = 256;

    void Bind(Fields& fields) { FIELDS(fields, Width, Height); }
};

} // namespace

bool Texture::Exists(const std::string& path) {
    return ContentFiles::Find(path, {".png", ".svg", ".yaml"}).has_value();
}

std::shared_ptr<Texture> Texture::Load(const std::string& path) {
    const std::filesystem::path file = ContentFiles::Require(path, {".png", ".svg", ".yaml"});
    // Picture files are only located here; reading and decoding wait for the first `Upload`.
    if (file.extension() != ".yaml")
        return std::make_shared<Texture>([file] { return Picture::Decode(ReadFile(file), file.native()); });
    const auto target = ReadAs<TargetDescription>(ContentFiles::Yaml(path));
    return std::make_shared<Texture>(target.Width, target.Height, TextureFormat::Target);
}

Texture::Texture(std::function<Picture()> source, bool hasMipmaps)
    : _source(std::move(source)), _hasMipmaps(hasMipmaps) {}

Texture::Texture(int width, int height, TextureFormat format)
    : _width(std::max(width, 1)), _height(std::max(height, 1)), _format(format), _endStaleRow(_height) {}

Texture::~Texture() = default;

void Texture::Write(int left, int top, int width, int height, std::span<const std::uint8_t> pixels) {
    const std::size_t rowSize = static_cast<std::size_t>(width) * BytesPerPixel();
    // Checked before anything changes, so a refused call leaves the texture as it was.
    if (left < 0 || top < 0 || width < 0 || height < 0 || left + width > _width || top + height > _height ||
        pixels.size() < rowSize * height)
        throw std::out_of_range("The pixels do not fit the texture");

    _written.resize(ByteCount());
    for (int row = 0; row < height; ++row) {
        // Rows arrive top first and are stored bottom first: in a texture 4 high, two rows written
        // at top 1 land in rows 2 and 1.
        const std::size_t firstPixel = static_cast<std::size_t>(_height - 1 - top - row) * _width + left;
        std::copy_n(pixels.data() + row * rowSize, rowSize, _written.data() + firstPixel * BytesPerPixel());
    }
    // One range spans all writes since the last upload, along with any untouched rows between
    // them. The example above marks rows 1 up to, but not including, 3.
    _firstStaleRow = std::min(_firstStaleRow, _height - top - height);
    _endStaleRow = std::max(_endStaleRow, _height - top);
}

gl::Image& Texture::Upload() const {
    if (_format == TextureFormat::Target)
        return AsTarget().Contents();
    if (_source) {
        if (!_image)
            UploadSource();
        return *_image;
    }

    if (!_image)
        _image = std::make_unique<gl::Image>(glm::ivec2(_width, _height),
                                             _format == TextureFormat::Alpha ? GL_R8 : GL_RGBA8);
    if (_firstStaleRow < _endStaleRow) {
        // Without any `Write` so far the buffer is still empty, and this fills it with zeros to
        // send.
        _written.resize(ByteCount());
        _image->WriteRows(_firstStaleRow, _endStaleRow - _firstStaleRow,
                          &_written[ByteCount() / _height * _firstStaleRow]);
        // An empty range, inverted so that the next `Write` sets both ends through its min and
        // max.
        _firstStaleRow = _height;
        _endStaleRow = 0;
    }
    return *_image;
}

gl::FrameBuffer& Texture::AsTarget() const {
    if (!_target)
        _target = std::make_unique<gl::FrameBuffer>(glm::ivec2(_width, _height), gl::FrameBuffer::Kind::Scene);
    return *_target;
}

void Texture::UploadSource() const {
    Picture picture;
    Guarded("making a texture", [&] { picture = _source(); });
    // If the source fails, a single pixel takes its place. `_image` is then set all the same, so
    // `Upload` does not run the source again.
    if (picture.IsEmpty())
        picture = Picture(1, 1);
    picture.BleedColors();
    picture.FlipRows();
    _image = std::make_unique<gl::Image>(glm::ivec2(picture.Width, picture.Height), GL_RGBA8, _hasMipmaps);
    _image->WriteRows(0, picture.Height, picture.Pixels.data());
}

} // namespace engine
