#pragma once

#include <QString>
#include <QVector2D>

#include <cstdint>
#include <memory>

namespace Helvard::AssetDefinitions {

/// An image file to load and how it is laid on a surface.
struct TextureDefinition {
    QString id;
    QString file; ///< Content path, or the file name of a photo.
    float wrapS;
    float wrapT;
    QVector2D offset;
    QVector2D repeat; ///< The tiling; for a triplanar map, its scale.
    float rotation;
    bool useTriplanarMapping;

    /// A wrap value below 0.01 is stored as 1.
    TextureDefinition(QString id, QString file, float wrapS, float wrapT, QVector2D repeat, QVector2D offset,
                      float rotation, bool useTriplanarMapping);

    /// Only the id is compared: a blueprint holds one definition a texture.
    bool operator==(const TextureDefinition& other) const { return id == other.id; }

    std::int32_t Hash() const;
    QString ToString() const { return id; }
};

using TextureDefinitionPtr = std::shared_ptr<TextureDefinition>;

} // namespace Helvard::AssetDefinitions
