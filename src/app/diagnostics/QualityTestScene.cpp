/*
 * Builds a load for measuring the frame rate: a metal block in the world and a camera that draws
 * it into a texture. The block's layer ties the two together, and their lifetime is that of the
 * object.
 */
#include "app/diagnostics/QualityTestScene.h"

#include "platform/graphics/ShaderNames.h"
#include "platform/graphics/Stage.h"

namespace Helvard::Controllers {

using namespace Graphics;

namespace {

/// No other camera draws it.
constexpr int TestLayer = 31;

MaterialPtr BrushedSteel()
{
    auto steel = std::make_shared<Material>();
    steel->SetTexture(Property::BaseMap, Texture::Solid(Qt::lightGray, {512, 512}));
    steel->SetFloat(Property::Metallic, 1);
    steel->SetFloat(Property::Roughness, 0.3F);
    steel->SetKeyword(Keyword::Anisotropy, true);
    return steel;
}

} // namespace

// `m_turning` is initialised from `m_block`, so the block must stay declared before it.
QualityTestScene::QualityTestScene() : m_block(Node::Create(u"Quality test"_s, &Stage::Instance().World().Root()))
{
    m_block->SetMesh(Mesh::Box(Bounds::FromCenterAndSize({}, {1.6F, 2.4F, 1.6F})));
    m_block->SetMaterials({BrushedSteel()});
    m_block->SetLayer(TestLayer);

    m_autoadjustCamera.node->SetLocalPosition({0, 0, -3});
    m_autoadjustCamera.layers = LayerBit(TestLayer);
    // As large as the screen and with its sample count, so that the load grows with the device's
    // resolution.
    m_autoadjustCamera.target = Texture::RenderTarget(Stage::Instance().ScreenPixels(), Stage::ScreenSamples);
    m_autoadjustCamera.enabled = true;
}

QualityTestScene::~QualityTestScene()
{
    // The block was attached to the world's root on creation, and would otherwise stay in its
    // tree.
    m_block->Detach();
}

} // namespace Helvard::Controllers
