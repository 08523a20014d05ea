/*
 * Makes option entries: from a catalogue component, as the fixed custom tab, or as a copy of an
 * existing entry. Each is returned by value, so changing it leaves its source untouched.
 */
#include "data/catalogue/GenericComponent.h"

#include "data/catalogue/Component.h"
#include "platform/core/Text.h"

namespace Helvard::Data {

GenericComponent GenericComponent::FromComponent(const Component& component)
{
    GenericComponent entry;
    entry.id = component.id;
    entry.name = component.name;
    entry.image = component.image.url;
    return entry;
}

GenericComponent GenericComponent::GetCustomMaterialComponent()
{
    GenericComponent entry;
    entry.id = CustomComponentId;
    entry.name = u"ui-walls-custom"_s;
    entry.label = u"Custom"_s;
    entry.description = entry.label;
    entry.componentCategory = entry.label;
    entry.finishingTypes = {CustomComponentId};
    entry.image = u"nuh-uh"_s;
    return entry;
}

GenericComponent GenericComponent::CreateCopy() const
{
    GenericComponent copy = *this;
    // Only this flag can differ from the source; finishes and lights are carried over.
    copy.disabled = false;
    return copy;
}

} // namespace Helvard::Data
