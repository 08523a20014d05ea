/*
 * Sorts the materials of a handrail by the names of their slots and leaves those of other
 * component types in the order they came.
 */
#include "scene/visualization/MaterialOrders.h"

#include "data/constants/ComponentTypes.h"

#include <limits>
#include <map>

namespace Helvard::Visualization::MaterialOrders {

int GetIndex(const QString& componentType, const QString& materialName)
{
    static const QStringList HandrailOrder{u"FIXING"_s, u"FACEPLATE"_s, u"SHADOW"_s};
    return componentType == DataConstants::ComponentType::Handrail
               ? static_cast<int>(HandrailOrder.indexOf(materialName.toUpper()))
               : -1;
}

std::vector<Graphics::MaterialPtr>
Remap(const QString& componentType, const std::vector<Graphics::MaterialPtr>& materials, const QStringList& slotNames)
{
    constexpr int Last = std::numeric_limits<int>::max();
    // A multimap keeps equal keys in the order of insertion, so materials without a place, which
    // share the key Last, stay in their old order at the end. Handrail slots named shadow, glass,
    // Fixing come out as Fixing, shadow, glass.
    std::multimap<int, Graphics::MaterialPtr> byPlace;
    for (qsizetype slot = 0; const Graphics::MaterialPtr& material : materials) {
        // With fewer names than materials, value() gives an empty name, which has no place.
        const QString name = slotNames.value(slot++);
        const int place = GetIndex(componentType, name);
        if (place >= 0 && material)
            material->SetName(name);
        byPlace.emplace(place >= 0 ? place : Last, material);
    }
    std::vector<Graphics::MaterialPtr> ordered;
    for (auto& [place, material] : byPlace)
        ordered.push_back(std::move(material));
    return ordered;
}

} // namespace Helvard::Visualization::MaterialOrders
