#include "ui/editing/photo/PhotoFile.h"

#include "ui/editing/photo/PngShrinking.h"

#include <QBuffer>
#include <QColorSpace>
#include <QFile>
#include <QImageReader>
#include <QTransform>
#include <QtEndian>

#include <algorithm>
#include <optional>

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

/// As the reader turns a picture by its metadata.
QImage Transformed(QImage picture, QImageIOHandler::Transformations transformation)
{
    picture = std::move(picture).mirrored(transformation.testFlag(QImageIOHandler::TransformationMirror),
                                          transformation.testFlag(QImageIOHandler::TransformationFlip));
    if (transformation.testFlag(QImageIOHandler::TransformationRotate90))
        picture = picture.transformed(QTransform().rotate(90));
    return picture;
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

/// A PNG is shrunk as its rows come from the file, so that neither a large file nor its picture is held whole.
/// Nothing when the file is no PNG, is not to be shrunk or is interlaced.
std::optional<QImage> ShrinkPng(QFile& file, int side)
{
    QImageReader reader(&file);
    if (side <= 0 || reader.format() != "png")
        return std::nullopt;
    const QSize size = reader.size();
    if (size.isEmpty() || qint64{size.width()} * size.height() > MostPixels)
        return QImage();
    const QSize covering = size.scaled(side, side, Qt::KeepAspectRatioByExpanding).expandedTo({1, 1});
    if (covering.width() >= size.width())
        return std::nullopt;
    const QImageIOHandler::Transformations transformation = reader.transformation();
    if (!file.seek(0))
        return QImage();
    std::optional<QImage> shrunk = DecodePngAtSize(file, covering);
    if (shrunk)
        return Transformed(*std::move(shrunk), transformation);
    return shrunk;
}

QImage Read(const QString& path, int side)
{
    QFile file(path);
    // Pipes and devices have no size, and opening one may block.
    if (file.size() == 0 || file.size() > MostBytes || !file.open(QFile::ReadOnly))
        return {};

    std::optional<QImage> shrunk = ShrinkPng(file, side);
    if (!shrunk && !file.seek(0))
        return {};
    QImage photo = shrunk ? *std::move(shrunk) : Decode(file.readAll(), side);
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
