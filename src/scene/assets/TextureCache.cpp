/*
 * Keeps textures and sprites in two separate tables keyed by path, and sends both through the same
 * two helpers so that they share their rules for duplicates and null paths.
 */
#include "scene/assets/TextureCache.h"

#include "platform/core/Log.h"
#include "platform/core/Text.h"

namespace Helvard::Assets {

namespace {

template <typename Value>
void Add(QHash<QString, Value>& table, const QString& path, const Value& value)
{
    // The first entry wins: a second add leaves the stored value as it was, even when that value
    // is a null texture.
    if (table.contains(path))
        Log::Error(u"Already had texture %1 in cache"_s.arg(path));
    else
        table.insert(path, value);
}

template <typename Value>
bool Has(const QHash<QString, Value>& table, const QString& path, QStringView kind)
{
    // Qt tells null from empty, so an empty but non-null path is looked up without an error.
    if (path.isNull())
        Log::Error(u"Trying to use null as %1 path!"_s.arg(kind));
    return !path.isNull() && table.contains(path);
}

} // namespace

void TextureCache::AddTexture(const QString& path, const Graphics::TexturePtr& texture)
{
    Add(m_textureMapping, path, texture);
}

bool TextureCache::HasTexture(const QString& path) const
{
    return Has(m_textureMapping, path, u"texture");
}

void TextureCache::AddSprite(const QString& path, const QImage& sprite)
{
    Add(m_spriteMapping, path, sprite);
}

bool TextureCache::HasSprite(const QString& path) const
{
    return Has(m_spriteMapping, path, u"sprite");
}

void TextureCache::ClearCache()
{
    m_textureMapping.clear();
    m_spriteMapping.clear();
}

} // namespace Helvard::Assets
