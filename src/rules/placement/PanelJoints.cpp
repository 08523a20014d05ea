/*
 * Finds where the vertical panel joints of a wall lie and turns them into the planes that cut its
 * mesh. Joint distances come from `RulesController` in centimetres from the wall's start;
 * `GetPanelGapPositions` makes them metres from its middle, and `GetCuttingPlanes` uses those as
 * plane distances. Wall B may have its direction reversed, at a different step for a homelift than
 * for other products.
 */
#include "rules/placement/PanelGaps.h"

#include "data/constants/DataConstants.h"
#include "data/definitions/MeshDefinition.h"
#include "data/design/Design.h"
#include "data/models/PoseTexts.h"
#include "platform/core/Log.h"
#include "rules/RulesController.h"

#include <algorithm>
#include <array>

namespace Helvard::Data::Rules {

using AssetDefinitions::MeshDefinition;
namespace ComponentType = DataConstants::ComponentType;

namespace {

// An unknown wall type is logged and gives 0, so its joints are then measured from the middle.
float WallLength(const Design& design, const QString& wallType)
{
    const QVector3D size = DataConstants::CarShape::GetShape(design.carShape).sceneSize;
    if (wallType == ComponentType::WallA || wallType == ComponentType::WallC)
        return size.x();
    if (wallType == ComponentType::WallB || wallType == ComponentType::WallD)
        return size.z();
    Log::Error(u"Unknown wall type to slice: %1"_s.arg(wallType));
    return 0;
}

// Any type other than B, C and D gets the positive x axis.
QVector3D CuttingNormal(const QString& wallType)
{
    if (wallType == ComponentType::WallB)
        return {0, 0, 1};
    if (wallType == ComponentType::WallD)
        return {0, 0, -1};
    return {wallType == ComponentType::WallC ? -1.0F : 1.0F, 0, 0};
}

bool IsHomelift(const Design& design)
{
    return design.Product() == DataConstants::ProductId::Homelift;
}

} // namespace

std::map<ScenePiece, QVector3D> GetPanelGapPositions(const Design& design, const MeshDefinition& wallDef)
{
    static constexpr std::array Joints{ScenePiece::LeftCenterTrim, ScenePiece::RightCenterTrim};
    const QString& wallType = wallDef.ComponentType();
    const float wallStart = -WallLength(design, wallType) / 2;
    const bool mirrored = !wallDef.partDefinitions.empty() && wallType == ComponentType::WallB && !IsHomelift(design);
    const std::vector<float> centimetres =
        Controllers::RulesController::Instance().GetWallPanelPositions(design, wallType);

    std::map<ScenePiece, QVector3D> positions;
    // Joints beyond the second are dropped, and with a single one only `LeftCenterTrim` is set.
    for (std::size_t index = 0; index < std::min(centimetres.size(), Joints.size()); ++index) {
        const float x = wallStart + centimetres[index] * MetresPerCentimetre;
        // On a wall of 2 m, a joint at 50 cm lies at -1 + 0.5 = -0.5, or at 0.5 when mirrored. The
        // piece keeps its name either way.
        positions[Joints[index]] = {mirrored ? -x : x, 0, 0};
    }
    return positions;
}

std::vector<Graphics::Plane> GetCuttingPlanes(const MeshDefinition& wallDef, const Design& design)
{
    std::vector<Graphics::Plane> planes;
    for (const auto& [piece, position] : GetPanelGapPositions(design, wallDef))
        planes.push_back({CuttingNormal(wallDef.ComponentType()), position.x()});
    std::ranges::sort(planes, {}, &Graphics::Plane::distance);

    // A homelift's wall B is not mirrored in `GetPanelGapPositions`, so it is turned here. Coming
    // after the sort, this leaves its planes in descending order: -0.5, 0.2 becomes 0.5, -0.2.
    if (wallDef.ComponentType() == ComponentType::WallB && IsHomelift(design)) {
        for (Graphics::Plane& plane : planes)
            plane.distance = -plane.distance;
    }
    return planes;
}

} // namespace Helvard::Data::Rules
