#include "scene/camera/GroundShadow.h"

#include "platform/core/Text.h"
#include "platform/graphics/ShaderNames.h"

#include <QImage>

#include <algorithm>
#include <cmath>

namespace Helvard::Controllers {

namespace {

/// The shadow's size over the car's.
constexpr float Spread = 2;
/// Metres from the car's floor down to the ground.
constexpr float Drop = 0.085F;

QImage SoftSquare()
{
    constexpr int Edge = 128;
    const auto beyondCar = [](int pixel) {
        const float fromCentre = std::abs(2 * (static_cast<float>(pixel) + 0.5F) / Edge - 1);
        return std::max(fromCentre * Spread - 1, 0.0F) / (Spread - 1);
    };
    QImage image(Edge, Edge, QImage::Format_ARGB32);
    for (int y = 0; y < Edge; ++y) {
        for (int x = 0; x < Edge; ++x) {
            const float closeness = std::max(1 - std::hypot(beyondCar(x), beyondCar(y)), 0.0F);
            image.setPixel(x, y,
                           qRgba(40, 36, 30, qRound(50 * std::pow(closeness, 2.5F) + 110 * std::pow(closeness, 7.0F))));
        }
    }
    return image;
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
    m_node->SetLocalScale({car.Size().x() * Spread, car.Size().z() * Spread, 1});
}

} // namespace Helvard::Controllers
