/*
 * Turns the imported slot names of a mesh into a list of materials, one for each name and in the
 * same order. For each slot a number is read from the name, a definition is chosen by it, and the
 * material manager supplies the material. Occluding components get the shared occlusion material
 * instead, though a definition is still chosen for them.
 */
#include "scene/visualization/MaterialSlots.h"

#include "data/constants/DataConstants.h"
#include "platform/core/Log.h"

#include <algorithm>

namespace Helvard::Visualization {

using AssetDefinitions::MaterialDefinition;
using AssetDefinitions::MaterialDefinitionPtr;

namespace {

int SlotNumber(const QString& importedName, int slot, const QString& objectName)
{
    bool isNumber = false;
    // The digits are joined wherever they stand, so Mat_12 gives 12 and 1_2 does too. A name
    // without digits, or a number too large for an int, fails to convert and leads to the
    // fallback.
    const int number = QString(importedName).removeIf([](QChar c) { return !c.isDigit(); }).toInt(&isNumber);
    if (isNumber)
        return number;
    Log::Error(u"Could not find material slot number for %1(%2) trying imported slot %3(+1)"_s.arg(
        objectName, importedName, QString::number(slot)));
    return slot + 1;
}

// With ids 1 and 2 on offer, slot 0 imported as Mat_7 finds no 7, then tries 0 + 1 and takes id 1.
// On an empty list at(0) throws.
const MaterialDefinitionPtr& Choose(const std::vector<MaterialDefinitionPtr>& definitions, int slotNumber, int slot)
{
    for (const int wanted : {slotNumber, slot + 1}) {
        if (const auto found = std::ranges::find(definitions, wanted, &MaterialDefinition::materialId);
            found != definitions.end())
            return *found;
    }
    return definitions.at(0);
}

/// A diffuser shows only its own glow: lit as well, its pattern would wash out.
void BlackenIfGlowing(MaterialDefinition& definition)
{
    const QColor glow = definition.emissiveColor.value_or(Qt::black);
    if (0.299F * glow.redF() + 0.587F * glow.greenF() + 0.114F * glow.blueF() > 0) {
        definition.color = Qt::black;
        Log::Info(u"Using VZ151 diffuser hack"_s);
    }
}

} // namespace

std::vector<Graphics::MaterialPtr> FillMaterialSlots(const AssetDefinitions::MeshDefinition& definition,
                                                     const QStringList& importedNames, MaterialManager& materials,
                                                     const QString& objectName)
{
    const bool occludes = DataConstants::Components::OcclusionComponents.contains(definition.Component());
    std::vector<Graphics::MaterialPtr> filled;
    QStringList unfilled;
    for (int slot = 0; slot < importedNames.size(); ++slot) {
        const MaterialDefinitionPtr& chosen =
            Choose(definition.materialDefinitions, SlotNumber(importedNames[slot], slot, objectName), slot);
        // This writes to the shared definition itself, so its colour stays black after the call.
        // It must come before GetMaterial, which is handed the same definition.
        if (DataConstants::Components::DiffuserCeilings.contains(definition.Component()))
            BlackenIfGlowing(*chosen);

        const Graphics::MaterialPtr material =
            occludes ? materials.OcclusionMaterial() : materials.GetMaterial(chosen, objectName);
        // The warning counts slots from 0. The default material below fills the gap, so later
        // slots do not shift.
        if (!material)
            unfilled.append(QString::number(slot));
        filled.push_back(material ? material : materials.DefaultMaterial());
    }
    if (!unfilled.isEmpty()) {
        Log::Warning(u"Could not determine logical material slot: %1 for %2, replaced them with placeholders"_s.arg(
            unfilled.join(u", "), objectName));
    }
    return filled;
}

} // namespace Helvard::Visualization
