/*
 * Paints a soft dark picture on a flat, unlit plane and lays it just below the car's box. The
 * constructor builds the hidden node once; PlaceUnder only moves and stretches it, so it can be
 * called again whenever the box changes.
 */
#include "scene/camera/GroundShadow.h"

#include "platform/core/Text.h"
#include "platform/graphics/ShaderNames.h"
#include "scene/visualization/ShadowImage.h"

#include <QImage>

#include <cmath>

namespace Helvard::Controllers {

namespace {

/// The shadow's size over the car's.
constexpr float Spread = 2;
/// Metres from the car's floor down to the ground.
constexpr float Drop = 0.085F;

QImage SoftSquare()
{
    return Visualization::SoftShadowImage(Spread, [](float closeness) {
        // The steeper power darkens the middle, the gentler one makes the rim: at closeness 1 the
        // alpha is 50 + 110 = 160, at 0.5 about 9 + 1 = 10.
        return qRgba(40, 36, 30, qRound(50 * std::pow(closeness, 2.5F) + 110 * std::pow(closeness, 7.0F)));
    });
}

} // namespace

GroundShadow::GroundShadow(Graphics::Node& parent) : m_node(Graphics::Node::Create(u"Ground shadow"_s, &parent))
{
    auto material = std::make_shared<Graphics::Material>(Graphics::Shader::Unlit);
    material->SetTexture(Graphics::Property::BaseMap, Graphics::Texture::FromImage(SoftSquare()));
    m_node->SetMesh(Graphics::Mesh::UnitPlane());
    m_node->SetMaterials({material});
    m_node->SetLocalRotation(QQuaternion::fromEulerAngles(90, 0, 0));
    m_node->SetLayer(Layer);
    m_node->SetActive(false);
}

void GroundShadow::PlaceUnder(const Graphics::Bounds& car)
{
    m_node->SetLocalPosition({car.Center().x(), car.min.y() - Drop, car.Center().z()});
    // The plane lies turned by 90 degrees about x, so its local y runs along the car's z.
    m_node->SetLocalScale({car.Size().x() * Spread, car.Size().z() * Spread, 1});
}

} // namespace Helvard::Controllers
