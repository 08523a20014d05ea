#pragma once

#include "platform/ui/Widget.h"
#include "ui/toolkit/pictures/Picture.h"

namespace Helvard::UI {

/// Two stacked pictures that fade into each other. It reports sideways swipes, and leaves the choice of the next
/// picture to its owner.
class FadeCarousel : public Widget {
    Q_OBJECT
    QML_NAMED_ELEMENT(FadeCarouselBase)
    Q_PROPERTY(Helvard::UI::Picture* image1 MEMBER m_activeImage)
    Q_PROPERTY(Helvard::UI::Picture* image2 MEMBER m_inactiveImage)
    /// Width by height of the part of the pictures that is shown; 0 shows all of them.
    Q_PROPERTY(qreal legacyAspectRatio MEMBER m_legacyAspectRatio NOTIFY legacyAspectRatioChanged)

public:
    explicit FadeCarousel(QQuickItem* parent = nullptr);

    /// Fades from one to the other; when they are the same picture it is done within the call.
    void ChangeImage(const QImage& newImage, const QImage& lastImage);
    void SetLegacyMask(bool on, const QString& carShape);

signals:
    void OnTransitionDone();
    void OnSwipeLeft();
    void OnSwipeRight();
    void legacyAspectRatioChanged();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    Routine Fade();
    void Draw(qreal phase);
    void Finish();

    /// The two change places with every new picture.
    Picture* m_activeImage = nullptr;
    Picture* m_inactiveImage = nullptr;
    QPointF m_dragStartPos;
    qreal m_legacyAspectRatio = 0;
};

} // namespace Helvard::UI
