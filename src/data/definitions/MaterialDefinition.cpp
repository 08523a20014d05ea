/*
 * Supplies the two shared material definitions, picks the shader and decides when two definitions
 * count as the same material. Colours and most numbers are compared with a tolerance, maps by
 * address. The stock definitions are made on first use and handed out as pointers to changeable
 * objects, so a change through one holder reaches all of them.
 */
#include "data/definitions/MaterialDefinition.h"

#include <QVector4D>

#include <algorithm>
#include <cmath>
#include <limits>

namespace Helvard::AssetDefinitions {

namespace {

bool SameColor(const QColor& a, const QColor& b)
{
    // The limit is on the squared distance, so colours may lie about 0.00001 apart. One step of an
    // 8-bit channel is 1/255, squared about 0.000015, and already counts as different.
    const auto channels = [](const QColor& c) { return QVector4D(c.redF(), c.greenF(), c.blueF(), c.alphaF()); };
    return (channels(a) - channels(b)).lengthSquared() < 9.9999994e-11F;
}

bool Approximately(float a, float b)
{
    // The tolerance is a millionth of the larger value: 1 and 1.0000005 match, 0 and 0.0000001 do
    // not. The tiny second bound lets 0 match 0, which a strict comparison with a tolerance of 0
    // would refuse.
    return std::abs(a - b) <
           std::max(1e-6F * std::max(std::abs(a), std::abs(b)), 8 * std::numeric_limits<float>::denorm_min());
}

MaterialDefinitionPtr MakeMirror()
{
    auto mirror = std::make_shared<MaterialDefinition>();
    mirror->name = QStringLiteral("mirrormaterial");
    mirror->shaderName = MaterialDefinition::MirrorShaderName;
    mirror->color = Qt::white;
    mirror->roughness = 0;
    mirror->metalness = 1;
    mirror->emissiveColor = QColor(Qt::black);
    mirror->emissiveIntensity = 1;
    mirror->normalScale = {1, 1};
    mirror->envMapIntensity = 1;
    mirror->lightMapIntensity = 1;
    mirror->opacity = 1;
    // Differs from the default of -1, which the undefined material keeps.
    mirror->hash = -2;
    return mirror;
}

} // namespace

const MaterialDefinitionPtr& MaterialDefinition::Undefined()
{
    static const MaterialDefinitionPtr undefined = std::make_shared<MaterialDefinition>();
    return undefined;
}

const MaterialDefinitionPtr& MaterialDefinition::MirrorMaterialDefinition()
{
    static const MaterialDefinitionPtr mirror = MakeMirror();
    return mirror;
}

const QString& MaterialDefinition::ShaderName() const
{
    if (!shaderName.isEmpty())
        return shaderName;
    return transparent ? TransparentShaderName : MainShaderName;
}

bool MaterialDefinition::operator==(const MaterialDefinition& other) const
{
    // The resolved shader is compared, so an empty shaderName equals an explicit MainShaderName
    // when neither material is transparent.
    return map == other.map && lightMap == other.lightMap && normalMap == other.normalMap &&
           roughnessMap == other.roughnessMap && name == other.name && SameColor(color, other.color) &&
           Approximately(roughness, other.roughness) && Approximately(metalness, other.metalness) &&
           rotation == other.rotation && transparent == other.transparent && Approximately(opacity, other.opacity) &&
           ShaderName() == other.ShaderName();
}

} // namespace Helvard::AssetDefinitions
