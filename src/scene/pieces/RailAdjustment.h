#pragma once

namespace Helvard::Visualization {
class VisualizationObject;
}

/// Poses that can only be worked out once the pieces of a handrail stand in the scene, with the car at the origin.
namespace Helvard::AssetDefinitions {

/// Stretches a handrail body so that it fills the space between two pieces. May be repeated.
void AdjustRailCenter(Visualization::VisualizationObject& center, const Visualization::VisualizationObject& start,
                      const Visualization::VisualizationObject& end);

/// Turns a handrail that is one model to the first wall of its choice.
void AdjustSinglePieceHandrail(Visualization::VisualizationObject& singlePiece);

/// Only logs: the layout has put a fixing where it belongs already.
void AdjustRailFixing(const Visualization::VisualizationObject& fixing);

} // namespace Helvard::AssetDefinitions
