/*
 * Renders drawings to images of an exact pixel size. `Render` takes the untinted drawing from a
 * shared cache, which `Rasterize` fills on a miss, and colours its own copy, so one entry serves
 * every tint.
 */
#include "ui/toolkit/pictures/LineArt.h"

#include "platform/core/Log.h"

#include <QCache>
#include <QImageReader>
#include <QPainter>
#include <QStandardPaths>

namespace Helvard::UI::LineArt {

namespace {

// Entries cost their size in bytes: a 64 by 64 icon at 4 bytes a pixel costs 16384, so 1024 of
// them fit.
constexpr qsizetype CacheBytes = 16 << 20;

QString FileOf(const QString& name)
{
    static const QString iconFolder = QStandardPaths::locate(QStandardPaths::GenericDataLocation,
                                                             u"bootstrap-icons/svg"_s, QStandardPaths::LocateDirectory);
    return name.startsWith(u':') ? name : u"%1/%2.svg"_s.arg(iconFolder, name);
}

QImage Rasterize(const QString& name, QSize pixels)
{
    QImageReader reader(FileOf(name));
    // A square drawing asked for at 48 by 32 is read at 32 by 32, then centred 8 pixels from the
    // left.
    reader.setScaledSize(reader.size().scaled(pixels, Qt::KeepAspectRatio));
    const QImage drawing = reader.read();
    if (drawing.isNull()) {
        Log::Warning(u"There is no drawing named "_s + name);
        return {};
    }

    QImage centred(pixels, QImage::Format_ARGB32_Premultiplied);
    centred.fill(Qt::transparent);
    QPainter(&centred).drawImage((pixels.width() - drawing.width()) / 2, (pixels.height() - drawing.height()) / 2,
                                 drawing);
    return centred;
}

QImage Cached(const QString& name, QSize pixels)
{
    static QCache<QString, QImage> cache(CacheBytes);
    const QString key = u"%1x%2 "_s.arg(pixels.width()).arg(pixels.height()) + name;
    if (const QImage* known = cache.object(key))
        return *known;
    QImage image = Rasterize(name, pixels);
    // The cache owns the new copy and may delete it at once if it is too large, so the caller gets
    // `image` instead. A null image is stored too, at cost 0, which spares a repeated search and
    // warning.
    cache.insert(key, new QImage(image), image.sizeInBytes());
    return image;
}

} // namespace

QImage Render(const QString& name, QSize pixels, const QColor& tint)
{
    QImage image = Cached(name, pixels);
    if (!image.isNull() && tint.isValid()) {
        QPainter painter(&image);
        // SourceIn keeps the drawing's alpha and replaces its colour. Painting detaches this image
        // from the cached one, which stays untinted.
        painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        painter.fillRect(image.rect(), tint);
    }
    return image;
}

QSize NativeSize(const QString& name)
{
    return QImageReader(FileOf(name)).size();
}

} // namespace Helvard::UI::LineArt
