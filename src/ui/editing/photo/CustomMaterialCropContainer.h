#pragma once

#include "platform/ui/Widget.h"
#include "ui/editing/photo/RawImage.h"

#include <QVector2D>

namespace Helvard::UI {

struct CroppingData {
    /// Quarter turns clockwise, 0 to 3.
    int rotationTimes = 0;
    /// In fractions of the turned picture, from its top left corner.
    QRectF relativeRect;
};

/// A picture that the user moves, zooms and turns behind a fixed square frame, which it always fills.
/// Relative lengths are fractions of the picture as it is turned and zoomed.
class CustomMaterialCropContainer : public Widget {
    Q_OBJECT
    QML_NAMED_ELEMENT(CustomMaterialCropContainerBase)
    /// Both are children of this item; the frame is in its middle.
    Q_PROPERTY(Helvard::UI::RawImage* imageContainer MEMBER m_imageContainer)
    Q_PROPERTY(QQuickItem* cropTargeter MEMBER m_cropTargeter)
    /// The least and the greatest zoom. At 1 the picture's shorter side spans the frame.
    Q_PROPERTY(QVector2D zoomConstraints MEMBER m_zoomConstraints)
    Q_PROPERTY(float zoomSensitivity MEMBER m_zoomSensitivity)
    Q_PROPERTY(bool locked READ IsLocked NOTIFY lockedChanged)

public:
    explicit CustomMaterialCropContainer(QQuickItem* parent = nullptr);

    void SetImage(const QImage& picture);
    /// Resets the zoom and the turn, but not the position.
    void ResetValues();
    void SnapToZoom(float zoom);
    /// A quarter turn clockwise, unless the crop is locked.
    Q_INVOKABLE void RotateImage();

    /// While it is locked the picture stands still.
    bool IsLocked() const { return m_locked; }
    void LockCropping() { SetLocked(true); }
    void UnlockCropping() { SetLocked(false); }

    /// What the frame holds.
    CroppingData GetCropValues() const;

signals:
    void lockedChanged();

protected:
    void OnUpdate() override;

private:
    QVector2D UnzoomedSize() const;
    QVector2D RotatedSize() const;
    QVector2D CropTargeterRelativeSize() const;
    /// The nearest position at which the picture still fills the frame.
    QVector2D Confined(QVector2D relativePosition) const;
    void ReadTouches();
    void PlacePicture();
    void SetLocked(bool locked);

    RawImage* m_imageContainer = nullptr;
    QQuickItem* m_cropTargeter = nullptr;
    QVector2D m_zoomConstraints{1, 1};
    float m_zoomSensitivity = 1;

    float m_aspectRatio = 1;
    int m_rotationTimes = 0;
    float m_zoom = 1;
    float m_targetZoom = 1;
    /// From the middle of the frame to that of the picture.
    QVector2D m_relativePos;
    QVector2D m_relativeTarget;
    bool m_locked = false;
};

} // namespace Helvard::UI
