/*
 * Stores how a texture is laid on a surface and hashes all of its fields.
 */
#include "data/definitions/TextureDefinition.h"

#include "data/IHelvardHashable.h"

#include <bit>

namespace Helvard::AssetDefinitions {

namespace {

float UsableWrap(float wrap)
{
    // Zero and negative values become 1 as well. So does 0.01F, which as a double is about
    // 0.0099999998.
    return static_cast<double>(wrap) < 0.01 ? 1 : wrap;
}

} // namespace

// Takes repeat before offset, while the fields stand the other way round; both are QVector2D, so a
// swap would compile.
TextureDefinition::TextureDefinition(QString id, QString file, float wrapS, float wrapT, QVector2D repeat,
                                     QVector2D offset, float rotation, bool useTriplanarMapping)
    : id(std::move(id)), file(std::move(file)), wrapS(UsableWrap(wrapS)), wrapT(UsableWrap(wrapT)), offset(offset),
      repeat(repeat), rotation(rotation), useTriplanarMapping(useTriplanarMapping)
{
}

std::int32_t TextureDefinition::Hash() const
{
    Data::HashFold hash(Data::HashFold::Of(id));
    hash.Add(file);
    // Hashes the exact bits, so the smallest change in a number counts.
    for (const float number : {wrapS, wrapT, offset.x(), offset.y(), repeat.x(), repeat.y(), rotation})
        hash.Add(std::bit_cast<std::int32_t>(number));
    return hash.Add(useTriplanarMapping ? 1 : 0).Value();
}

} // namespace Helvard::AssetDefinitions
