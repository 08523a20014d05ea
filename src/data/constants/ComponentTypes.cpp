/*
 * Translates between positions, wall type keys, wall components and panel ids by membership tests
 * in fixed lists; unknown input gives a fallback value, not an exception.
 */
#include "data/constants/ComponentTypes.h"

#include "data/constants/ComponentIds.h"
#include "data/constants/Positions.h"
#include "platform/core/Log.h"

namespace Helvard::DataConstants::ComponentType {

bool IsWall(const QString& typeString)
{
    return WallComponents.contains(typeString);
}

QString GetWallTypeForPosition(const QString& position)
{
    // The four lists share no position, so the order of the tests does not matter: "BX" is only in
    // BSubPositions and gives WallB.
    if (TransformPosition::ASubPositions.contains(position))
        return WallA;
    if (TransformPosition::BSubPositions.contains(position))
        return WallB;
    if (TransformPosition::CSubPositions.contains(position))
        return WallC;
    if (TransformPosition::DSubPositions.contains(position))
        return WallD;
    Log::Error(u"Unknown wall type for "_s + position);
    return u""_s;
}

QStringList WallStructure::GetWallPanelNames(const QString& wallComponent)
{
    if (wallComponent == Components::WallBComponent)
        return {B1, BX, B2};
    if (wallComponent == Components::WallCComponent)
        return {C1, CX, C2};
    if (wallComponent == Components::WallDComponent)
        return {D1, DX, D2};
    return {};
}

// Inverts GetWallPanelNames by trying each wall: D2 is not among the panels of B or C, so the
// third pass returns "WALLD". Wall A has no panels and is never returned.
QString WallStructure::GetWallComponentName(const QString& subStructure)
{
    for (const QString& wall : {Components::WallBComponent, Components::WallCComponent, Components::WallDComponent}) {
        if (GetWallPanelNames(wall).contains(subStructure))
            return wall;
    }
    return u"unknown"_s;
}

} // namespace Helvard::DataConstants::ComponentType
