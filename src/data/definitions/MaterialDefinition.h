#pragma once

#include "data/definitions/TextureDefinition.h"

#include <QColor>
#include <QString>
#include <QStringList>
#include <QVector2D>

#include <cstdint>
#include <memory>
#include <optional>

namespace Helvard::AssetDefinitions {

struct MaterialDefinition;
using MaterialDefinitionPtr = std::shared_ptr<MaterialDefinition>;

/// Everything needed to make one render material. A map may be null.
struct MaterialDefinition {
    static inline const QString MainShaderName = QStringLiteral("Zelvor3D/Zelvor Helvard Main Shader");
    static inline const QString TransparentShaderName = QStringLiteral("Zelvor3D/Zelvor Helvard Transparent Shader");
    static inline const QString MirrorShaderName = QStringLiteral("Zelvor3D/Zelvor Helvard Mirror Shader");
    static inline const QString OcclusionShaderName = QStringLiteral("Zelvor3D/Zelvor Stencil Shader");

    QString name = QStringLiteral("undefined");
    QString shaderName; ///< Empty leaves the choice to `ShaderName`.
    QColor color{0, 0, 0, 0};
    float roughness = 1;
    float metalness = 0;
    float anisotropy = 0;
    TextureDefinitionPtr map;
    TextureDefinitionPtr lightMap;
    TextureDefinitionPtr aoMap;
    TextureDefinitionPtr normalMap;
    TextureDefinitionPtr roughnessMap;
    TextureDefinitionPtr metalnessMap;
    TextureDefinitionPtr emissiveMap;
    std::optional<QColor> emissiveColor;
    float emissiveIntensity = 0;
    TextureDefinitionPtr alphaMap;
    bool uv2Alpha = false; ///< The alpha map is read with the second UV set.
    QVector2D normalScale;
    float envMapIntensity = 0;
    float lightMapIntensity = 0;
    float opacity = 0;
    float rotation = 0; ///< Of the textures, in degrees.
    bool transparent = false;
    int materialId = 1;  ///< Number of the model's material slot to fill.
    bool custom = false; ///< The albedo map is a user's photo.
    std::int32_t hash = -1;
    QStringList componentTypes;

    /// Shared; stands in for a mesh that has no material.
    static const MaterialDefinitionPtr& Undefined();
    /// Shared by all mirror planes.
    static const MaterialDefinitionPtr& MirrorMaterialDefinition();

    /// `shaderName` when it is set, else the transparent or the main shader.
    const QString& ShaderName() const;

    /// Compares name, colour, roughness, metalness, the textures' rotation, transparency, opacity and shader, and
    /// whether the albedo, light, normal and roughness maps are the very same objects. Together with `Hash` it decides
    /// whether a render material can be shared: the same finish on a horizontally paneled wall and beside it is turned
    /// on the one only.
    bool operator==(const MaterialDefinition& other) const;

    std::int32_t Hash() const { return hash; }
    QString ToString() const { return name; }
};

} // namespace Helvard::AssetDefinitions
