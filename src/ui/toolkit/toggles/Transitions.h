#pragma once

// The ways in which a control's look blends between off, at phase 0, and on, at phase 1. A look that is no more than
// a binding can also follow the control's `phase` property.

#include <QColor>
#include <QPointer>
#include <QQuickItem>
#include <QVector2D>

namespace Helvard::UI {

class IZelvorUITransitionable : public QObject {
    Q_OBJECT
    QML_ANONYMOUS

public:
    /// Whether all its targets are set.
    virtual bool IsValid() const = 0;
    /// The phase is kept within 0 to 1. Does nothing unless `IsValid`.
    void SetPhase(float phase);

protected:
    virtual void Draw(float phase) = 0;
};

/// Blends the `color` of an item.
class ImageColorTransition : public IZelvorUITransitionable {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* targetElement MEMBER targetElement)
    // QML would take "onColor" for a signal handler.
    Q_PROPERTY(QColor colorOn MEMBER onColor)
    Q_PROPERTY(QColor colorOff MEMBER offColor)

public:
    bool IsValid() const override { return !targetElement.isNull(); }

    QPointer<QQuickItem> targetElement;
    QColor onColor{0, 113, 185};
    QColor offColor{0, 0, 0, 0};

private:
    void Draw(float phase) override;
};

/// Cross-fades two `Icon`s.
class ImageChangeTransition : public IZelvorUITransitionable {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* elementOn MEMBER onElement)
    Q_PROPERTY(QQuickItem* elementOff MEMBER offElement)

public:
    explicit ImageChangeTransition(QQuickItem* on = nullptr, QQuickItem* off = nullptr) : onElement(on), offElement(off)
    {
    }

    bool IsValid() const override { return onElement && offElement; }
    /// Takes the names of two drawings.
    void SetSprites(const QString& onSprite, const QString& offSprite);
    void SetSize(qreal width, qreal height);

    QPointer<QQuickItem> onElement;
    QPointer<QQuickItem> offElement;

private:
    void Draw(float phase) override;
};

class RectTransformPositionTransition : public IZelvorUITransitionable {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* targetElement MEMBER targetElement)
    Q_PROPERTY(QPointF positionOn MEMBER onPosition)
    Q_PROPERTY(QPointF hidePosition MEMBER hidePosition)

public:
    bool IsValid() const override { return !targetElement.isNull(); }

    QPointer<QQuickItem> targetElement;
    QPointF onPosition;
    QPointF hidePosition;

private:
    void Draw(float phase) override;
};

/// Blends the two factors of a QML `Scale` transform.
class RectTransformScaleTransition : public IZelvorUITransitionable {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject* targetElement MEMBER targetElement)
    Q_PROPERTY(QVector2D scaleOn MEMBER onScale)
    Q_PROPERTY(QVector2D scaleOff MEMBER offScale)

public:
    bool IsValid() const override { return !targetElement.isNull(); }

    QPointer<QObject> targetElement;
    QVector2D onScale{1, 1};
    QVector2D offScale{1, 1};

private:
    void Draw(float phase) override;
};

/// Linear in each of the four channels; the phase is kept within 0 to 1.
QColor BlendColors(const QColor& from, const QColor& to, float phase);

} // namespace Helvard::UI
