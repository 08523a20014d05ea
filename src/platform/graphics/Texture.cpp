/*
 * Builds textures of three kinds: pictures, which hold their pixels and perhaps a chain of smaller
 * levels, and render targets and cubes, which hold only a description here. A picture is first
 * brought to four bytes a pixel, and each level is then made from the one before it until both
 * sides are 1. Sides that do not halve evenly go through `Taps`, which works out the blend for
 * each pixel of a row or column.
 */
#include "platform/graphics/Texture.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <stdexcept>

namespace Helvard::Graphics {

namespace {

/// Where one pixel of a halved side takes its value: a blend of two neighbours of the longer side.
struct Tap {
    // At the far edge both are the same pixel, so nothing is read past the end.
    int first = 0;
    int second = 0;
    float weight = 0;
};

std::vector<Tap> Taps(int from, int to)
{
    std::vector<Tap> taps(static_cast<std::size_t>(to));
    const float scale = static_cast<float>(from) / static_cast<float>(to);
    for (int index = 0; index < to; ++index) {
        // Pixel centres lie at half steps, hence the two halves. From 5 to 2 pixels the scale is
        // 2.5: index 0 lands at 0.75, blending pixels 0 and 1 with weight 0.75, and index 1 at
        // 3.25, blending 3 and 4 with weight 0.25.
        const float at =
            std::clamp((static_cast<float>(index) + 0.5F) * scale - 0.5F, 0.0F, static_cast<float>(from - 1));
        const int first = static_cast<int>(at);
        taps[static_cast<std::size_t>(index)] = {first, std::min(first + 1, from - 1), at - static_cast<float>(first)};
    }
    return taps;
}

} // namespace

/// Each pixel is blended from the four nearest of the bigger picture, as a linear blit makes it: on even sides, the
/// average of two by two pixels.
QImage Texture::NextMipmap(const QImage& image)
{
    constexpr int Channels = 4;
    // A side of 1 stays 1 while the other goes on shrinking: 5 by 1 becomes 2 by 1. The format is
    // kept, and must have four bytes a pixel, as the loops below step by that.
    QImage half(std::max(1, image.width() / 2), std::max(1, image.height() / 2), image.format());
    if (image.width() % 2 == 0 && image.height() % 2 == 0) {
        for (int y = 0; y < half.height(); ++y) {
            const uchar* upper = image.constScanLine(2 * y);
            const uchar* lower = image.constScanLine(2 * y + 1);
            uchar* out = half.scanLine(y);
            for (int x = 0; x < half.width(); ++x, upper += 2 * Channels, lower += 2 * Channels) {
                // Adding 2 before dividing by 4 rounds to the nearest: 1, 1, 0 and 0 give 1, where
                // plain division would give 0. Four times 255 still gives 255.
                for (int channel = 0; channel < Channels; ++channel) {
                    *out++ = static_cast<uchar>(
                        (upper[channel] + upper[channel + Channels] + lower[channel] + lower[channel + Channels] + 2) /
                        4);
                }
            }
        }
        return half;
    }
    // One odd side is enough to come here, and so is a side of 1, as for 8 by 1. An even side then
    // still gets a weight of 0.5, the plain average of two pixels.
    const std::vector<Tap> columns = Taps(image.width(), half.width());
    const std::vector<Tap> rows = Taps(image.height(), half.height());
    for (int y = 0; y < half.height(); ++y) {
        const Tap& row = rows[static_cast<std::size_t>(y)];
        const uchar* upper = image.constScanLine(row.first);
        const uchar* lower = image.constScanLine(row.second);
        uchar* out = half.scanLine(y);
        for (const Tap& column : columns) {
            for (int channel = 0; channel < Channels; ++channel) {
                const auto at = [&](const uchar* line, int pixel) {
                    return static_cast<float>(line[pixel * Channels + channel]);
                };
                // Blends along both rows first, then between them. The result stays between the
                // four inputs, so it fits a byte once rounded.
                const float top = std::lerp(at(upper, column.first), at(upper, column.second), column.weight);
                const float bottom = std::lerp(at(lower, column.first), at(lower, column.second), column.weight);
                *out++ = static_cast<uchar>(std::lround(std::lerp(top, bottom, row.weight)));
            }
        }
    }
    return half;
}

TexturePtr Texture::FromImage(const QImage& image, Mipmaps mipmaps)
{
    // Passes a failed decoding on as a null texture.
    if (image.isNull())
        return nullptr;
    Texture texture(Kind::Picture, image.size());
    // Both formats have the four bytes a pixel that `NextMipmap` counts on; the second marks the
    // picture as opaque.
    texture.m_image =
        image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_RGBA8888 : QImage::Format_RGBX8888);
    texture.m_mipmaps = mipmaps;
    if (mipmaps == Mipmaps::On) {
        const auto longer = static_cast<unsigned>(std::max(image.width(), image.height()));
        // The room must be reserved first, because `bigger` points into this vector and a
        // reallocation would leave it dangling. The longer side decides the count: 5 has a bit
        // width of 3, so two levels follow, with sides of 2 and 1; 8 gives three, 4, 2 and 1.
        texture.m_smaller.reserve(static_cast<std::size_t>(std::bit_width(longer) - 1));
        const QImage* bigger = &texture.m_image;
        while (bigger->width() > 1 || bigger->height() > 1)
            bigger = &texture.m_smaller.emplace_back(NextMipmap(*bigger));
    }
    return std::make_shared<Texture>(std::move(texture));
}

TexturePtr Texture::Decode(const QByteArray& bytes)
{
    // The first four bytes choose the format name, and whatever does not begin like a PNG is
    // announced as JPEG.
    return FromImage(QImage::fromData(bytes, bytes.startsWith("\x89PNG") ? "PNG" : "JPEG"));
}

TexturePtr Texture::Solid(const QColor& color, QSize size)
{
    Texture texture(Kind::Picture, size);
    texture.m_image = QImage(texture.m_size, QImage::Format_RGBA8888);
    texture.m_image.fill(color);
    texture.m_solidColor = color.rgba();
    return std::make_shared<Texture>(std::move(texture));
}

TexturePtr Texture::RenderTarget(QSize size, int samples)
{
    Texture texture(Kind::RenderTarget, size);
    // Only the wish is noted; no pixels are made here.
    texture.m_samples = samples;
    return std::make_shared<Texture>(std::move(texture));
}

TexturePtr Texture::Cube(int edge)
{
    Texture texture(Kind::Cube, {edge, edge});
    texture.m_mipmaps = Mipmaps::On;
    return std::make_shared<Texture>(std::move(texture));
}

int Texture::LevelCount() const
{
    // A cube holds no images to count, so its full chain follows from the edge: 256 has a bit
    // width of 9, for the levels 256 down to 1.
    if (m_kind == Kind::Cube)
        return std::bit_width(static_cast<unsigned>(m_size.width()));
    return 1 + static_cast<int>(m_smaller.size());
}

const QImage& Texture::Level(int level) const
{
    // A cube has levels but no images here, so asking for one throws whatever the number.
    if (level < 0 || level >= LevelCount() || m_kind == Kind::Cube)
        throw std::out_of_range("The texture has no such level");
    return level == 0 ? m_image : m_smaller[static_cast<std::size_t>(level - 1)];
}

qsizetype Texture::ByteCount() const
{
    // Counts only pixels held as images: a cube or a render target gives 0, whatever it takes in
    // video memory.
    qsizetype bytes = m_image.sizeInBytes();
    for (const QImage& level : m_smaller)
        bytes += level.sizeInBytes();
    return bytes;
}

} // namespace Helvard::Graphics
