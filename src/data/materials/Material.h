#pragma once

#include "data/Forward.h"
#include "platform/core/Json.h"

#include <QString>
#include <QStringList>
#include <QVector2D>

namespace Helvard::Data {

/// The render parameters of a finish (category "master") or their override for one mesh (category "mesh").
/// Map fields hold texture ids; colours and most numbers are kept as the catalogue's texts.
struct Material {
    static inline const QString MasterCategory = QStringLiteral("master");
    static inline const QString MeshCategory = QStringLiteral("mesh");

    QString id;
    QString finish;
    QString mesh;
    QString model;
    QString category;
    QString type;
    QString color;
    QString metalness;
    QString roughness;
    QString anisotropy;
    QString map;
    QString lightMap;
    QString aoMap;
    QString normalMap;
    QString bumpMap;
    QString roughnessMap;
    QString metalnessMap;
    QString emissiveMap;
    QString emissive;
    float emissiveIntensity = 0;
    QString alphaMap;
    QString parent;
    QString materialId; ///< Number of the model's material slot that this material fills; empty means 1.
    bool inherit = false;
    bool useTriplanarMapping = false;
    QStringList triplanarMappingScale;
    QStringList normalScale;
    float envMapIntensity = 1;
    float lightMapIntensity = 1;
    QStringList join;
    float opacity = 1;
    bool transparent = false;
    bool useUv2WithAlphaMap = true;
    QString useTpmForEmissiveMap;
    QString useTpmForMetalnessMap;
    QString useTpmForRoughnessMap;
    QString useTpmForNormalMap;
    QString useTpmForMap;
    QStringList tpmScaleForEmissiveMap;
    QStringList tpmScaleForMap;
    QStringList tpmScaleForNormalMap;
    QStringList tpmScaleForMetalnessMap;
    QStringList tpmScaleForRoughnessMap;
    QStringList componentType; ///< The choices a mesh material applies to; empty means all.
    bool visible = true;

    /// The material of a photo finish. It takes its metalness and roughness from `baseMaterial`, which may be null.
    static MaterialPtr CreateCustomMaterial(const QString& id, const QString& category, const QString& finish,
                                            const QString& map, const MaterialPtr& baseMaterial);

    QVector2D NormalScaleVec2() const;

    /// Whether a map is projected triplanarly: its own flag, else `useTriplanarMapping`.
    /// The flag reads "true", "1", "yes" and "on" and their opposites, in any letter case; any other text logs an error
    /// and counts as empty.
    bool UseTpmForEmissiveMap() const { return UseTpm(useTpmForEmissiveMap); }
    bool UseTpmForMetalnessMap() const { return UseTpm(useTpmForMetalnessMap); }
    bool UseTpmForRoughnessMap() const { return UseTpm(useTpmForRoughnessMap); }
    bool UseTpmForNormalMap() const { return UseTpm(useTpmForNormalMap); }
    bool UseTpmForMap() const { return UseTpm(useTpmForMap); }

    /// A map's triplanar scale: its own when that has exactly two entries, else `triplanarMappingScale`.
    QVector2D TpmScaleForEmissiveMap() const { return TpmScale(tpmScaleForEmissiveMap); }
    QVector2D TpmScaleForMap() const { return TpmScale(tpmScaleForMap); }
    QVector2D TpmScaleForNormalMap() const { return TpmScale(tpmScaleForNormalMap); }
    QVector2D TpmScaleForMetalnessMap() const { return TpmScale(tpmScaleForMetalnessMap); }
    QVector2D TpmScaleForRoughnessMap() const { return TpmScale(tpmScaleForRoughnessMap); }

    QString ToString() const;

    HELVARD_JSON_RECORD(Material, id, finish, mesh, model, category, type, color, metalness, roughness, anisotropy, map,
                        lightMap, aoMap, normalMap, bumpMap, roughnessMap, metalnessMap, emissiveMap, emissive,
                        emissiveIntensity, alphaMap, parent, materialId, inherit, useTriplanarMapping,
                        triplanarMappingScale, normalScale, envMapIntensity, lightMapIntensity, join, opacity,
                        transparent, useUv2WithAlphaMap, useTpmForEmissiveMap, useTpmForMetalnessMap,
                        useTpmForRoughnessMap, useTpmForNormalMap, useTpmForMap, tpmScaleForEmissiveMap, tpmScaleForMap,
                        tpmScaleForNormalMap, tpmScaleForMetalnessMap, tpmScaleForRoughnessMap, componentType, visible)

private:
    bool UseTpm(const QString& ownFlag) const;
    QVector2D TpmScale(const QStringList& ownScale) const;
};

} // namespace Helvard::Data
