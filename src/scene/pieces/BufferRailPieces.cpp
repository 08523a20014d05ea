/*
 * Makes the mesh definition of one buffer-rail piece by copying a base definition and giving the
 * copy a transformation of its own. LengthScale sets how far the model is stretched or mirrored,
 * PlaceOnWall where it stands and which way it is turned. The hash is renewed last, when the copy
 * already holds its new pose.
 */
#include "scene/pieces/BufferRailPieces.h"

#include "data/constants/DataConstants.h"
#include "data/design/Design.h"
#include "data/models/PoseTexts.h"

#include <cmath>

namespace Helvard::AssetDefinitions {

using namespace Data;
namespace Position = DataConstants::TransformPosition;

namespace {

// A body from -0.4 to -1.9 gets 1.5, a start 1 and an end -1, which mirrors it.
float LengthScale(ScenePiece piece, const RailData& run)
{
    // The piece's turn already points the body along its run, whichever way the wall counts.
    if (piece == ScenePiece::BufferRailCenter)
        return std::abs(run.SceneEnd() - run.SceneStart());
    return piece == ScenePiece::BufferRailEnd ? -1 : 1;
}

// `along` is z on the side walls B and D but x on the back wall C. A wall with any other code
// leaves the pose unplaced.
void PlaceOnWall(Transformation& pose, const QString& wall, QVector3D carSize, float along, float height)
{
    // Keeps pieces just inside the car: a width of 2 puts B at x = 0.99 and D at -0.99, a depth of
    // 2 puts C at z = -1.99.
    constexpr float OffWall = 0.01F;
    const float side = carSize.x() / 2 - OffWall;
    if (wall == Position::B) {
        pose.SetScenePosition(QVector3D(side, height, along));
        pose.SetSceneRotation(TurnAboutUp(0));
    } else if (wall == Position::C) {
        pose.SetScenePosition(QVector3D(along, height, OffWall - carSize.z()));
        pose.SetSceneRotation(TurnAboutUp(90));
    } else if (wall == Position::D) {
        pose.SetScenePosition(QVector3D(-side, height, along));
        pose.SetSceneRotation(TurnAboutUp(180));
    }
}

} // namespace

MeshDefinitionPtr CreateBufferRailPiece(const Design& design, const MeshDefinition& baseDefinition,
                                        const QString& wallPosition, ScenePiece piece, const RailData& run)
{
    auto pose = std::make_shared<Transformation>(u"%1-%2-%3"_s.arg(baseDefinition.Id(), wallPosition, ToString(piece)));
    pose->positions = QStringList{wallPosition};
    pose->scenePiece = piece;
    pose->extraIdentifier = run.ToString();
    pose->SetScale(QVector3D(1, 1, LengthScale(piece, run)));
    // Start and body are both anchored at the run's start; only the end piece stands at its end.
    PlaceOnWall(*pose, wallPosition, DataConstants::CarShape::GetShape(design.carShape).sceneSize,
                piece == ScenePiece::BufferRailEnd ? run.SceneEnd() : run.SceneStart(), run.SceneHeight());

    MeshDefinitionPtr definition = baseDefinition.CreateCopy();
    definition->transformation = std::move(pose);
    definition->UpdateHelvardHash();
    return definition;
}

} // namespace Helvard::AssetDefinitions
