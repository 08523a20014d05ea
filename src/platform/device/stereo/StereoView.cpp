/*
 * Draws each eye into a texture and shows both textures through distortion meshes with a third,
 * flat camera. The constructor links the nodes, and `RefreshParameters` builds everything that
 * depends on the profile and the screen. It runs on switching on, on request and when the screen's
 * pixel size changes.
 */
#include "platform/device/stereo/StereoView.h"

#include "platform/graphics/ShaderNames.h"
#include "platform/graphics/Stage.h"
#include "platform/ui/Screen.h"

namespace Helvard::Device {

using Graphics::Stage;

namespace {

/// Only the camera that draws the screen sees the eyes' pictures, and it sees nothing else.
constexpr int EyePictureLayer = 21;
constexpr int EyeSamples = 4;
constexpr qreal MetresPerInch = 0.0254;

} // namespace

StereoView::StereoView(const Graphics::Camera& head) : m_head(head)
{
    for (EyeParts& eye : m_eyes) {
        eye.camera.node->SetParent(head.node.get());
        // On the root and not on the head, so that turning the head does not move the pictures on
        // the screen.
        eye.picture->SetParent(&Stage::Instance().World().Root());
        eye.picture->SetLayer(EyePictureLayer);
    }
    m_screenCamera.layers = Graphics::LayerBit(EyePictureLayer);
    m_screenCamera.mirrorLayers = 0;
    m_screenCamera.clearColor = Qt::black;
    // The same -1 to 1 range as `EyeOptics::ScreenPointOf`, so the mesh's positions need no
    // further scaling.
    m_screenCamera.projection.emplace().ortho(-1, 1, -1, 1, -1, 1);

    Connect(&FrameLoop::Instance(), &FrameLoop::LateUpdate, this, [this] {
        if (IsEnabled() && m_refreshedFor != Stage::Instance().ScreenPixels())
            RefreshParameters();
    });
}

StereoView::~StereoView()
{
    // The nodes hang on the head and on the world's root, which do not end with this view.
    for (const EyeParts& eye : m_eyes) {
        eye.camera.node->Detach();
        eye.picture->Detach();
    }
}

void StereoView::RefreshParameters()
{
    const Stage& stage = Stage::Instance();
    // 2400 dots at 400 per inch are 6 inches, or 0.1524 m.
    const QSizeF screen = stage.ScreenSize() / UI::Screen::Dpi * MetresPerInch;
    SetUpEye(m_eyes[0], EyeOptics(m_profile, screen, Eye::Left));
    SetUpEye(m_eyes[1], EyeOptics(m_profile, screen, Eye::Right));
    m_refreshedFor = stage.ScreenPixels();
}

void StereoView::SetEnabled(bool enabled)
{
    m_screenCamera.enabled = enabled;
    for (EyeParts& eye : m_eyes)
        eye.camera.enabled = enabled;
    if (enabled)
        return RefreshParameters();

    // Frees the eyes' video memory.
    for (EyeParts& eye : m_eyes) {
        // The picture's material uses the same texture as the camera's target, so both have to let
        // go of it.
        eye.camera.target = nullptr;
        eye.picture->SetMaterials({});
    }
}

void StereoView::SetUpEye(EyeParts& eye, const EyeOptics& optics) const
{
    const QSize screen = Stage::Instance().ScreenPixels();
    // A share of 0.5 on a screen 2400 pixels wide gives a picture 1200 wide.
    const QSizeF pixels(screen.width() * optics.ShareOfScreen().width(),
                        screen.height() * optics.ShareOfScreen().height());

    Graphics::StageCamera& camera = eye.camera;
    camera.node->SetLocalPosition({optics.EyeOffset(), 0, 0});
    // The head's planes, layers and backdrop are copied here, so a later change to them shows
    // after the next refresh.
    camera.projection = optics.Projection(m_head.nearPlane, m_head.farPlane);
    camera.layers = m_head.layers;
    camera.clearColor = m_head.clearColor;
    camera.target = Graphics::Texture::RenderTarget(pixels.toSize(), EyeSamples);

    auto material = std::make_shared<Graphics::Material>(Graphics::Shader::Unlit);
    material->SetTexture(Graphics::Property::BaseMap, camera.target);
    eye.picture->SetMesh(optics.DistortionMesh());
    eye.picture->SetMaterials({material});
}

} // namespace Helvard::Device
