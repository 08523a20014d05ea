#pragma once

#include "platform/ui/Widget.h"

namespace Helvard::UI {

/// A tooltip that slides out from under the current screen's top bar, stays a moment and slides back.
class GenericTopbarPrompt : public Widget {
    Q_OBJECT
    QML_NAMED_ELEMENT(GenericTopbarPromptBase)
    /// What `ShowToolTip` shows when it is given no text.
    Q_PROPERTY(QString originalText MEMBER m_originalText)
    Q_PROPERTY(QString tooltipText MEMBER m_tooltipText NOTIFY messageChanged)
    Q_PROPERTY(bool isError MEMBER m_isError NOTIFY messageChanged)
    /// From 0, hidden above, to 1.
    Q_PROPERTY(qreal phase MEMBER m_phase NOTIFY phaseChanged)
    /// Seconds that it stays, and that each slide takes.
    Q_PROPERTY(float saveToolTipTime MEMBER m_saveToolTipTime)
    Q_PROPERTY(float saveToolTipTransitionTime MEMBER m_saveToolTipTransitionTime)

public:
    enum class MessageType { error = 0, info = 1 };

    Q_INVOKABLE void ShowToolTip() { ShowToolTip(m_originalText); }
    /// An empty text keeps the one before. Without a current screen it logs an error and shows nothing.
    void ShowToolTip(const QString& text, MessageType type = MessageType::info);
    Q_INVOKABLE void HideToolTip();

signals:
    void messageChanged();
    void phaseChanged();

protected:
    void OnCreate() override { m_originalY = y(); }
    void OnHide() override { HideToolTip(); }

private:
    Routine Present();
    Routine SlideTo(qreal target);

    QString m_originalText;
    QString m_tooltipText;
    qreal m_originalY = 0;
    qreal m_phase = 0;
    float m_saveToolTipTime = 2;
    float m_saveToolTipTransitionTime = 1;
    bool m_isError = false;
};

} // namespace Helvard::UI
