/*
 * Compares the smaller levels that Texture makes from a picture with those that the graphics
 * device generates from the same pixels. The device's levels are read back one by one through a
 * framebuffer and may differ slightly.
 */
#include "platform/graphics/Texture.h"
#include "platform/graphics/render/GpuDevice.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace Helvard::Graphics {
namespace {

/// Odd sides, straight alpha and no two neighbours alike, so that every way of halving shows.
QImage Busy(QSize size)
{
    QImage image(size, QImage::Format_RGBA8888);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y,
                           qRgba((x * 53 + y * 17) % 256, (x * y * 7) % 256, (x + y * 29) % 256, 128 + x * y % 128));
    }
    return image;
}

/// The largest difference of one channel of one pixel.
int Difference(const QImage& a, const QImage& b)
{
    // Both pictures must have the same size and four bytes a pixel, as nothing here checks it.
    int worst = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (qsizetype byte = 0; byte < a.width() * 4; ++byte)
            worst = std::max(worst, std::abs(a.constScanLine(y)[byte] - b.constScanLine(y)[byte]));
    }
    return worst;
}

TEST(TextureTest, MipmapsMadeWithAPictureMatchThoseThatTheDeviceMakes)
{
    const TexturePtr texture = Texture::FromImage(Busy({37, 20}));
    // Halving rounds down but not below 1: 37 x 20, 18 x 10, 9 x 5, 4 x 2, 2 x 1, 1 x 1.
    ASSERT_EQ(texture->LevelCount(), 6);
    EXPECT_EQ(texture->Level(5).size(), QSize(1, 1));
    EXPECT_EQ(Texture::FromImage(Busy({37, 20}), Texture::Mipmaps::Off)->LevelCount(), 1);

    GpuDevice device;
    // The calls below need a current context, so this has to come first.
    device.Activate();
    QOpenGLExtraFunctions& gl = device.Gl();
    GLuint name = 0;
    GLuint framebuffer = 0;
    gl.glGenTextures(1, &name);
    gl.glGenFramebuffers(1, &framebuffer);
    gl.glBindTexture(GL_TEXTURE_2D, name);
    const QImage& image = texture->Image();
    gl.glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width(), image.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                    image.constBits());
    gl.glGenerateMipmap(GL_TEXTURE_2D);

    gl.glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    for (int level = 1; level < texture->LevelCount(); ++level) {
        const QImage& made = texture->Level(level);
        QImage devices(made.size(), QImage::Format_RGBA8888);
        // Pixels are read from a framebuffer, not from a texture, so each level is attached before
        // it is read.
        gl.glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, name, level);
        gl.glReadPixels(0, 0, made.width(), made.height(), GL_RGBA, GL_UNSIGNED_BYTE, devices.bits());
        // Two steps of 255 leave room for different rounding.
        EXPECT_LE(Difference(made, devices), 2) << "level " << level;
    }
    gl.glDeleteFramebuffers(1, &framebuffer);
    gl.glDeleteTextures(1, &name);
}

} // namespace
} // namespace Helvard::Graphics
