#pragma once

#include "data/design/ScreenshotType.h"
#include "ui/toolkit/buttons/Pressable.h"

#include <QImage>

namespace Helvard::UI {

/// A picture of a saved design that the user ticks in order to share it.
class ShareImageCardButton : public Pressable {
    Q_OBJECT
    QML_NAMED_ELEMENT(ShareImageCardButtonBase)
    Q_PROPERTY(bool isSelected READ IsSelected NOTIFY OnStateChanged)
    Q_PROPERTY(QImage image READ Image NOTIFY contentChanged)
    Q_PROPERTY(bool specification READ IsSpecificationButton NOTIFY contentChanged)
    /// Width by height of the part of an old design's picture that is worth showing; 0 shows all of it.
    Q_PROPERTY(qreal legacyAspectRatio MEMBER m_legacyAspectRatio NOTIFY contentChanged)

public:
    using Pressable::Pressable;

    void Initialize(Data::ScreenshotType imageType, const QImage& image, bool specificationButton, bool legacy,
                    const QString& carShape);

    bool IsSelected() const { return m_isSelected; }
    /// Raises `OnStateChanged`, also when nothing changes.
    void SetIsSelected(bool selected);
    const QImage& Image() const { return m_image; }
    Data::ScreenshotType ImageType() const { return m_imageType; }
    bool IsSpecificationButton() const { return m_isSpecificationButton; }

signals:
    void OnStateChanged(bool selected);
    void contentChanged();

protected:
    void OnClick(QPointF /*position*/) override { SetIsSelected(!m_isSelected); }

private:
    QImage m_image;
    Data::ScreenshotType m_imageType = Data::ScreenshotType::Unknown;
    qreal m_legacyAspectRatio = 0;
    bool m_isSpecificationButton = false;
    bool m_isSelected = false;
};

} // namespace Helvard::UI
