#pragma once

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QSize>

#include <memory>
#include <optional>
#include <vector>

namespace Helvard::Graphics {

class Texture;
using TexturePtr = std::shared_ptr<const Texture>;

/// A picture for materials to show, or a surface for a camera or a probe to draw on. Any thread may make one; the
/// renderer gives it video memory on first use and frees that when the last owner has let go.
class Texture {
public:
    enum class Kind { Picture, RenderTarget, Cube };
    enum class Mipmaps { Off, On };
    static constexpr int CubeFaces = 6;

    /// Null for a null image.
    static TexturePtr FromImage(const QImage& image, Mipmaps mipmaps = Mipmaps::On);
    /// The mipmap that follows a picture of four bytes a pixel: half its size, down to a pixel.
    static QImage NextMipmap(const QImage& image);
    /// Decodes a PNG or JPEG file; null when the bytes are neither, or damaged.
    static TexturePtr Decode(const QByteArray& bytes);
    static TexturePtr Solid(const QColor& color, QSize size = {2, 2});
    /// Colour, depth and stencil. `samples` is lowered to what the device offers.
    static TexturePtr RenderTarget(QSize size, int samples = 1);
    /// The six faces that a reflection probe draws.
    static TexturePtr Cube(int edge);

    Kind TextureKind() const { return m_kind; }
    QSize Size() const { return m_size; }
    /// The pixels of a picture; null for the other kinds.
    const QImage& Image() const { return m_image; }
    bool HasMipmaps() const { return m_mipmaps == Mipmaps::On; }
    /// The sizes of a picture's mipmaps, or of a cube's faces: each half the one before, down to a pixel. One without
    /// mipmaps has one level.
    int LevelCount() const;
    /// A picture at one level of its mipmaps; level 0 is `Image()`. A picture's mipmaps are made with it, on the
    /// thread that makes it, so that video memory only has to take them.
    const QImage& Level(int level) const;
    /// The bytes of a picture's pixels at all its levels.
    qsizetype ByteCount() const;
    int Samples() const { return m_samples; }
    /// Set for a texture made by `Solid`, which lets shaders skip the look-up.
    std::optional<QRgb> SolidColor() const { return m_solidColor; }

private:
    Texture(Kind kind, QSize size) : m_kind(kind), m_size(size.expandedTo({1, 1})) {}

    Kind m_kind;
    QSize m_size;
    QImage m_image;
    /// Levels 1 and on.
    std::vector<QImage> m_smaller;
    Mipmaps m_mipmaps = Mipmaps::Off;
    int m_samples = 1;
    std::optional<QRgb> m_solidColor;
};

} // namespace Helvard::Graphics
