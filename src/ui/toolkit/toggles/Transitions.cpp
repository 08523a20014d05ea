/*
 * Turns a phase into properties of QML items. `SetPhase` checks the targets and clamps once, so
 * each `Draw` can use its pointers and the phase unchecked.
 */
#include "ui/toolkit/toggles/Transitions.h"

#include <algorithm>
#include <cmath>

namespace Helvard::UI {

QColor BlendColors(const QColor& from, const QColor& to, float phase)
{
    const float t = std::clamp(phase, 0.0f, 1.0f);
    // Alpha is blended like the colours and not multiplied in: halfway from transparent black to
    // an opaque colour, each channel is half of that colour's.
    return QColor::fromRgbF(std::lerp(from.redF(), to.redF(), t), std::lerp(from.greenF(), to.greenF(), t),
                            std::lerp(from.blueF(), to.blueF(), t), std::lerp(from.alphaF(), to.alphaF(), t));
}

void IZelvorUITransitionable::SetPhase(float phase)
{
    if (IsValid())
        Draw(std::clamp(phase, 0.0f, 1.0f));
}

void ImageColorTransition::Draw(float phase)
{
    // Set by name, since QQuickItem itself has no colour. On an item without this property, Qt
    // would only store a dynamic one.
    targetElement->setProperty("color", BlendColors(offColor, onColor, phase));
}

void ImageChangeTransition::SetSprites(const QString& onSprite, const QString& offSprite)
{
    if (!IsValid())
        return;
    onElement->setProperty("name", onSprite);
    offElement->setProperty("name", offSprite);
}

void ImageChangeTransition::SetSize(qreal width, qreal height)
{
    if (!IsValid())
        return;
    onElement->setSize({width, height});
    offElement->setSize({width, height});
}

void ImageChangeTransition::Draw(float phase)
{
    onElement->setOpacity(phase);
    // At phase 0.25 the on element has opacity 0.25 and the off element 0.75.
    offElement->setOpacity(1 - phase);
}

void RectTransformPositionTransition::Draw(float phase)
{
    targetElement->setPosition(hidePosition + phase * (onPosition - hidePosition));
}

void RectTransformScaleTransition::Draw(float phase)
{
    const QVector2D scale = offScale + phase * (onScale - offScale);
    targetElement->setProperty("xScale", scale.x());
    targetElement->setProperty("yScale", scale.y());
}

} // namespace Helvard::UI
