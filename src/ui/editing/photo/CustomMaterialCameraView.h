#pragma once

#include "platform/device/camera/CameraFeed.h"
#include "ui/editing/photo/PhotoStepView.h"

#include <memory>

namespace Helvard::UI {

/// The camera's live picture and its shutter. The camera runs only while the screen waits for the shutter.
class CustomMaterialCameraView : public PhotoStepView {
    Q_OBJECT
    QML_NAMED_ELEMENT(CustomMaterialCameraViewBase)
    /// Seconds between the shutter and the cropping screen.
    Q_PROPERTY(double stateDelay MEMBER m_stateDelay)
    /// As the sensor delivers it: show it turned clockwise by `rotationAngle`, and then `mirrored`.
    Q_PROPERTY(QImage cameraTexture READ CameraTexture NOTIFY frameChanged)
    Q_PROPERTY(QSize pictureSize READ PictureSize NOTIFY frameChanged)
    Q_PROPERTY(int rotationAngle READ RotationAngle NOTIFY frameChanged)
    Q_PROPERTY(bool mirrored READ IsMirrored NOTIFY frameChanged)
    /// There is no camera, or it does not work.
    Q_PROPERTY(bool unavailable MEMBER m_unavailable NOTIFY statusChanged)
    Q_PROPERTY(bool shutterReady READ IsShutterReady NOTIFY statusChanged)

public:
    explicit CustomMaterialCameraView(QQuickItem* parent = nullptr);
    using PhotoStepView::Enable;

    void Enable(Data::IDataContext& dataContext) override;
    void Disable() override;
    void BackButtonPressed() override { GoTo(StateType::CustomMaterialInputChoice); }

    const QImage& CameraTexture() const { return m_frame.image; }
    QSize PictureSize() const { return m_frame.image.size(); }
    int RotationAngle() const { return m_frame.rotation; }
    bool IsMirrored() const { return m_frame.mirrored; }
    bool IsShutterReady() const { return m_feed && !m_frame.image.isNull(); }

    Q_INVOKABLE void ShutterPressed();

signals:
    void frameChanged();
    void statusChanged();
    void pictureTaken();

protected:
    void OnUpdate() override;

private:
    /// Null stops the camera.
    void SetFeed(std::unique_ptr<Device::CameraFeed> feed, bool unavailable = false);
    void Show(Device::CameraFrame frame);
    Routine GoToCropping();

    double m_stateDelay = 1;
    std::unique_ptr<Device::CameraFeed> m_feed;
    Device::CameraFrame m_frame;
    bool m_unavailable = false;
};

} // namespace Helvard::UI
