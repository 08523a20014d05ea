/*
 * Indexes the part lists by category and article code, and finds wall materials by code. The
 * tables hold pointers into the lists, while the wall lookup searches its list directly and so
 * works before a table is built.
 */
#include "shell/developer/ElevatorResourcesAsset.h"

#include "platform/core/Log.h"
#include "platform/core/Text.h"

#include <algorithm>

namespace Helvard {
namespace {

// Takes the list by reference because the table keeps the addresses of its elements: those of a
// copy would dangle. Lists of materials fit too, as `&part` converts to the base pointer.
template <typename Part>
ElevatorResourcesAsset::PartsByCode ByCode(const std::vector<Part>& parts)
{
    ElevatorResourcesAsset::PartsByCode table;
    for (const Part& part : parts)
        table.TryAdd(part.zelvorSapID, &part);
    return table;
}

} // namespace

void ElevatorResourcesAsset::BuildZelvorMaterialDictionary()
{
    using enum UICategory;
    // The whole map is replaced, so no pointer from an earlier build remains. Handrails have no
    // list and get an empty table.
    allResources = {
        {Wall, ByCode(wallMats)},
        {Floor, ByCode(floorMats)},
        {Ceiling, ByCode(ceilings)},
        {COP, ByCode(cops)},
        {Handrail, PartsByCode()},
        {Skirting, ByCode(skirtTextures)},
        {COPMaterial, ByCode(copMats)},
        {HandrailMaterial, ByCode(handrailMats)},
        {CeilingMaterial, ByCode(ceilingsMats)},
        {DoorMaterial, ByCode(frontwallDoorMats)},
        {FrameMaterial, ByCode(frontwallFrameMats)},
        {MediaScreen, ByCode(mediaScreens)},
        {MirrorSurface, ByCode(mirrorSurfaces)},
    };
}

const ZelvorMaterial* ElevatorResourcesAsset::GetWallMaterialByID(const QString& sapId) const
{
    const auto material = std::ranges::find(wallMats, sapId, &ZelvorMaterial::zelvorSapID);
    if (material != wallMats.end())
        return &*material;
    Log::Info(u"Error: ZelvorMaterial with SAP ID %1 not found."_s.arg(sapId));
    return nullptr;
}

} // namespace Helvard
