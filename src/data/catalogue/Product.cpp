/*
 * Answers what a product can offer and changes which records it can look up. Look-ups by id,
 * additions and removals work on the private tables, while searches by type and default finishes
 * walk the public lists read from the document. A record that was only added at run time is
 * therefore found by id but not by those searches. The groups in `componentsData` hold option
 * entries rather than records; an entry leads to its finish record through the id that both share.
 */
#include "data/catalogue/Product.h"

#include "data/IDesignRules.h"
#include "data/constants/ComponentTypes.h"
#include "data/design/Design.h"
#include "data/materials/Material.h"
#include "data/materials/Texture.h"
#include "data/store/DataStore.h"
#include "platform/core/Log.h"
#include "platform/core/Text.h"

#include <algorithm>
#include <iterator>

namespace Helvard::Data {
namespace {

namespace Type = DataConstants::ComponentType;

template <typename T>
bool AddAll(Table<T>& table, std::span<const T> records)
{
    bool changed = false;
    for (const T& record : records)
        changed |= record && table.TryAdd(record->id, record);
    return changed;
}

void Append(std::vector<GenericComponent>& target, const std::vector<GenericComponent>& entries)
{
    target.insert(target.end(), entries.begin(), entries.end());
}

std::vector<GenericComponent> CopVariants(const Signalization& signalization)
{
    std::vector<GenericComponent> variants;
    // Flattens the families in order: two models with two and three variants give five entries.
    for (const CopModel& model : signalization.copModels)
        Append(variants, model.copTypes);
    return variants;
}

/// The catalogue's own record of the finish that an option entry offers.
FinishPtr RecordOf(const ComponentDataFinish& entry, const std::vector<FinishPtr>& finishes)
{
    // Searches the document's list, not the table, so this works before the tables are populated,
    // but a custom finish that is only in the table gives null.
    const auto match = std::ranges::find(finishes, entry.id, &Finish::id);
    return match == finishes.end() ? nullptr : *match;
}

} // namespace

ComponentPtr Product::FindComponent(const QString& componentId) const
{
    return m_components.Get(componentId);
}

FinishPtr Product::FindFinish(const QString& finishId) const
{
    return m_finishes.Get(finishId);
}

DesignPtr Product::FindDesign(const QString& designId) const
{
    return m_designs.Get(designId);
}

ComponentPtr Product::GetDefaultComponent(const QString& type, const Design& design) const
{
    const std::vector<ComponentPtr> candidates = GetComponentsOfType(type);
    if (candidates.empty()) {
        Log::Error(
            u"Could not find a default component of type %1 for %2 because no components passed evaluation!"_s.arg(type,
                                                                                                                   id));
        return nullptr;
    }
    if (type != Type::Ceiling)
        return candidates.front();

    // Of ceilings A, B and C where the rules accept B and C, this gives B; when they accept none,
    // it gives C, so a product with ceilings gets one in either case.
    const auto accepted = std::ranges::find_if(candidates, [&](const ComponentPtr& ceiling) {
        return IDesignRules::Current().EvaluateCeilingValidity(ceiling->id, design, *this);
    });
    return accepted == candidates.end() ? candidates.back() : *accepted;
}

FinishPtr Product::GetDefaultFinish(const ComponentPtr& component, const Design& design) const
{
    if (const ComponentDataFinish* entry = componentsData.GetDefaultFinish(component.get(), design, *this))
        return RecordOf(*entry, finishes);
    Log::Error(u"Could not get default finish, using null finish"_s);
    return Finish::NoFinish();
}

FinishPtr Product::GetDefaultFinish(const GenericComponent& component) const
{
    return component.finishes.empty() ? nullptr : RecordOf(component.finishes.front(), finishes);
}

std::vector<ComponentPtr> Product::GetComponentsOfType(const QString& type) const
{
    std::vector<ComponentPtr> matches;
    std::ranges::copy_if(components, std::back_inserter(matches),
                         [&](const ComponentPtr& component) { return component->type == type; });
    return matches;
}

std::vector<GenericComponent> Product::GetComponentsDataComponentsOfType(const QString& type) const
{
    if (Type::COPComponentTypes.contains(type))
        return CopVariants(componentsData.signalization);
    if (Type::DoorComponentTypes.contains(type))
        return componentsData.doors.solutions;
    Log::Error(u"Unhandled call to get componentsdata components for "_s + type);
    return {};
}

std::vector<GenericComponent> Product::AllComponents() const
{
    const Accessories& accessories = componentsData.accessories;
    // Starts from a copy, so the appending below leaves the product's own groups as they are.
    std::vector<GenericComponent> all = accessories.handrails.models;
    Append(all, accessories.infoAndMediaScreens.AllScreens());
    Append(all, accessories.mirrors.types);
    all.push_back(accessories.skirtings);
    Append(all, componentsData.ceilings);
    Append(all, componentsData.floors);
    Append(all, componentsData.walls.materials);
    Append(all, componentsData.walls.decorativeGlass);
    Append(all, CopVariants(componentsData.signalization));
    return all;
}

bool Product::CreateEmptyDesign()
{
    // The test comes first so that no blank design is built when one is already there.
    return !m_designs.Contains(Design::EmptyDesignId) &&
           m_designs.TryAdd(Design::EmptyDesignId, Design::CreateEmptyDesign(*this));
}

bool Product::TryAddFinish(const FinishPtr& finish)
{
    // A span of one over the caller's pointer, which has to last only for this call.
    return AddFinishes({&finish, 1});
}

bool Product::TryAddMaterial(const MaterialPtr& material)
{
    return AddMaterials({&material, 1});
}

bool Product::TryAddTexture(const TexturePtr& texture)
{
    return AddTextures({&texture, 1});
}

bool Product::AddFinishes(std::span<const FinishPtr> records)
{
    return AddAll(m_finishes, records);
}

bool Product::AddMaterials(std::span<const MaterialPtr> records)
{
    return AddAll(m_customMaterials, records);
}

bool Product::AddTextures(std::span<const TexturePtr> records)
{
    return AddAll(m_textures, records);
}

bool Product::RemoveFinish(const QString& finishId)
{
    // Keeps the record alive: `finishId` may be its own field.
    const FinishPtr finish = FindFinish(finishId);
    if (!m_finishes.Remove(finishId))
        return false;
    Log::Info(u"Removed finish %1 from %2"_s.arg(finishId, name));
    return true;
}

bool Product::RemoveMaterial(const QString& materialId)
{
    return m_customMaterials.Remove(materialId);
}

bool Product::RemoveTexture(const QString& textureId)
{
    // Held across the removal because the store needs the record afterwards, and `textureId` may
    // be its own field. An unknown id gives null here, but the removal then fails and returns
    // before the dereference.
    const TexturePtr texture = m_textures.Get(textureId);
    if (!m_textures.Remove(textureId))
        return false;
    // The removal counts as done even when there is no store to tell.
    if (DataStore* store = DataStore::Find())
        store->ReloadCustomTexture(*texture);
    return true;
}

} // namespace Helvard::Data
