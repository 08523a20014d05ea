#include "app/persistence/Png.h"

#include "platform/core/Log.h"

#include <QBuffer>

namespace Helvard::Controllers {

std::optional<QByteArray> EncodePng(const QImage& image)
{
    // For a PNG this only picks the effort. The user waits for it, and the highest effort saves little.
    constexpr int QuickCompression = 80;
    QBuffer buffer;
    if (image.save(&buffer, "PNG", QuickCompression))
        return buffer.data();
    Log::Error(u"Could not encode an image of %1 x %2 pixels"_s.arg(image.width()).arg(image.height()));
    return std::nullopt;
}

} // namespace Helvard::Controllers
