#pragma once

#include "ui/toolkit/buttons/Pressable.h"
#include "ui/toolkit/toggles/Transitions.h"

#include <QQmlListProperty>

namespace Helvard::UI {

/// A control that is drawn by a phase, through its transitions and through bindings to `phase`.
class PhasedControl : public Pressable {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(float phase READ Phase NOTIFY phaseChanged)
    Q_PROPERTY(QQmlListProperty<Helvard::UI::ImageColorTransition> colorTransitions READ ColorList CONSTANT)
    Q_PROPERTY(QQmlListProperty<Helvard::UI::ImageChangeTransition> imageTransitions READ ImageList CONSTANT)

public:
    using Pressable::Pressable;

    /// The phase last drawn.
    float Phase() const { return m_phase; }
    /// Draws a phase. A transition without its targets is logged and skipped.
    virtual void SetGraphicsState(float sample);

    QList<ImageColorTransition*>& ColorTransitions() { return m_colorTransitions; }
    QList<ImageChangeTransition*>& ImageTransitions() { return m_imageTransitions; }

signals:
    void phaseChanged();

private:
    QQmlListProperty<ImageColorTransition> ColorList() { return {this, &m_colorTransitions}; }
    QQmlListProperty<ImageChangeTransition> ImageList() { return {this, &m_imageTransitions}; }

    QList<ImageColorTransition*> m_colorTransitions;
    QList<ImageChangeTransition*> m_imageTransitions;
    float m_phase = 0;
};

} // namespace Helvard::UI
