#include "ui/editing/photo/PhotoFile.h"

#include <QBuffer>
#include <QColorSpace>
#include <QFile>
#include <QImageReader>
#include <QtEndian>

#include <algorithm>

namespace Helvard::UI {

namespace {

constexpr qint64 MostPixels = 120'000'000;
constexpr qint64 MostBytes = 4 * MostPixels;

/// The decoder fills what is missing with grey and reports success, so the end marker is looked for here. The
/// segments before the pixels are skipped, because a thumbnail in one of them has an end marker of its own.
bool IsWholeJpeg(const QByteArray& file)
{
    constexpr char MarkerPrefix = '\xFF';
    constexpr char StartOfScan = '\xDA';
    constexpr qsizetype MarkerSize = 2;

    qsizetype at = MarkerSize;
    while ((at = file.indexOf(MarkerPrefix, at)) >= 0 && at + 2 * MarkerSize <= file.size()) {
        if (file[at + 1] == StartOfScan)
            return file.indexOf("\xFF\xD9", at) >= 0;
        const bool isPadding = file[at + 1] == MarkerPrefix;
        at += isPadding ? 1 : MarkerSize + qFromBigEndian<quint16>(file.constData() + at + MarkerSize);
    }
    return false;
}

/// With a `side` of 0, at the full size.
QImage Decode(QByteArray file, int side)
{
    QBuffer buffer(&file);
    QImageReader reader(&buffer);
    reader.setAutoTransform(true);
    if (reader.format() != "png" && (reader.format() != "jpeg" || !IsWholeJpeg(file)))
        return {};
    const QSize size = reader.size();
    if (size.isEmpty() || qint64{size.width()} * size.height() > MostPixels)
        return {};

    const QSize covering = size.scaled(side, side, Qt::KeepAspectRatioByExpanding).expandedTo({1, 1});
    const bool shrinks = side > 0 && covering.width() < size.width();
    // The JPEG decoder leaves out the detail that the smaller picture cannot show, instead of making it first.
    if (shrinks && reader.format() == "jpeg") {
        reader.setScaledSize(covering);
        return reader.read();
    }
    // The reader's own limit, which holds for the whole process, covers only what it has to allocate itself.
    QImage photo(size, reader.imageFormat());
    if (!reader.read(&photo))
        return {};
    return shrinks ? photo.scaled(side, side, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation) : photo;
}

QImage Read(const QString& path, int side)
{
    QFile file(path);
    // Pipes and devices have no size, and opening one may block.
    if (file.size() == 0 || file.size() > MostBytes || !file.open(QFile::ReadOnly))
        return {};

    QImage photo = Decode(file.readAll(), side);
    photo.convertTo(QImage::Format_RGB32);
    if (photo.colorSpace().isValid())
        photo.convertToColorSpace(QColorSpace::SRgb);
    return photo;
}

} // namespace

QImage LoadPhoto(const QString& path)
{
    return Read(path, 0);
}

QImage LoadThumbnail(const QString& path, int side)
{
    return Read(path, std::max(side, 1));
}

} // namespace Helvard::UI
