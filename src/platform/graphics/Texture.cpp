#include "platform/graphics/Texture.h"

namespace Helvard::Graphics {

TexturePtr Texture::FromImage(const QImage& image, Mipmaps mipmaps)
{
    if (image.isNull())
        return nullptr;
    Texture texture(Kind::Picture, image.size());
    texture.m_image =
        image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_RGBA8888 : QImage::Format_RGBX8888);
    texture.m_mipmaps = mipmaps;
    return std::make_shared<Texture>(std::move(texture));
}

TexturePtr Texture::Decode(const QByteArray& bytes)
{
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
    texture.m_samples = samples;
    return std::make_shared<Texture>(std::move(texture));
}

TexturePtr Texture::Cube(int edge)
{
    Texture texture(Kind::Cube, {edge, edge});
    texture.m_mipmaps = Mipmaps::On;
    return std::make_shared<Texture>(std::move(texture));
}

} // namespace Helvard::Graphics
