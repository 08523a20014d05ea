/*
 * Creates the texture of a photo finish, picks the file for a quality, and translates tiling
 * between stored texts and vectors. `CurrentFileTarget` in the header goes through `FileOfQuality`
 * with the static target quality, so changing that static redirects every texture at once.
 */
#include "data/materials/Texture.h"

#include "data/models/PoseTexts.h"
#include "data/reference/DataUtility.h"
#include "platform/core/Log.h"

namespace Helvard::Data {

TexturePtr Texture::CreateCustomTexture(const QString& id, const QString& fileName, const QStringList& repeat)
{
    auto texture = std::make_shared<Texture>();
    texture->id = id;
    texture->file = File{fileName};
    texture->repeat = repeat;
    return texture;
}

const std::optional<File>& Texture::FileOfQuality(TextureQuality quality) const
{
    // The optional is returned as it is: a texture without a medium file yields an empty one, not
    // the full file. The reference points into this texture and must not outlive it.
    switch (quality) {
    case TextureQuality::small: return small;
    case TextureQuality::medium: return medium;
    case TextureQuality::full: return file;
    }
    // Reached only by a value outside the enumeration.
    Log::Error(u"Fetching unknown texture quality, using full as fallback"_s);
    return file;
}

QVector2D Texture::RepeatVec2() const
{
    return DataUtility::ParseVector(repeat, {1, 1, 1}).toVector2D();
}

void Texture::SetRepeatVec2(QVector2D value)
{
    repeat = {FloatText(value.x()), FloatText(value.y())};
}

QVector2D Texture::OffsetVec2() const
{
    return DataUtility::ParseVector(offset).toVector2D();
}

void Texture::SetOffsetVec2(QVector2D value)
{
    offset = {FloatText(value.x()), FloatText(value.y())};
}

QString Texture::ToString() const
{
    return u"%1 | %2"_s.arg(id, file ? file->url : QString());
}

} // namespace Helvard::Data
