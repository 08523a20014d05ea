#include "ui/toolkit/pictures/Sprite.h"

#include "scene/assets/AssetManager.h"

namespace Helvard::UI {

QImage Sprite::Load() const
{
    if (m_path.isEmpty())
        return m_image;
    // What cannot be had comes back as a small, transparent image.
    const QImage image = Assets::AssetManager::Instance().LoadSprite(m_path, m_custom);
    const bool blank = image.size() == QSize(8, 8) && image.pixelColor(4, 4).alpha() == 0;
    return blank ? QImage() : image;
}

bool Sprite::operator==(const Sprite& other) const
{
    return m_path == other.m_path && m_custom == other.m_custom && m_image.cacheKey() == other.m_image.cacheKey();
}

} // namespace Helvard::UI
