#pragma once

#include "platform/ui/Widget.h"
#include "ui/toolkit/finishes/FinishButton.h"

#include <QPointer>
#include <QVariant>

namespace Helvard::UI {

/// A modal question with up to three answers. It stays open until its owner hides it.
class GenericConfirmationPrompt : public Widget {
    Q_OBJECT
    QML_NAMED_ELEMENT(GenericConfirmationPromptBase)

public:
    /// A prompt starts hidden.
    explicit GenericConfirmationPrompt(QQuickItem* parent = nullptr);

    /// Plays the warning haptic too; `SetActive` opens the prompt without.
    Q_INVOKABLE void ShowPrompt();
    /// Keeps the listeners and the target.
    Q_INVOKABLE void HidePrompt() { SetActive(false); }
    /// What the answers act on, until it is set again.
    void SetTargetParameters(const QVariant& data, FinishButton* button);

    Q_INVOKABLE void OnOption1Press() { emit OnOption1Pressed(QVariant(m_data), m_button); }
    Q_INVOKABLE void OnOption2Press() { emit OnOption2Pressed(QVariant(m_data), m_button); }
    Q_INVOKABLE void OnOption3Press() { emit OnOption3Pressed(QVariant(m_data), m_button); }

signals:
    /// `button` is null when there was none or it is gone.
    void OnOption1Pressed(const QVariant& data, Helvard::UI::FinishButton* button);
    void OnOption2Pressed(const QVariant& data, Helvard::UI::FinishButton* button);
    void OnOption3Pressed(const QVariant& data, Helvard::UI::FinishButton* button);

private:
    QVariant m_data;
    QPointer<FinishButton> m_button;
};

} // namespace Helvard::UI
