#include "scene/interaction/WallHider.h"

#include "data/constants/DataConstants.h"
#include "platform/graphics/Camera.h"
#include "rules/placement/Placement.h"
#include "scene/visualization/VisualizationObject.h"

#include <QStringList>

namespace Helvard {

namespace ComponentType = DataConstants::ComponentType;
namespace HideGroup = DataConstants::HideGroup;

namespace {

/// The sine of the flattest angle at which a wall is still shown. Small enough for both side walls of the narrowest
/// car to stay when it is seen head-on from the farthest zoom.
constexpr float HidingTolerance = 0.01F;

} // namespace

WallHider::WallHider()
    : m_hidePoints{{{ComponentType::WallA, HideGroup::A, {0, 0, 1}, {}},
                    {ComponentType::WallB, HideGroup::B, {-1, 0, 0}, {}},
                    {ComponentType::WallC, HideGroup::C, {0, 0, -1}, {}},
                    {ComponentType::WallD, HideGroup::D, {1, 0, 0}, {}}}}
{
}

void WallHider::PlaceHidePoints(const QString& carShape)
{
    for (HidePoint& point : m_hidePoints)
        point.position = Data::Rules::GetWallPosition(carShape, point.wallType);
}

void WallHider::Apply(QVector3D cameraPosition, const std::vector<Visualization::VisualizationObject*>& objects) const
{
    QStringList hiddenGroups;
    for (const HidePoint& point : m_hidePoints) {
        if (QVector3D::dotProduct((cameraPosition - point.position).normalized(), point.inward) < HidingTolerance)
            hiddenGroups.append(point.hideGroup);
    }
    for (Visualization::VisualizationObject* object : objects) {
        const bool hidden = hiddenGroups.contains(object->MeshDefinition()->HideGroup());
        object->SetLayer(hidden ? Graphics::HiddenLayer : Graphics::DefaultLayer);
        object->SetColliderOn(!hidden);
    }
}

void SetLayerRecursively(Graphics::Node& node, int layer)
{
    node.SetLayer(layer);
    for (const Graphics::NodePtr& child : node.Children())
        SetLayerRecursively(*child, layer);
}

} // namespace Helvard
