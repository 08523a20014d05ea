/*
 * Colours each pixel by its distance from a centred box, scaled so that the middle of each picture
 * edge lies about 1 away.
 */
#include "scene/visualization/ShadowImage.h"

#include <algorithm>
#include <cmath>

namespace Helvard::Visualization {

QImage SoftShadowImage(float spread, const std::function<QRgb(float closeness)>& colour)
{
    constexpr int Edge = 128;
    const auto beyondBox = [spread](int pixel) {
        const float fromCentre = std::abs(2 * (static_cast<float>(pixel) + 0.5F) / Edge - 1);
        // With spread 2, pixel 95 is still over the box and gives 0, while pixel 127 gives 0.984.
        // A spread of 1 would divide by zero.
        return std::max(fromCentre * spread - 1, 0.0F) / (spread - 1);
    };
    QImage image(Edge, Edge, QImage::Format_ARGB32);
    for (int y = 0; y < Edge; ++y) {
        for (int x = 0; x < Edge; ++x)
            image.setPixel(x, y, colour(std::max(1 - std::hypot(beyondBox(x), beyondBox(y)), 0.0F)));
    }
    return image;
}

} // namespace Helvard::Visualization
