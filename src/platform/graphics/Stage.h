#pragma once

#include "platform/core/ControllerBehaviour.h"
#include "platform/graphics/Renderer.h"
#include "platform/graphics/Scene.h"
#include "platform/graphics/StageCamera.h"

#include <QPointer>
#include <QSizeF>

#include <vector>

namespace Helvard::Graphics {

/// The app's one scene, and the cameras that show it. It draws at the end of a frame, and only when something that an
/// enabled camera sees has changed, or a map that it drew without has reached video memory.
class Stage final : public ControllerBehaviour<Stage> {
    Q_OBJECT

public:
    /// Samples of multisampling that a picture of the screen's size asks for.
    static constexpr int ScreenSamples = 8;

    /// Throws when the system has no usable OpenGL.
    Stage();
    ~Stage() override;

    Scene& World() { return m_world; }
    Renderer& SceneRenderer() { return m_renderer; }

    /// The area of the window that cameras draw on, in logical pixels.
    QSizeF ScreenSize() const { return m_screenSize; }
    QSize ScreenPixels() const { return (m_screenSize * m_pixelRatio).toSize().expandedTo({1, 1}); }
    void SetScreenSize(QSizeF size, qreal pixelRatio);

    /// What the cameras without a target have drawn; null while none of them is enabled.
    const TexturePtr& ScreenPicture() const { return m_screenPicture; }
    /// Whether the last frame drew all that the enabled cameras see, with every map and shader program that it needs.
    bool IsDrawnWhole() const { return !m_renderer.MapsWaiting(); }

signals:
    /// The screen picture was drawn anew, or has gone.
    void ScreenPictureChanged();

private:
    friend class StageCamera;
    struct Sight;

    void Add(StageCamera& camera) { m_cameras.emplace_back(&camera); }
    void DrawFrame();
    void DrawChanges();
    std::vector<QPointer<StageCamera>> EnabledCameras();
    Sight SightOf(const StageCamera& camera) const;
    void Draw(StageCamera& camera);
    TexturePtr TakeScreenPicture(const StageCamera& camera);

    Renderer m_renderer;
    Scene m_world;
    std::vector<QPointer<StageCamera>> m_cameras;
    std::vector<Sight> m_lastSights;
    QSizeF m_screenSize{390, 844};
    qreal m_pixelRatio = 1;
    TexturePtr m_screenPicture;
    /// The screen picture while no camera draws on it. The first picture drawn on a new target of the screen's size
    /// can take several frames' time, so the next cameras draw on this one again.
    TexturePtr m_keptScreenPicture;
    Scene m_nothing;
};

} // namespace Helvard::Graphics
