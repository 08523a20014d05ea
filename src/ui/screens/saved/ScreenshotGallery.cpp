/*
 * Steps through a list of images and hands each change to the carousel as a pair, the new picture
 * and the one it replaces. Arrows and swipes both end in Step, which does nothing while a
 * transition runs. The carousel's own signal ends that wait.
 */
#include "ui/screens/saved/ScreenshotGallery.h"

namespace Helvard::UI {

void ScreenshotGallery::OnCreate()
{
    Connect(m_screenshotScroller, &FadeCarousel::OnTransitionDone, this, [this] { m_transitioning = false; });
    Connect(m_screenshotScroller, &FadeCarousel::OnSwipeLeft, this, [this] { RightArrowPressed(); });
    Connect(m_screenshotScroller, &FadeCarousel::OnSwipeRight, this, [this] { LeftArrowPressed(); });
}

void ScreenshotGallery::SetImages(std::vector<QImage> images)
{
    m_currentImages = std::move(images);
    // Reset first, because SetCurrentImageIndex takes the old index for the previous picture, and
    // that could lie past the end of a shorter new list.
    m_currentImageIndex = 0;
    if (m_currentImages.empty())
        m_screenshotScroller->ChangeImage({}, {});
    SetCurrentImageIndex(0);
    if (Count() < 2)
        Log::Info(u"Hid arrows because there are no alternative images to view"_s);
    emit changed();
}

void ScreenshotGallery::SetCurrentImageIndex(int index)
{
    if (index < 0 || index >= Count())
        return Log::Error(u"Image for index %1 not available!"_s.arg(index));
    const int previous = std::exchange(m_currentImageIndex, index);
    Log::Info(u"Setting carousel image from %1 to %2"_s.arg(previous).arg(index));
    m_transitioning = true;
    m_screenshotScroller->ChangeImage(m_currentImages[index], m_currentImages[previous]);
    emit changed();
}

void ScreenshotGallery::Step(int direction)
{
    // Adding the count keeps the remainder from going negative: with 3 pictures, left from 0 gives
    // (0 - 1 + 3) % 3 = 2.
    if (!m_transitioning && Count() > 0)
        SetCurrentImageIndex((m_currentImageIndex + direction + Count()) % Count());
}

} // namespace Helvard::UI
