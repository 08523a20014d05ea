#include "scene/ar/ContactShadow.h"

#include "platform/core/FrameLoop.h"
#include "platform/core/Guard.h"
#include "platform/device/ar/ArCamera.h"
#include "platform/graphics/ShaderNames.h"
#include "platform/graphics/Stage.h"
#include "scene/materials/ReflectionController.h"

#include "scene/visualization/ShadowImage.h"

#include <QImage>

namespace Helvard::AR {
namespace {

/// Metres that the car's outer shell adds to its inner box on every side, and below its floor. The car stands on the
/// surface with its floor, so the shadow lies under the shell, where the car hides the part under itself.
constexpr float Casing = 0.14F;
constexpr float Drop = 0.085F;
/// The shadow's size over the car's foot.
constexpr float Spread = 1.6F;
/// The share of the picture's light that the shadow takes away at the foot.
constexpr float Darkness = 0.6F;

/// Black, at full `Darkness` over the foot, thinning towards the edges.
QImage SoftFootprint()
{
    return Visualization::SoftShadowImage(
        Spread, [](float closeness) { return qRgba(0, 0, 0, qRound(255 * Darkness * closeness * closeness)); });
}

} // namespace

ContactShadow::ContactShadow(const Graphics::Node& car)
    : m_car(car), m_node(Graphics::Node::Create(u"AR contact shadow"_s, &Graphics::Stage::Instance().World().Root()))
{
    auto material = std::make_shared<Graphics::Material>(Graphics::Shader::Unlit);
    material->SetTexture(Graphics::Property::BaseMap, Graphics::Texture::FromImage(SoftFootprint()));
    m_node->SetMesh(Graphics::Mesh::UnitPlane());
    m_node->SetMaterials({material});
    // The plane faces up.
    m_node->SetLocalRotation(QQuaternion::fromEulerAngles(90, 0, 0));
    m_node->SetLayer(Device::ArAidLayer);
    m_node->SetActive(false);
    Connect(&FrameLoop::Instance(), &FrameLoop::LateUpdate, this, &ContactShadow::Follow);
}

ContactShadow::~ContactShadow()
{
    m_node->Detach();
}

void ContactShadow::SetEnabled(bool enabled)
{
    m_enabled = enabled;
    Follow();
}

void ContactShadow::Follow()
{
    m_node->SetActive(m_enabled && m_car.IsActiveInHierarchy());
    if (!m_node->IsActive())
        return;
    const Graphics::Bounds car = Controllers::ReflectionController::Instance().ReflectionBox();
    m_node->SetLocalPosition({car.Center().x(), car.min.y() - Drop, car.Center().z()});
    m_node->SetLocalScale({(car.Size().x() + 2 * Casing) * Spread, (car.Size().z() + 2 * Casing) * Spread, 1});
}

} // namespace Helvard::AR
