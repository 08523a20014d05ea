/*
 * Finds the catalogue placement that fits a chosen component, and the point where each wall of a
 * car stands. The lookup first reduces the choice to one position, then filters the product's
 * transformations by shape, product, component, position and joins. Catalogue order decides
 * between several matches, so reordering a product's transformations can move components.
 */
#include "rules/placement/Placement.h"

#include "data/catalogue/Product.h"
#include "data/constants/CarShapes.h"
#include "data/constants/ComponentTypes.h"
#include "data/design/Design.h"
#include "platform/core/Log.h"
#include "rules/JoinParameters.h"
#include "rules/design/DesignLookups.h"

namespace Helvard::Data::Rules {
namespace {

void KeepFirstPosition(ComponentVisualization& visual)
{
    // An empty list does not stop here either: it is logged, stays empty, and then fits no
    // placement.
    if (visual.positions.size() == 1)
        return;
    Log::Info(u"Visual %1 had unexpected number of positions determined: %2. Using only first"_s.arg(
        visual.ToString(), visual.positions.join(u", ")));
    visual.ChangePositions(visual.positions.mid(0, 1));
}

bool IsEmptyOrHas(const QStringList& list, const QString& entry)
{
    return list.isEmpty() || list.contains(entry);
}

// Empty shape and product lists mean no restriction, whereas positions must name the choice's
// position outright. Either the component or its type is enough. The join check runs last, only
// for placements that pass the rest.
bool Fits(const Transformation& placement, const ComponentVisualization& visual, const Design& design)
{
    return IsEmptyOrHas(placement.carShapes, design.carShape) && IsEmptyOrHas(placement.products, design.Product()) &&
           (placement.components.contains(visual.component) ||
            placement.componentTypes.contains(visual.componentType)) &&
           !visual.positions.isEmpty() && placement.positions.contains(visual.positions.first()) &&
           JoinParameters::CheckJoins(design, placement.join, visual.ToString());
}

} // namespace

TransformationPtr GetTransformation(ComponentVisualization& visual, const Design& design, const Product* product)
{
    KeepFirstPosition(visual);

    std::vector<TransformationPtr> matches;
    // The data store is asked for the design's product only when the caller passes none.
    for (const TransformationPtr& placement :
         (product ? *product : DesignLookups::RequireProductOf(design)).transformations) {
        if (Fits(*placement, visual, design))
            matches.push_back(placement);
    }
    if (matches.empty()) {
        Log::Error(u"Could not find transformation for %1 | %2 | %3 | %4"_s.arg(
            visual.ToString(), visual.positions.value(0), design.carShape, design.Product()));
        // Callers must test for null before using the placement.
        return nullptr;
    }
    if (matches.size() > 1)
        Log::Warning(u"Hit %1 transformation matches for %2"_s.arg(QString::number(matches.size()), visual.ToString()));
    // Several matches are only warned about; the earliest in the catalogue wins.
    return matches.front();
}

QVector3D GetWallPosition(const QString& carShape, const QString& wallComponentType)
{
    namespace ComponentType = DataConstants::ComponentType;
    // WallA and WallC stand at the lowest and highest z of the car, WallB and WallD at plus and
    // minus its x extent: 0.55 gives x = 0.55 and x = -0.55.
    const Graphics::Bounds& car = DataConstants::CarShape::GetShape(carShape).sceneBounds;
    const QVector3D center = car.Center();
    if (wallComponentType == ComponentType::WallA)
        return {center.x(), center.y(), car.min.z()};
    if (wallComponentType == ComponentType::WallB)
        return {car.Extents().x(), center.y(), center.z()};
    if (wallComponentType == ComponentType::WallC)
        return {center.x(), center.y(), car.max.z()};
    if (wallComponentType == ComponentType::WallD)
        return {-car.Extents().x(), center.y(), center.z()};
    return {};
}

} // namespace Helvard::Data::Rules
