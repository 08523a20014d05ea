/*
 * Runs the camera from the moment the screen is enabled until a picture is taken or the screen is
 * left. OnUpdate polls the feed and keeps the newest frame in m_frame, which QML shows and the
 * shutter uses. ShutterPressed stores that frame, turned upright, in the data context, closes the
 * feed and moves on to cropping after a delay.
 */
#include "ui/editing/photo/CustomMaterialCameraView.h"

#include "data/store/IDataContext.h"
#include "platform/device/camera/DeviceCamera.h"
#include "ui/editing/photo/PhotoEdits.h"

namespace Helvard::UI {

CustomMaterialCameraView::CustomMaterialCameraView(QQuickItem* parent) : PhotoStepView(parent)
{
    SetUpdating(true);
}

void CustomMaterialCameraView::Enable(Data::IDataContext& dataContext)
{
    constexpr int RequestedWidth = 1280;

    PhotoStepView::Enable(dataContext);
    std::unique_ptr<Device::CameraFeed> feed = Device::DeviceCamera::Instance().Open(RequestedWidth);
    // Tested before the move, which would leave feed null.
    const bool unavailable = !feed;
    SetFeed(std::move(feed), unavailable);
}

void CustomMaterialCameraView::Disable()
{
    PhotoStepView::Disable();
    SetFeed(nullptr);
    // An empty frame keeps the shutter unready on the next visit until a new frame arrives.
    Show({});
}

void CustomMaterialCameraView::OnUpdate()
{
    if (!m_feed)
        return;
    // Dropping the feed makes later updates return at the check above, so a failure is reported
    // once.
    if (m_feed->HasFailed())
        return SetFeed(nullptr, true);

    if (std::optional<Device::CameraFrame> frame = m_feed->TakeFrame()) {
        // m_frame is still empty only before the first frame, so the angle is logged once per
        // visit; Show must come after this test.
        if (m_frame.image.isNull())
            Log::Info(u"The video rotation angle for the current device is %1"_s.arg(frame->rotation));
        Show(std::move(*frame));
    }
}

void CustomMaterialCameraView::ShutterPressed()
{
    if (!IsShutterReady())
        return;

    const QImage snapshot = m_frame.image.convertToFormat(QImage::Format_RGB32);
    DataContext().SetCachedCameraTexture(
        PhotoEdits::RotateTexture(snapshot, PhotoEdits::RotationOfAngle(m_frame.rotation)));
    // m_frame stays, so the picture remains visible during the delay, but without a feed
    // IsShutterReady is false and a second press does nothing.
    SetFeed(nullptr);
    emit pictureTaken();
    Log::Info(u"Picture taken. Dimensions: %1 | %2"_s.arg(snapshot.width()).arg(snapshot.height()));
    StartRoutine(GoToCropping());
}

void CustomMaterialCameraView::SetFeed(std::unique_ptr<Device::CameraFeed> feed, bool unavailable)
{
    m_feed = std::move(feed);
    m_unavailable = unavailable;
    emit statusChanged();
}

void CustomMaterialCameraView::Show(Device::CameraFrame frame)
{
    m_frame = std::move(frame);
    emit frameChanged();
    emit statusChanged();
}

Routine CustomMaterialCameraView::GoToCropping()
{
    co_await Seconds{m_stateDelay};
    GoTo(StateType::CustomMaterialCroppingState);
}

} // namespace Helvard::UI
