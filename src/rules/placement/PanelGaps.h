#pragma once

#include "app/Utility.h"
#include "data/Forward.h"
#include "data/models/ScenePiece.h"
#include "platform/graphics/Bounds.h"
#include "platform/graphics/Plane.h"

#include <QString>
#include <QVector3D>

#include <functional>
#include <map>
#include <vector>

namespace Helvard::AssetDefinitions {
class MeshDefinition;
}

/// The joints between the panels of a wall, and the trims along them. Lengths are metres, in the wall's own frame: the
/// origin is the middle of the car's floor and x runs along the wall. All throw `Failure` for an unknown car shape.
///
/// `listComponent` is the design's laminate list, or "GAP" for open joints. A trim is placed where the finishes beside
/// it call for that kind of joint, or everywhere when `forced`.
namespace Helvard::Data::Rules {

using Data::ScenePiece;
using Placements = std::map<ScenePiece, Utility::PosRotScale>;

/// Gives the bounds of a loaded mesh, by its name, as it was imported. The meshes are the scene's.
using ImportedBounds = std::function<Graphics::Bounds(const QString& meshName)>;

/// The first two vertical joints, as `LeftCenterTrim` and `RightCenterTrim`.
std::map<ScenePiece, QVector3D> GetPanelGapPositions(const Design& design,
                                                     const AssetDefinitions::MeshDefinition& wallDef);

/// Where the wall's mesh is cut into panels, in the mesh's own coordinates.
std::vector<Graphics::Plane> GetCuttingPlanes(const AssetDefinitions::MeshDefinition& wallDef, const Design& design);

/// Empty unless the data store's current design has horizontal paneling.
Placements GetHorizontalPanelGapPlacements(const Design& design, const QString& listComponent,
                                           const AssetDefinitions::MeshDefinition& wallDefinition, bool forced);

/// The corners, the joints of vertical paneling and the joints beside a full-height COP. `copDefinition` may be null.
Placements GetVerticalPanelGapPlacements(const Design& design, const QString& listComponent,
                                         const AssetDefinitions::MeshDefinition& wallDefinition,
                                         const AssetDefinitions::MeshDefinition* copDefinition, bool forced,
                                         const ImportedBounds& importedBounds);

/// The vertical and the horizontal trims together.
Placements GetPanelGapPlacements(const Design& design, const QString& listComponent,
                                 const AssetDefinitions::MeshDefinition& wallDefinition,
                                 const AssetDefinitions::MeshDefinition* copDefinition, bool forced,
                                 const ImportedBounds& importedBounds);

} // namespace Helvard::Data::Rules
