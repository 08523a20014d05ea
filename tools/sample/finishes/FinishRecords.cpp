/*
 * Turns finish and surface recipes into the JSON objects of a product document. The records refer
 * to one another by derived names: a master material names its maps by the ids that `Texture`
 * gives its records, and the texture paths are built from those same ids, so a change to the
 * naming has to go through the shared helpers. The functions keep no state, and keys appear in the
 * order in which they are set, because `ordered_json` preserves it.
 */
#include "sample/finishes/FinishRecords.h"

#include "platform/core/Text.h"

#include <nlohmann/json.hpp>

#include <string>

namespace Helvard::Sample::FinishRecords {

namespace {

using Record = nlohmann::ordered_json;

constexpr float DiffuserGlow = 1.5F;

std::string Text(const QString& text)
{
    return text.toStdString();
}

/// The catalogue keeps most of its numbers as text.
std::string Text(float number)
{
    // `QString::number` gives six significant digits by default, which hides the rounding error of
    // a float: 0.3F becomes "0.3", not "0.300000012".
    return Text(QString::number(number));
}

Record Texts(const QStringList& texts)
{
    // Starts as an array so that an empty list gives [] rather than null.
    Record list = Record::array();
    for (const QString& text : texts)
        list.push_back(Text(text));
    return list;
}

Record File(const QString& path)
{
    return {{"url", Text(path)}};
}

QString TextureId(const SurfaceRecipe& surface, Map map)
{
    switch (map) {
    case Map::Albedo: return surface.id + u"-albedo"_s;
    case Map::Normal: return surface.id + u"-normal"_s;
    case Map::Roughness: break;
    }
    // A value added to `Map` without a case of its own would also arrive here and share the
    // roughness id.
    return surface.id + u"-roughness"_s;
}

/// What a finish and its offers have in common.
Record Description(const FinishRecipe& finish)
{
    Record record = TranslationKey(finish);
    record["premium"] = finish.premium;
    record["materials"] = Texts({finish.material});
    record["categories"] = Texts({finish.category});
    return record;
}

} // namespace

QString ThumbnailPath(const QString& finishId)
{
    return u"thumbnails/finishes/%1.jpg"_s.arg(finishId);
}

QString TexturePath(const SurfaceRecipe& surface, Map map)
{
    return u"textures/finishes/%1.jpg"_s.arg(TextureId(surface, map));
}

Record Finish(const FinishRecipe& finish)
{
    Record record = Description(finish);
    record["types"] = Texts(finish.types);
    record["image"] = File(ThumbnailPath(finish.id));
    return record;
}

Record Offer(const FinishRecipe& finish)
{
    Record record = Description(finish);
    record["sapId"] = Text(finish.id);
    // Plain text here, whereas `Finish` wraps the same path in an object with a `url`.
    record["image"] = Text(ThumbnailPath(finish.id));
    return record;
}

Record TranslationKey(const FinishRecipe& finish)
{
    return {{"id", Text(finish.id)}, {"name", "finish-" + Text(finish.id)}};
}

Record FinishCategory(const FinishRecipe& finish)
{
    return {{"id", Text(finish.category)}, {"name", "finish-category-" + Text(finish.category)}};
}

Record FinishMaterial(const FinishRecipe& finish)
{
    return {{"id", Text(finish.material)},
            {"name", "material-" + Text(finish.material)},
            {"types", Texts(finish.types)},
            {"image", File(ThumbnailPath(finish.id))}};
}

Record MasterMaterial(const FinishRecipe& finish, const SurfaceRecipe* surface)
{
    const FinishLook& look = finish.look;
    Record record{{"id", Text(finish.id)},
                  {"finish", Text(finish.id)},
                  {"category", "master"},
                  {"color", Text(look.color)},
                  {"metalness", Text(look.metalness)},
                  {"roughness", Text(look.roughness)},
                  {"anisotropy", Text(look.anisotropy)}};
    if (surface)
        record["map"] = Text(TextureId(*surface, Map::Albedo));
    if (surface && surface->relief)
        record["normalMap"] = Text(TextureId(*surface, Map::Normal));
    if (surface && surface->sheen)
        record["roughnessMap"] = Text(TextureId(*surface, Map::Roughness));
    if (!look.emissive.isEmpty()) {
        record["emissive"] = Text(look.emissive);
        record["emissiveIntensity"] = DiffuserGlow;
        // Has to follow the `map` step above, whose texture id it reuses so that the glow carries
        // the pattern of the surface.
        record["emissiveMap"] = record.value("map", "");
    }
    // An opaque finish gets neither key. The opacity stays a number, unlike metalness and
    // roughness, which are written as text.
    if (look.opacity < 1) {
        record["transparent"] = true;
        record["opacity"] = look.opacity;
    }
    return record;
}

Record Texture(const SurfaceRecipe& surface, Map map)
{
    // The images are small enough to serve every quality.
    const Record file = File(TexturePath(surface, map));
    // `repeat` is the number of tiles per metre, as the inverse of the tile's size: 0.5 m by 0.25
    // m gives "2" and "4".
    return {{"id", Text(TextureId(surface, map))},
            {"file", file},
            {"medium", file},
            {"small", file},
            {"repeat", Record::array({Text(1 / surface.size.at(0)), Text(1 / surface.size.at(1))})}};
}

} // namespace Helvard::Sample::FinishRecords
