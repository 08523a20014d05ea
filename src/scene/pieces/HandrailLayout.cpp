/*
 * Turns a handrail choice into pieces by gathering the facts about the car into one HandrailSite
 * and handing it to the layout of each wall that the rail covers. The runs come from
 * RulesController, asked anew for each wall. Wall layouts get nothing but the site and the runs,
 * so any further fact about the design that they need has to be added in SurveySite.
 */
#include "scene/pieces/HandrailLayout.h"

#include "data/constants/DataConstants.h"
#include "data/design/ComponentVisualization.h"
#include "data/design/Design.h"
#include "rules/RulesController.h"
#include "scene/pieces/HandrailWalls.h"

#include <algorithm>

namespace Helvard::AssetDefinitions {

using namespace Data;
using Controllers::RulesController;
namespace ComponentType = DataConstants::ComponentType;
namespace Position = DataConstants::TransformPosition;

namespace {

HandrailSite SurveySite(const Design& design, const ComponentVisualization& handrail)
{
    HandrailSite site;
    site.model = handrail.component;
    site.positions = handrail.positions;
    // Positions of all such components end up in one list; which component a position came from is
    // lost.
    for (const ComponentVisualizationPtr& cop : design.TryGetComponentsOfTypes(ComponentType::COPComponentTypes))
        site.copPositions += cop->positions;
    // Without such an element the glass fields keep their defaults.
    if (const ComponentVisualizationPtr glass = design.TryGetComponentOfType(ComponentType::ScenicCarElement)) {
        site.glassId = glass->component;
        site.glassPositions = glass->positions;
    }
    const QVector3D size = DataConstants::CarShape::GetShape(design.carShape).sceneSize;
    site.width = size.x();
    site.depth = size.z();
    return site;
}

// True for the code of the whole wall as well as for a place on it, so a rail chosen only for part
// of a wall still has that wall laid out.
bool IsOnWall(const HandrailSite& site, const QString& wall, const QStringList& subPositions)
{
    return std::ranges::any_of(site.positions,
                               [&](const QString& code) { return code == wall || subPositions.contains(code); });
}

} // namespace

std::vector<HandrailPiece> DefineHandrailPieces(const Product& product, const Design& design,
                                                const ComponentVisualization& component)
{
    const HandrailSite site = SurveySite(design, component);
    std::vector<HandrailPiece> pieces;
    // The wall layouts do not know which component they serve, so its type is put on each piece
    // here.
    const auto layOut = [&](auto layOutWall, const QString& wallType) {
        const auto runs = RulesController::Instance().GetHandrailLengths(design, product, wallType);
        for (HandrailPiece& piece : layOutWall(site, runs)) {
            piece.componentType = component.componentType;
            pieces.push_back(std::move(piece));
        }
    };

    if (IsOnWall(site, Position::D, Position::DSubPositions))
        layOut(LayOutWallD, ComponentType::WallD);
    // Unlike the side walls, C counts only by its own code, and car types in TTCTypes get no rail
    // there even when it is chosen.
    if (site.positions.contains(Position::C) && !DataConstants::CarType::TTCTypes.contains(design.carType))
        layOut(LayOutWallC, ComponentType::WallC);
    if (IsOnWall(site, Position::B, Position::BSubPositions))
        layOut(LayOutWallB, ComponentType::WallB);
    return pieces;
}

} // namespace Helvard::AssetDefinitions
