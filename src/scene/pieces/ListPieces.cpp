/*
 * Turns the gap placements that the rules compute for one wall into list definitions that stand in
 * the car. Each placement is moved from the wall's frame by OntoWall, written into a pose of its
 * own, and given to a fresh copy of the base definition. The wall's imported position serves as
 * the pivot, so it is read before the loop.
 */
#include "scene/pieces/ListPieces.h"

#include "app/Utility.h"
#include "data/constants/DataConstants.h"
#include "data/models/PoseTexts.h"
#include "rules/Rules.h"
#include "scene/assets/AssetManager.h"

#include <functional>

namespace Helvard::AssetDefinitions {

using namespace Data;
namespace ComponentType = DataConstants::ComponentType;

namespace {

/// From a point in the wall's own frame to the car. `wallOrigin` is the wall's position in its model file.
QVector3D OntoWall(QVector3D point, QVector3D wallOrigin, const QString& wallType)
{
    // The shift is applied after the turn, so it runs along the car's axes: plus x for wall B,
    // minus x for wall D, minus z for wall C.
    constexpr float IntoWall = 0.0075F;
    const QVector3D pivot(-wallOrigin.x(), 0, wallOrigin.z());
    const QVector3D atWall = pivot + point;
    if (wallType == ComponentType::WallB)
        return Utility::RotateAround(atWall, pivot, TurnAboutUp(90)) + QVector3D(IntoWall, 0, 0);
    if (wallType == ComponentType::WallD)
        return Utility::RotateAround(atWall, pivot, TurnAboutUp(90)) - QVector3D(IntoWall, 0, 0);
    if (wallType == ComponentType::WallC)
        return atWall - QVector3D(0, 0, IntoWall);
    // Other wall types are neither turned nor shifted.
    return atWall;
}

} // namespace

std::vector<MeshDefinitionPtr> CreateListDefinitions(const MeshDefinition& listBase,
                                                     const MeshDefinition& wallDefinition,
                                                     const MeshDefinition& copDefinition, const Design& design,
                                                     bool forced)
{
    const auto& assets = Assets::AssetManager::Instance();
    const QVector3D wallOrigin = assets.GetMeshImportedPosition(wallDefinition.Name());
    const QString& wallType = wallDefinition.ComponentType();
    const auto placements =
        Rules::GetPanelGapPlacements(design, listBase.Component(), wallDefinition, &copDefinition, forced,
                                     std::bind_front(&Assets::AssetManager::GetMeshImportedBounds, &assets));

    std::vector<MeshDefinitionPtr> lists;
    for (const auto& [kind, placement] : placements) {
        const QVector3D position = OntoWall(placement.position, wallOrigin, wallType);
        // The position is part of the text, so lists of one base on the same wall differ by where
        // they stand.
        auto pose = std::make_shared<Transformation>(
            u"%1 %2 %3 (generated from wall)"_s.arg(listBase.Id(), wallType, VectorText(position)));
        pose->SetScenePosition(position);
        pose->SetSceneRotation(placement.rotation);
        pose->SetScale(placement.scale);
        pose->positions = QStringList{wallDefinition.HideGroup().toUpper()};
        pose->scenePiece = kind;

        // A copy for each placement keeps the poses apart and leaves the base as it was.
        const MeshDefinitionPtr& list = lists.emplace_back(listBase.CreateCopy());
        list->transformation = std::move(pose);
        // Comes last, so that the hash is updated with the new pose in place.
        list->UpdateHelvardHash();
    }
    return lists;
}

} // namespace Helvard::AssetDefinitions
