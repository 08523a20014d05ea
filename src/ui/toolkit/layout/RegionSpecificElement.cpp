/*
 * Chooses at most one variant from the country in the user's settings, then sets the visibility of
 * the variants and the default to match. The choice is made again at each show, so a changed
 * country takes effect the next time.
 */
#include "ui/toolkit/layout/RegionSpecificElement.h"

#include "data/store/DataStore.h"

#include <algorithm>

namespace Helvard::UI {

const RegionVariant* RegionSpecificElement::Winner() const
{
    const std::optional<Data::Country> country = Data::DataStore::Instance().UserSettings().Country();
    if (!country)
        return nullptr;
    // Countries are searched through the whole list before regions, so a late country match beats
    // an earlier region match. Within each search the first entry wins.
    auto found = std::ranges::find_if(m_alternatives, [&](auto* each) { return each->HasCountry(country->alpha3); });
    if (found == m_alternatives.end())
        found = std::ranges::find_if(m_alternatives, [&](auto* each) { return each->HasRegion(country->regionCode); });
    return found != m_alternatives.end() ? *found : nullptr;
}

void RegionSpecificElement::OnShow()
{
    const RegionVariant* winner = Winner();
    for (const RegionVariant* variant : std::as_const(m_alternatives)) {
        // Objects are compared, not variants: if two variants share an object, the losing one must
        // not hide it again.
        if (variant->variantObject)
            variant->variantObject->setVisible(winner && variant->variantObject == winner->variantObject);
    }
    // The default may also be a variant's object, so its final state is set after the loop.
    if (m_defaultVersion)
        m_defaultVersion->setVisible(!winner || winner->variantObject == m_defaultVersion);
    if (winner && !winner->variantObject)
        Log::Error(u"%1 has a variant for the region, but its object is missing"_s.arg(objectName()));
}

} // namespace Helvard::UI
