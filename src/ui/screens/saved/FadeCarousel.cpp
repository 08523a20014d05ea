/*
 * Fades between two stacked pictures and turns sideways drags into swipe signals. ChangeImage
 * swaps the roles of the pictures and starts Fade, which draws one step per frame until Finish
 * signals the end. Both pictures must be set before the first change.
 */
#include "ui/screens/saved/FadeCarousel.h"

#include "data/constants/CarShapes.h"
#include "platform/core/FrameLoop.h"

#include <QGuiApplication>
#include <QStyleHints>

namespace Helvard::UI {
namespace {

constexpr float FadeSeconds = 0.5f;

} // namespace

FadeCarousel::FadeCarousel(QQuickItem* parent) : Widget(parent)
{
    // A Qt Quick item accepts no mouse buttons by default, and would get neither the press nor the
    // release.
    setAcceptedMouseButtons(Qt::LeftButton);
}

void FadeCarousel::ChangeImage(const QImage& newImage, const QImage& lastImage)
{
    // A fade still under way would go on setting opacities after the swap.
    StopAllRoutines();
    std::swap(m_activeImage, m_inactiveImage);
    m_activeImage->stackAfter(m_inactiveImage);
    m_activeImage->SetImage(newImage);
    m_inactiveImage->SetImage(lastImage);
    // Copies of one QImage share their key, so no pixels are compared.
    if (newImage.cacheKey() == lastImage.cacheKey())
        Finish();
    else
        StartRoutine(Fade());
}

void FadeCarousel::SetLegacyMask(bool on, const QString& carShape)
{
    m_legacyAspectRatio = on ? DataConstants::GetLegacyScreenshotAspectRatio(carShape) : 0;
    emit legacyAspectRatioChanged();
}

Routine FadeCarousel::Fade()
{
    Log::Info(u"Running fade for carousel"_s);
    // A frame of 0.1 s adds 0.1 / 0.5 = 0.2. The loop ends without drawing phase 1, which Finish
    // does.
    for (float phase = 0; phase < 1; phase += FrameLoop::Instance().DeltaTime() / FadeSeconds) {
        Draw(phase);
        co_await NextFrame{};
    }
    Finish();
}

void FadeCarousel::Draw(qreal phase)
{
    m_activeImage->setOpacity(phase);
    m_inactiveImage->setOpacity(1 - phase);
}

void FadeCarousel::Finish()
{
    Draw(1);
    emit OnTransitionDone();
}

void FadeCarousel::mousePressEvent(QMouseEvent* event)
{
    m_dragStartPos = event->scenePosition();
}

void FadeCarousel::mouseReleaseEvent(QMouseEvent* event)
{
    const QPointF delta = event->scenePosition() - m_dragStartPos;
    const qreal threshold = QGuiApplication::styleHints()->startDragDistance();
    // With a threshold of 10, a drag of (30, 12) is a swipe, while (8, 0) is too short and (30,
    // -40) too steep.
    if (std::abs(delta.x()) <= std::max(std::abs(delta.y()), threshold))
        return;
    const bool right = delta.x() > 0;
    Log::Info(u"User swiped %1 (%2, %3)"_s.arg(right ? u"right" : u"left").arg(delta.x()).arg(delta.y()));
    if (right)
        emit OnSwipeRight();
    else
        emit OnSwipeLeft();
}

} // namespace Helvard::UI
