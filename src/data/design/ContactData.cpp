/*
 * Flattens a design into the payload of a contact request and writes it as JSON. DesignJson makes
 * one ComponentJson of each choice, which leaves unset what the choice lacks, and ToJson then
 * omits the unset values.
 */
#include "data/design/ContactData.h"

#include "data/constants/DataConstants.h"
#include "data/design/Design.h"
#include "platform/core/Json.h"

namespace Helvard::Data::ContactData {

ComponentJson::ComponentJson(const ComponentVisualization& visualization)
    : componentType(visualization.componentType), component(visualization.component)
{
    // The resolved finish is sent, so a choice that stores none can still send that of its first
    // part.
    if (!visualization.Finish().isEmpty())
        finish = visualization.Finish();
    if (!visualization.positions.isEmpty())
        positions = visualization.positions;
}

DesignJson::DesignJson(const Design& design)
    : product(design.Product()), name(design.name), carType(design.carType), carShape(design.carShape),
      panelOrientation(design.panelOrientation.isEmpty() ? DataConstants::VerticalPaneling : design.panelOrientation)
{
    for (const ComponentVisualizationPtr& choice : design.components)
        components.emplace_back(*choice);
}

QByteArray ContactFormJson::ToJson(bool pretty) const
{
    const QByteArray json = Json::Write(*this, Json::Absent::Omit);
    return pretty ? Json::Indent(json) : json;
}

} // namespace Helvard::Data::ContactData
