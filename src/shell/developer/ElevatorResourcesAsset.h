#pragma once

#include "platform/core/OrderedMap.h"

#include <QString>
#include <QVector2D>

#include <map>
#include <vector>

// The earlier form of the catalogue: plain lists of parts in place of product documents. The app does not use it.

namespace Helvard {

enum class UICategory {
    None = 0,
    Wall = 1,
    Floor = 2,
    Ceiling = 3,
    COP = 4,
    Handrail = 5,
    Skirting = 6,
    COPMaterial = 7,
    HandrailMaterial = 8,
    CeilingMaterial = 9,
    DoorMaterial = 10,
    FrameMaterial = 11,
    MediaScreen = 12,
    MirrorSurface = 13,
};

struct BaseElevatorPartContainer {
    /// The article code.
    QString zelvorSapID;
    QString name;
};

struct ZelvorMaterial : BaseElevatorPartContainer {
    QString category;
    QString texture;
    QVector2D tiling{1, 1};
    float metallic = 0;
    float smoothness = 0.5f;
    float reflectiveness = 1;
};

struct ElevatorResourcesAsset {
    using PartsByCode = OrderedMap<QString, const BaseElevatorPartContainer*>;

    /// Fills `allResources`. The first record of a code wins.
    void BuildZelvorMaterialDictionary();
    /// Null, after a log line, when there is none.
    const ZelvorMaterial* GetWallMaterialByID(const QString& sapId) const;

    std::vector<ZelvorMaterial> wallMats;
    std::vector<ZelvorMaterial> floorMats;
    std::vector<BaseElevatorPartContainer> ceilings;
    std::vector<ZelvorMaterial> ceilingsMats;
    std::vector<BaseElevatorPartContainer> cops;
    std::vector<ZelvorMaterial> copMats;
    std::vector<ZelvorMaterial> handrailMats;
    std::vector<ZelvorMaterial> skirtTextures;
    std::vector<ZelvorMaterial> frontwallDoorMats;
    std::vector<ZelvorMaterial> frontwallFrameMats;
    std::vector<BaseElevatorPartContainer> mediaScreens;
    std::vector<ZelvorMaterial> mirrorSurfaces;
    /// Points into the lists above, so build it again after changing one.
    std::map<UICategory, PartsByCode> allResources;
};

} // namespace Helvard
