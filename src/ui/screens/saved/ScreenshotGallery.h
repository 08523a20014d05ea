#pragma once

#include "ui/screens/saved/FadeCarousel.h"

#include <vector>

namespace Helvard::UI {

/// The pictures of a design, one at a time, with arrows and dots when there are several.
class ScreenshotGallery : public Widget {
    Q_OBJECT
    QML_NAMED_ELEMENT(ScreenshotGalleryBase)
    Q_PROPERTY(Helvard::UI::FadeCarousel* screenshotScroller MEMBER m_screenshotScroller)
    Q_PROPERTY(int count READ Count NOTIFY changed)
    Q_PROPERTY(int currentImageIndex READ CurrentImageIndex NOTIFY changed)

public:
    using Widget::Widget;

    /// Shows the first of them.
    void SetImages(std::vector<QImage> images);
    FadeCarousel& Carousel() const { return *m_screenshotScroller; }

    int Count() const { return static_cast<int>(m_currentImages.size()); }
    int CurrentImageIndex() const { return m_currentImageIndex; }
    /// An index without a picture is logged as an error.
    void SetCurrentImageIndex(int index);

    /// Both go round, and are ignored during a fade.
    Q_INVOKABLE void LeftArrowPressed() { Step(-1); }
    Q_INVOKABLE void RightArrowPressed() { Step(1); }

signals:
    void changed();

protected:
    void OnCreate() override;

private:
    void Step(int direction);

    FadeCarousel* m_screenshotScroller = nullptr;
    std::vector<QImage> m_currentImages;
    int m_currentImageIndex = 0;
    bool m_transitioning = false;
};

} // namespace Helvard::UI
