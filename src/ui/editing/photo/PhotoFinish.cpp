/*
 * Makes a finish out of the cropped photo and puts it on a design. CacheRecords takes a free id
 * from UnusedId, writes the picture file and only then caches a texture, a finish and a material
 * that share this id. Apply stores just the id in the design, so the records have to be cached for
 * it to mean anything.
 */
#include "ui/editing/photo/PhotoFinish.h"

#include "app/persistence/CustomFinishFiles.h"
#include "app/persistence/DataPaths.h"
#include "data/catalogue/Product.h"
#include "data/constants/ComponentTypes.h"
#include "data/design/Design.h"
#include "data/materials/Material.h"
#include "data/materials/Texture.h"
#include "data/store/IDataContext.h"
#include "platform/core/Failure.h"
#include "platform/core/Log.h"

#include <QDir>

#include <algorithm>

namespace Helvard::UI::PhotoFinish {

using namespace Data;
namespace Type = DataConstants::ComponentType;

namespace {

QString FileNameOf(const QString& id)
{
    return id + u".png"_s;
}

} // namespace

QString UnusedId(const IDataContext& dataContext, const QString& typeId, int number)
{
    // A file without a record may belong to one in a damaged file that was set aside.
    const QDir photos(Controllers::DataPaths::CustomTextureDirectory());
    // If wood7 is taken in one of the three stores or as a file, wood8 is tried. The 64-bit
    // counter can go past the largest int without overflowing.
    for (qint64 candidate = number;; ++candidate) {
        QString id = typeId + QString::number(candidate);
        if (!dataContext.CustomFinishes().Contains(id) && !dataContext.CustomMaterials().Contains(id) &&
            !dataContext.CustomTextures().Contains(id) && !photos.exists(FileNameOf(id)))
            return id;
    }
}

FinishPtr CacheRecords(IDataContext& dataContext, const QString& typeId)
{
    const QImage& crop = dataContext.CroppedCameraTexture();
    const QString id = UnusedId(dataContext, typeId, static_cast<int>(qHash(crop.cacheKey())));
    const TexturePtr texture = Texture::CreateCustomTexture(id, FileNameOf(id), {u"1"_s, u"1"_s});
    if (!Controllers::CustomFinishFiles::SaveCustomTexture(crop, *texture))
        return nullptr;

    auto finish = std::make_shared<Finish>();
    // The id serves as the name until the naming step replaces it.
    finish->id = finish->name = id;
    finish->materials = finish->types = {typeId};
    finish->custom = true;
    // Both this and the save come before the first Cache call, so a failure in either leaves no
    // record behind.
    const MaterialPtr base = Require(dataContext.SelectedProduct(), "product").CustomMaterials().Get(typeId);

    dataContext.CacheCustomTexture(texture);
    dataContext.CacheCustomFinish(finish);
    dataContext.CacheCustomMaterial(Material::CreateCustomMaterial(id, typeId, id, id, base));
    return finish;
}

void Apply(Design& design, const Product& product, const QString& componentType, const QStringList& parts,
           const QString& finishId)
{
    const bool allWalls = Type::WallComponents.contains(componentType) && !product.wallEditor.wallSelector;
    const QStringList types =
        allWalls ? QStringList{Type::WallB, Type::WallC, Type::WallD} : QStringList{componentType};

    const Design::Choices targets = design.TryGetComponentsOfTypes(types);
    // Decided over all targets at once: when one wall has a named part, the walls without it stay
    // unchanged instead of being covered whole.
    const bool toParts = std::ranges::any_of(targets, [&](const ComponentVisualizationPtr& choice) {
        return std::ranges::any_of(choice->parts, [&](const PartPtr& part) { return parts.contains(part->type); });
    });

    // Panels cover their wall, so a finish for the whole wall has to go on them too.
    const auto isTarget = [&](const Part& part) {
        return toParts ? parts.contains(part.type) : part.type.startsWith(Type::WallStructure::BaseDefinition);
    };
    for (const ComponentVisualizationPtr& choice : targets) {
        if (!toParts)
            choice->finish = finishId;
        // By reference, so that the copy made below replaces the shared part in this component's
        // list.
        for (PartPtr& part : choice->parts) {
            if (!isTarget(*part))
                continue;
            // A design shares its parts with the predesign that it was copied from.
            part = std::make_shared<Part>(*part);
            part->finish = finishId;
        }
    }
    if (toParts)
        Log::Info(u"Applied custom material to %1 | "_s.arg(parts.join(u" | ")));
}

} // namespace Helvard::UI::PhotoFinish
