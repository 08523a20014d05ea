#pragma once

#include "data/Forward.h"
#include "data/catalogue/File.h"
#include "platform/core/Json.h"

#include <QString>
#include <QStringList>
#include <QVector2D>

#include <optional>

namespace Helvard::Data {

/// An image of the catalogue, in up to three qualities, with its tiling.
struct Texture {
    enum class TextureQuality { small, medium, full };

    /// The quality that the scene loads.
    static inline TextureQuality TargetTextureQuality = TextureQuality::full;
    /// The quality that the content check counts as needed on the device.
    static inline TextureQuality PreDownloadTextureQuality = TextureQuality::full;

    QString id;
    std::optional<File> file;
    std::optional<File> medium;
    std::optional<File> small;
    QString wrapS;
    QString wrapT;
    QStringList repeat;
    QStringList offset;
    float rotation = 0;

    /// The texture of a photo finish; `fileName` lies in the custom texture folder.
    static TexturePtr CreateCustomTexture(const QString& id, const QString& fileName, const QStringList& repeat);

    const std::optional<File>& FileOfQuality(TextureQuality quality) const;
    const std::optional<File>& CurrentFileTarget() const { return FileOfQuality(TargetTextureQuality); }

    QVector2D RepeatVec2() const;
    void SetRepeatVec2(QVector2D value);
    QVector2D OffsetVec2() const;
    void SetOffsetVec2(QVector2D value);

    QString ToString() const;

    HELVARD_JSON_RECORD(Texture, id, file, medium, small, wrapS, wrapT, repeat, offset, rotation)
};

} // namespace Helvard::Data
