#pragma once

#include "platform/ui/Widget.h"

namespace Helvard::UI {

/// A text field with a floating label, an error text and three colour states.
class UserInputField : public Widget {
    Q_OBJECT
    QML_NAMED_ELEMENT(UserInputFieldBase)
    /// A `TextInput` or a `TextEdit`.
    Q_PROPERTY(QQuickItem* inputField MEMBER m_inputField NOTIFY inputFieldChanged)
    Q_PROPERTY(QString text READ Text NOTIFY OnInputChange)
    Q_PROPERTY(int characterLimit READ CharacterLimit WRITE SetCharacterLimit)
    Q_PROPERTY(bool greyed READ IsGreyed NOTIFY lookChanged)
    Q_PROPERTY(bool illegal READ IsIllegal NOTIFY lookChanged)
    Q_PROPERTY(bool locked MEMBER m_locked NOTIFY lookChanged)
    Q_PROPERTY(bool errorShown MEMBER m_errorShown NOTIFY lookChanged)
    /// The floating label shows, because there is text.
    Q_PROPERTY(bool expanded MEMBER m_expanded NOTIFY lookChanged)

public:
    enum class UserInputColorState { normal = 0, illegal = 1, disabled = 2 };

    using Widget::Widget;

    QString Text() const;
    /// A change is reported as if it had been typed.
    void SetText(const QString& text);
    /// 0 is no limit.
    int CharacterLimit() const { return m_characterLimit; }
    void SetCharacterLimit(int limit) { m_characterLimit = limit; }

    UserInputColorState ColorState() const { return m_colorState; }
    void SetColors(UserInputColorState state);
    /// Also sets the colours, to disabled or to normal.
    void SetLock(bool locked);
    void ShowError(bool show);

    Q_INVOKABLE void OnSelected() { emit OnSelect(this); }
    Q_INVOKABLE void OnValueChange();

signals:
    void OnInputChange(const QString& text);
    void OnSelect(Helvard::UI::UserInputField* field);
    void inputFieldChanged();
    void lookChanged();

private:
    bool IsIllegal() const { return m_colorState == UserInputColorState::illegal; }
    bool IsGreyed() const { return m_colorState == UserInputColorState::disabled; }
    void RemoveExcess();

    QQuickItem* m_inputField = nullptr;
    QString m_reportedText;
    UserInputColorState m_colorState = UserInputColorState::normal;
    int m_characterLimit = 0;
    bool m_locked = false;
    bool m_errorShown = false;
    bool m_expanded = false;
};

} // namespace Helvard::UI
