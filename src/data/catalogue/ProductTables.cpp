/*
 * Reads a product from JSON and builds lookup tables over its record lists. FromJson parses and
 * checks the records; PopulateDictionariesNow separately runs the steps of TableSteps in their
 * listed order, then adds the entries for no finish. Some steps change the records too: models are
 * merged, textures renumbered and designs given their product.
 */
#include "data/catalogue/Product.h"

#include "data/IHelvardIdentifiable.h"
#include "data/catalogue/PoseChecks.h"
#include "data/constants/FinishKeys.h"
#include "data/design/Design.h"
#include "data/materials/Material.h"
#include "data/materials/Texture.h"
#include "data/models/Model.h"
#include "data/models/Transformation.h"
#include "platform/core/Json.h"
#include "platform/core/Text.h"

#include <QHash>

#include <algorithm>
#include <array>
#include <iterator>

namespace Helvard::Data {
namespace {

template <IHelvardIdentifiable T>
const QString& IdOf(const T& record)
{
    return record.id;
}

// Lets ListToDictionary take lists of shared pointers as well. The pointer is followed unchecked,
// so the lists must hold no null.
template <IHelvardIdentifiable T>
const QString& IdOf(const std::shared_ptr<T>& record)
{
    return record->id;
}

/// The first record of an id wins; one without an id is left out.
template <typename T>
Table<T> ListToDictionary(const std::vector<T>& records)
{
    Table<T> table;
    for (const T& record : records) {
        if (!IdOf(record).isNull())
            table.TryAdd(IdOf(record), record);
    }
    return table;
}

Table<ModelPtr> MergeModels(const std::vector<ModelPtr>& models)
{
    Table<ModelPtr> table = ListToDictionary(models);
    for (const ModelPtr& model : models) {
        ModelPtr* first = model->id.isNull() ? nullptr : table.Find(model->id);
        // The second test skips the record that the table itself holds, which would otherwise be
        // merged into itself and lose its meshes.
        if (first && *first != model) {
            (*first)->Merge(*model);
            // Handed over for good, so that building the table again does not append them twice.
            model->meshes.clear();
        }
    }
    return table;
}

// Groups the materials of one category by the field that key points to, in list order. With
// MasterCategory and &Material::finish, two materials of finish "F1" end up together under "F1";
// other categories are left out.
Table<std::vector<MaterialPtr>> GroupMaterials(const std::vector<MaterialPtr>& materials, const QString& category,
                                               QString Material::*key)
{
    Table<std::vector<MaterialPtr>> groups;
    for (const MaterialPtr& material : materials) {
        if (material->category == category)
            groups[*material.*key].push_back(material);
    }
    return groups;
}

// Numbers repeated texture ids in place, since ListToDictionary would keep only the first of them:
// three textures "oak" become "oak_0", "oak_1" and "oak_2", while a lone "oak" keeps its id.
void NumberSharedIds(const std::vector<TexturePtr>& textures)
{
    struct Use {
        int total = 0;
        int numbered = 0;
    };
    QHash<QString, Use> uses;
    // The totals must be complete before the first rename, because only an id with a total above 1
    // is numbered.
    for (const TexturePtr& texture : textures) {
        if (!texture->id.isNull())
            ++uses[texture->id].total;
    }
    for (const TexturePtr& texture : textures) {
        if (texture->id.isNull())
            continue;
        if (Use& use = uses[texture->id]; use.total > 1)
            texture->id += u'_' + QString::number(use.numbered++);
    }
}

// Changes the designs through their pointers, so a const product suffices. A design that already
// names a product keeps it.
void ClaimPredesigns(const Product& product)
{
    for (const DesignPtr& design : product.designs) {
        if (design->Product().isEmpty())
            design->SetProduct(product.id);
    }
}

std::vector<FinishPtr> FindDiffuserFinishes(const std::vector<FinishPtr>& finishes)
{
    std::vector<FinishPtr> matches;
    std::ranges::copy_if(finishes, std::back_inserter(matches), [](const FinishPtr& finish) {
        return finish->types.contains(DataConstants::PartType::CeilingDiffuser);
    });
    return matches;
}

} // namespace

ProductPtr Product::FromJson(const QByteArray& json)
{
    auto product = std::make_shared<Product>(Json::Read<Product>(json));
    PoseChecks::RefuseImplausibleRecords(*product);
    return product;
}

std::span<const Product::TableStep> Product::TableSteps()
{
    static constexpr auto Steps = std::to_array<TableStep>({
        [](Product& p) { p.m_components = ListToDictionary(p.components); },
        [](Product& p) { p.m_finishMaterials = ListToDictionary(p.finishMaterials); },
        [](Product& p) { p.m_finishes = ListToDictionary(p.finishes); },
        [](Product& p) { p.m_componentCategories = ListToDictionary(p.componentCategories); },
        [](Product& p) { p.m_componentFamilies = ListToDictionary(p.componentFamilies); },
        [](Product& p) { p.m_themes = ListToDictionary(p.themes); },
        [](Product& p) { p.m_models = MergeModels(p.models); },
        [](Product& p) { p.m_designs = ListToDictionary(p.designs); },
        [](Product& p) {
            p.m_masterMaterials = GroupMaterials(p.materials, Material::MasterCategory, &Material::finish);
        },
        [](Product& p) { p.m_meshMaterials = GroupMaterials(p.materials, Material::MeshCategory, &Material::mesh); },
        [](Product& p) {
            // Numbering comes first, because the table takes its keys from the ids as they are at
            // that moment.
            NumberSharedIds(p.textures);
            p.m_textures = ListToDictionary(p.textures);
        },
        [](Product& p) { ClaimPredesigns(p); },
        [](Product& p) { p.m_diffuserFinishes = FindDiffuserFinishes(p.finishes); },
    });
    return Steps;
}

// Must run after the steps, as the finishes step assigns a whole new table and would discard these
// entries. The assignment replaces a catalogue finish of the same id.
void Product::AddNoFinish()
{
    m_finishes[Finish::NoFinish()->id] = Finish::NoFinish();
    m_finishes[u""_s] = Finish::NoFinish();
}

void Product::PopulateDictionariesNow()
{
    for (const TableStep step : TableSteps())
        step(*this);
    AddNoFinish();
}

} // namespace Helvard::Data
