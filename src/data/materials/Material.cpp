/*
 * Builds the material of a photo finish and turns a material's textual settings into values the
 * renderer can use. The per-map getters in the header pass their own flag or scale to `UseTpm` and
 * `TpmScale`, which fall back to the material's shared triplanar settings.
 */
#include "data/materials/Material.h"

#include "data/reference/DataUtility.h"
#include "platform/core/Log.h"

namespace Helvard::Data {

MaterialPtr Material::CreateCustomMaterial(const QString& id, const QString& category, const QString& finish,
                                           const QString& map, const MaterialPtr& baseMaterial)
{
    auto material = std::make_shared<Material>();
    material->id = id;
    material->category = category;
    material->finish = finish;
    material->map = map;
    // Without a base, metalness and roughness stay empty texts; the material is still returned.
    if (baseMaterial) {
        material->metalness = baseMaterial->metalness;
        material->roughness = baseMaterial->roughness;
    } else {
        Log::Warning(u"Creating new custom material with no base material"_s);
    }
    return material;
}

QVector2D Material::NormalScaleVec2() const
{
    // An empty list gives (1, 1), but a single entry "2" gives (2, 0), because missing entries
    // read as 0.
    return DataUtility::ParseVector(normalScale, {1, 1, 1}).toVector2D();
}

QString Material::ToString() const
{
    return u"%1 (%2)"_s.arg(finish, id);
}

bool Material::UseTpm(const QString& ownFlag) const
{
    const QString flag = ownFlag.trimmed().toLower();
    if (flag.isEmpty())
        return useTriplanarMapping;
    if (flag == u"true" || flag == u"1" || flag == u"yes" || flag == u"on")
        return true;
    if (flag == u"false" || flag == u"0" || flag == u"no" || flag == u"off")
        return false;
    // Only text that is neither empty nor a known word gets here, for example "maybe".
    Log::Error(
        u"Material %1 has \"%2\" where true or false is expected; it follows useTriplanarMapping"_s.arg(id, ownFlag));
    return useTriplanarMapping;
}

QVector2D Material::TpmScale(const QStringList& ownScale) const
{
    // One own entry is ignored in favour of the shared scale; if that is empty too, the result is
    // (1, 1).
    return DataUtility::ParseVector(ownScale.size() == 2 ? ownScale : triplanarMappingScale, {1, 1, 1}).toVector2D();
}

} // namespace Helvard::Data
