#pragma once

// Widgets that adapt their own size, or their label, to the screen. Where a `canvasScale` is asked for, it is the
// size of the canvas's unit in logical pixels.

#include "platform/ui/Widget.h"

#include <QVector2D>

namespace Helvard::UI {

/// When it is shown, hands a text that is too long for its label to an alternative one.
class HeaderRealigner : public Widget {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* text MEMBER m_text)
    Q_PROPERTY(QQuickItem* altText MEMBER m_altText)
    Q_PROPERTY(int maxCharacters MEMBER m_maxCharacters)
    Q_PROPERTY(qreal canvasScale MEMBER m_canvasScale)

protected:
    void OnShow() override;

private:
    QQuickItem* m_text = nullptr;
    QQuickItem* m_altText = nullptr;
    int m_maxCharacters = 30;
    qreal m_canvasScale = 1;
};

/// Keeps the size that it starts with within limits, each given as (minimum, maximum).
class RectTransformClamp : public Widget {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool clampWidth MEMBER m_clampWidth)
    Q_PROPERTY(QVector2D widthConstraints MEMBER m_widthConstraints)
    Q_PROPERTY(bool clampHeight MEMBER m_clampHeight)
    Q_PROPERTY(QVector2D heightConstraints MEMBER m_heightConstraints)

protected:
    void OnStart() override;

private:
    QVector2D m_widthConstraints;
    QVector2D m_heightConstraints;
    bool m_clampWidth = false;
    bool m_clampHeight = false;
};

/// Scales its size once, by how the screen compares to the one that it was laid out for.
class RectTransformScaler : public Widget {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QSizeF referenceResolution MEMBER m_referenceResolution)

protected:
    void OnStart() override;

private:
    QSizeF m_referenceResolution{0, 0};
};

/// Scales its size on screens of exactly one shape.
class TabletElementResizer : public Widget {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QSizeF activationRatio MEMBER m_activationRatio)
    Q_PROPERTY(qreal canvasScale MEMBER m_canvasScale)

protected:
    void OnCreate() override { m_originalSize = size(); }
    void OnShow() override;

private:
    QSizeF m_activationRatio{3, 4};
    QSizeF m_originalSize;
    qreal m_canvasScale = 1;
};

} // namespace Helvard::UI
