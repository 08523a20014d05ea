/*
 * Picks a mesh's materials by pairing mesh materials, one for each slot, with a master material
 * taken from a finish, and has the factory merge each pair. `Resolve` gathers the records in a
 * `Basis`, dresses the slots, then the parts of the choice, and falls back to a single material if
 * nothing came of that. The master in `Basis` is changed on the way, so the slots must come before
 * the parts: a part without a master of its own takes the one that the last slot left. The class
 * holds only references; apart from what the factory keeps, the one lasting effect is the finish
 * that `DressParts` may write into the choice.
 */
#include "scene/blueprint/MeshMaterialResolver.h"

#include "data/catalogue/Product.h"
#include "data/constants/DataConstants.h"
#include "data/design/ComponentVisualization.h"
#include "data/design/Design.h"
#include "data/materials/Material.h"
#include "platform/core/Log.h"
#include "scene/blueprint/MaterialDefinitionFactory.h"
#include "scene/blueprint/MeshSelection.h"

#include <algorithm>

namespace Helvard {

using namespace AssetDefinitions;
using namespace Data;

/// The catalogue records that a mesh's definitions are made from.
struct MeshMaterialResolver::Basis {
    std::vector<MaterialPtr> meshMaterials;
    MaterialPtr master; ///< Stays in force from slot to slot and part to part until one brings its own.
    FinishPtr finish;   ///< The choice's own.
    bool isPhoto = false;
};

namespace {

// Returns a reference into the product's table, so a missing key needs an empty vector that
// outlives the call; hence the static one.
const std::vector<MaterialPtr>& Group(const Table<std::vector<MaterialPtr>>& groups, const QString& key)
{
    static const std::vector<MaterialPtr> none;
    const std::vector<MaterialPtr>* group = groups.Find(key);
    return group ? *group : none;
}

// A blank componentType sets no limit. `FindMeshMaterials` passes a component type as the key,
// `GetMasterFinishMaterial` a component id.
bool AppliesTo(const Material& material, const QString& key)
{
    return material.componentType.isEmpty() || material.componentType.contains(key);
}

// Stays silent where a missing finish record is normal: a blank finish, NoFinish, and choices of
// the laminate list type.
void ReportUnknownFinish(const ComponentVisualization& choice)
{
    const QString& finish = choice.Finish();
    if (!finish.isEmpty() && finish != DataConstants::Finish::NoFinish &&
        choice.componentType != DataConstants::ComponentType::LaminateList)
        Log::Error(u"Could not find finish %1 for %2"_s.arg(finish, choice.component));
}

} // namespace

MeshMaterialResolver::MeshMaterialResolver(const Product& product, const Design& design,
                                           MaterialDefinitionFactory& factory)
    : m_product(product), m_design(design), m_factory(factory)
{
}

MeshMaterialResolver::Look MeshMaterialResolver::Resolve(const Mesh& mesh, ComponentVisualization* choice)
{
    Basis basis = FindBasis(mesh, choice);
    Look look;
    DressSlots(basis, choice, look);
    if (choice) {
        // Must follow `DressSlots`: a part's definition joins the materials only if no equal one
        // is there yet.
        DressParts(basis, *choice, look);
        if (!basis.finish)
            ReportUnknownFinish(*choice);
    }
    // Keeps the promise that materials is never empty, also for a mesh without any catalogue
    // material.
    if (look.materials.empty())
        look.materials.push_back(Fallback(mesh, choice));
    return look;
}

MeshMaterialResolver::Basis MeshMaterialResolver::FindBasis(const Mesh& mesh,
                                                            const ComponentVisualization* choice) const
{
    Basis basis;
    basis.meshMaterials = FindMeshMaterials(mesh, choice);
    if (!choice)
        return basis;

    if (!choice->Finish().isEmpty())
        basis.finish = m_product.FindFinish(choice->Finish());
    // The lender is looked up here too, because the choice may be the design's own record, which
    // still carries its own finish and not the borrowed one.
    const ComponentVisualizationPtr lender = GetFinishComponent(mesh, m_product, m_design);
    const ComponentVisualization& source = lender ? *lender : *choice;
    // Without a finish on the source the master stays null, even if the mesh names a finish. With
    // one, the mesh's finish takes precedence over it.
    if (!source.Finish().isEmpty()) {
        basis.master = GetMasterFinishMaterial(source, mesh.finish);
        basis.isPhoto = IsPhotoFinish(mesh.finish.isEmpty() ? source.Finish() : mesh.finish);
    }

    // With the master standing in as mesh material, `DressSlots` has one slot to fill. Meshes with
    // parts are left out, as are trims.
    if (basis.meshMaterials.empty() && basis.master && mesh.part.isEmpty() &&
        !DataConstants::GapAndTrim::TrimIds.contains(choice->component)) {
        Log::Error(u"Couldn't find mesh material matches for %1, adding master %2 as basis"_s.arg(
            mesh.id, basis.master->ToString()));
        basis.meshMaterials.push_back(basis.master);
    }
    return basis;
}

std::vector<MaterialPtr> MeshMaterialResolver::FindMeshMaterials(const Mesh& mesh,
                                                                 const ComponentVisualization* choice) const
{
    std::vector<MaterialPtr> found;
    for (const MaterialPtr& material : Group(m_product.MeshMaterials(), mesh.name)) {
        if (JoinsHold(m_design, material->join, mesh.id) &&
            AppliesTo(*material, choice ? choice->componentType : QString()))
            found.push_back(material);
    }
    if (mesh.finish.isEmpty())
        return found;
    // The masters of the mesh's own finish serve as further mesh materials. Ids already found are
    // skipped, so a material listed in both groups fills one slot, not two.
    for (const MaterialPtr& master : Masters(mesh.finish)) {
        if (JoinsHold(m_design, master->join, mesh.id) && !master->id.isEmpty() &&
            std::ranges::find(found, master->id, &Material::id) == found.end())
            found.push_back(master);
    }
    return found;
}

void MeshMaterialResolver::DressSlots(Basis& basis, const ComponentVisualization* choice, Look& look)
{
    for (const MaterialPtr& material : basis.meshMaterials) {
        // `toInt` gives 0 for text that is no number, so such a slot keeps the master in force, as
        // slot 0 does. With a mixed finish of two, slots 0, 1 and 2 take the basis master, the
        // first finish and the second.
        const int slot = material->materialId.toInt();
        if (basis.finish && basis.finish->mixed && slot >= 1) {
            if (MaterialPtr master = MixedMaster(*basis.finish, slot))
                basis.master = std::move(master);
        }
        look.materials.push_back(
            m_factory.CreateMaterialDefinition(basis.master.get(), material.get(), basis.isPhoto, choice));
    }
}

void MeshMaterialResolver::DressParts(Basis& basis, ComponentVisualization& choice, Look& look)
{
    // The parts share the first mesh material, whatever their number; only the master differs
    // between them.
    const Material* meshMaterial = basis.meshMaterials.empty() ? nullptr : basis.meshMaterials.front().get();
    for (const PartPtr& part : choice.parts) {
        // The photo flag changes together with the master, so that the two describe the same
        // finish.
        if (MaterialPtr master = PartMaster(*part)) {
            basis.master = std::move(master);
            basis.isPhoto = IsPhotoFinish(part->finish);
        }
        // The null choice means that the textures of parts are not turned for horizontal panels.
        const MaterialDefinitionPtr definition =
            m_factory.CreateMaterialDefinition(basis.master.get(), meshMaterial, basis.isPhoto, nullptr);
        look.parts.push_back({part->type, definition});

        const auto isSame = [&](const MaterialDefinitionPtr& other) { return *other == *definition; };
        // Compares the definitions by value, not by pointer. For a choice without a finish, the
        // part's definition goes into parts alone.
        if (!choice.Finish().isNull() && std::ranges::none_of(look.materials, isSame))
            look.materials.push_back(definition);
    }

    // Writes to the caller's choice, so whoever reads it later finds the first part's finish. It
    // has to wait until after the loop, which tests the same finish for null.
    if (!choice.parts.empty() && choice.Finish().isNull()) {
        if (const FinishPtr finish = m_product.FindFinish(choice.parts.front()->finish))
            choice.finish = finish->id;
    }
}

MaterialDefinitionPtr MeshMaterialResolver::Fallback(const Mesh& mesh, const ComponentVisualization* choice)
{
    // For laminate lists the mesh's first component id doubles as a finish id. `value(0)` gives a
    // blank id if the mesh has no components, and the one material serves as both master and mesh
    // material.
    if (mesh.componentType.contains(DataConstants::ComponentType::LaminateList)) {
        if (const MaterialPtr list = FirstMaster(mesh.component.value(0)))
            return m_factory.CreateMaterialDefinition(list.get(), list.get(), false, choice);
    }
    Log::Warning(u"No material definitions passed for %1, Added undefined. (Comp vis: %2 )"_s.arg(
        mesh.id, choice ? choice->ToString() : u"null"_s));
    return MaterialDefinition::Undefined();
}

MaterialPtr MeshMaterialResolver::GetMasterFinishMaterial(const ComponentVisualization& visual,
                                                          const QString& finishOverride) const
{
    const QString& finish = finishOverride.isEmpty() ? visual.Finish() : finishOverride;
    // Works on a copy, since the erase below must not touch the product's own list.
    std::vector<MaterialPtr> candidates = Masters(finish);
    std::erase_if(candidates, [&](const MaterialPtr& master) { return !AppliesTo(*master, visual.component); });

    // The order of preference is a candidate whose joins hold, then the first candidate, then a
    // custom material, then null.
    for (const MaterialPtr& candidate : candidates) {
        if (JoinsHold(m_design, candidate->join, candidate->id))
            return candidate;
    }
    if (!candidates.empty()) {
        Log::Warning(u"Could not get a finish match from %1 variations"_s.arg(candidates.size()));
        return candidates.front();
    }
    MaterialPtr custom = CustomMaterial(finish);
    if (!custom)
        Log::Warning(u"Couldn't find master material for "_s + visual.ToString());
    return custom;
}

std::vector<MaterialPtr> MeshMaterialResolver::GetMixedFloorMaterials(const QString& baseFinish,
                                                                      const QString& frameFinish,
                                                                      const QString& listFinish) const
{
    std::vector masters{FirstMaster(baseFinish), FirstMaster(frameFinish), FirstMaster(listFinish)};
    // Finishes without a master leave no gap, so a position in the result does not tell which
    // finish it came from: if only the frame's is missing, the list's master is at index 1.
    std::erase(masters, nullptr);
    return masters;
}

MaterialPtr MeshMaterialResolver::MixedMaster(const Finish& mixed, int slot) const
{
    const qsizetype count = mixed.finishes.size();
    // Slots count from 1 and finishes from 0. With two finishes, slot 2 takes index 1, while slot
    // 3 falls back to index 0.
    const bool hasSlot = slot <= count;
    if (!hasSlot) {
        Log::Warning(
            u"Could not find material for slot %1 not enough finishes in finish (%2 ), using first slot as fallback"_s
                .arg(slot - 1)
                .arg(count));
    }
    const QString finishId = mixed.finishes.value(hasSlot ? slot - 1 : 0);
    MaterialPtr master = FirstMaster(finishId);
    if (!master) {
        Log::Warning(u"Could not find mixed finish material with id %1. Defaulting to normal finish material "
                     "(%2 finishes defined for %3)\n%4"_s.arg(finishId, QString::number(count), mixed.id,
                                                              mixed.finishes.join(u'\n')));
    }
    return master;
}

MaterialPtr MeshMaterialResolver::PartMaster(const Part& part) const
{
    // Stricter than `GetMasterFinishMaterial`: if no joins hold, it does not settle for the first
    // master. A null result lets the caller keep the master in force.
    for (const MaterialPtr& master : Masters(part.finish)) {
        if (JoinsHold(m_design, master->join, part.component))
            return master;
    }
    return CustomMaterial(part.finish);
}

const std::vector<MaterialPtr>& MeshMaterialResolver::Masters(const QString& finishId) const
{
    return Group(m_product.MasterMaterials(), finishId);
}

MaterialPtr MeshMaterialResolver::FirstMaster(const QString& finishId) const
{
    const std::vector<MaterialPtr>& masters = Masters(finishId);
    return masters.empty() ? nullptr : masters.front();
}

MaterialPtr MeshMaterialResolver::CustomMaterial(const QString& finishId) const
{
    return m_product.CustomMaterials().Get(finishId);
}

bool MeshMaterialResolver::IsPhotoFinish(const QString& finishId) const
{
    // An unknown finish is no photo, and neither is a custom finish that mixes others.
    const FinishPtr finish = m_product.FindFinish(finishId);
    return finish && finish->custom && !finish->mixed;
}

} // namespace Helvard
