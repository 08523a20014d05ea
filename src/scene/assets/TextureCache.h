#pragma once

#include "platform/graphics/Texture.h"

#include <QHash>
#include <QImage>
#include <QString>

namespace Helvard::Assets {

/// Textures and sprites by path. Adding a path twice, or asking about a null path, logs an error.
class TextureCache {
public:
    /// A null texture records that the load failed.
    void AddTexture(const QString& path, const Graphics::TexturePtr& texture);
    bool HasTexture(const QString& path) const;
    Graphics::TexturePtr GetTexture(const QString& path) const { return m_textureMapping.value(path); }

    void AddSprite(const QString& path, const QImage& sprite);
    bool HasSprite(const QString& path) const;
    QImage GetSprite(const QString& path) const { return m_spriteMapping.value(path); }

    void ClearCache();

private:
    QHash<QString, Graphics::TexturePtr> m_textureMapping;
    QHash<QString, QImage> m_spriteMapping;
};

} // namespace Helvard::Assets
