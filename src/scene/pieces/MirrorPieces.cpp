/*
 * Makes one flat plane for each mirror record, scaled and turned by a pose that is built from the
 * record. The finished pose also decides which wall the plane is hidden with, so it must exist
 * before the hide group is set. All planes share the same design choice, but each has its own mesh
 * record and pose.
 */
#include "scene/pieces/MirrorPieces.h"

#include "data/constants/DataConstants.h"
#include "data/design/ComponentVisualization.h"
#include "data/models/PoseTexts.h"
#include "scene/assets/MeshCache.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Helvard::AssetDefinitions {

using namespace Data;

namespace {

// Compares rotations by the size of their quaternion dot product, which is the cosine of half the
// angle between them. At 80 degrees about up, wall B scores cos 5 = 0.996 and wall C cos 40 =
// 0.766, so B wins.
QString GetHideGroup(const QQuaternion& rotation)
{
    struct Wall {
        QString hideGroup;
        float degrees;
    };
    namespace HideGroup = DataConstants::HideGroup;
    const std::array<Wall, 4> walls{{{HideGroup::A, 180}, {HideGroup::B, 90}, {HideGroup::C, 0}, {HideGroup::D, 270}}};
    const auto likeness = [&](const Wall& wall) {
        // A quaternion and its negative are the same rotation; without the absolute value, one of
        // them would score lowest.
        return std::abs(QQuaternion::dotProduct(rotation, TurnAboutUp(wall.degrees)));
    };
    return std::ranges::max_element(walls, {}, likeness)->hideGroup;
}

TransformationPtr CreatePose(const Mirror& mirror, const ComponentVisualization& choice)
{
    auto pose = std::make_shared<Transformation>(mirror.ToString() + choice.ToString());
    pose->carShapes = mirror.carShapes;
    pose->componentTypes = QStringList{choice.componentType};
    pose->components = QStringList{choice.component};
    pose->position = mirror.position;
    pose->scenePiece = ScenePiece::Mirror;
    // The mesh is a unit plane, so its scale is its size in metres: 60 by 120 centimetres gives
    // 0.6 by 1.2.
    pose->SetScale(QVector3D(mirror.Width() / CentimetresPerMetre, mirror.Height() / CentimetresPerMetre, 1));
    pose->SetSceneRotation(RotationFromRadians(mirror.Rotation()));
    return pose;
}

} // namespace

std::vector<MeshDefinitionPtr> CreateMirrorDefinitions(const ComponentVisualizationPtr& choice,
                                                       const std::vector<Mirror>& mirrors)
{
    std::vector<MeshDefinitionPtr> planes;
    for (const Mirror& mirror : mirrors) {
        const TransformationPtr pose = CreatePose(mirror, *choice);
        const MeshDefinitionPtr& plane = planes.emplace_back(std::make_shared<MeshDefinition>(
            choice, std::make_shared<Mesh>(choice->component, choice->component, Assets::MeshCache::UnitPlaneMesh),
            pose, std::vector{MaterialDefinition::MirrorMaterialDefinition()}));
        plane->origin = u"Mirror creation"_s;
        plane->SetHideGroupOverride(GetHideGroup(pose->SceneRotation().value_or(QQuaternion())));
    }
    return planes;
}

} // namespace Helvard::AssetDefinitions
