/*
 * Wraps a QML text input, keeping its text within the character limit and announcing each change
 * of text once. Colours, lock and error state are only stored here and announced through
 * `lookChanged`.
 */
#include "ui/toolkit/input/UserInputField.h"

#include "platform/core/Failure.h"

#include <algorithm>

namespace Helvard::UI {

QString UserInputField::Text() const
{
    return m_inputField ? m_inputField->property("text").toString() : QString();
}

void UserInputField::SetText(const QString& text)
{
    Require(m_inputField, "text input").setProperty("text", m_characterLimit > 0 ? text.left(m_characterLimit) : text);
}

void UserInputField::SetColors(UserInputColorState state)
{
    m_colorState = state;
    emit lookChanged();
}

void UserInputField::SetLock(bool locked)
{
    m_locked = locked;
    SetColors(locked ? UserInputColorState::disabled : UserInputColorState::normal);
}

void UserInputField::ShowError(bool show)
{
    m_errorShown = show;
    emit lookChanged();
}

void UserInputField::OnValueChange()
{
    // Trimming comes first so that listeners never receive the excess. If it triggers this method
    // again, the comparison with `m_reportedText` keeps the same text from being reported twice.
    RemoveExcess();
    const QString text = Text();
    if (std::exchange(m_reportedText, text) == text)
        return;
    m_expanded = !text.isEmpty();
    emit lookChanged();
    emit OnInputChange(text);
}

/// Takes back what has just been entered, so that the rest of the text and the cursor stay as they are.
void UserInputField::RemoveExcess()
{
    const int excess = static_cast<int>(Text().size()) - m_characterLimit;
    if (m_characterLimit <= 0 || excess <= 0)
        return;
    // With a limit of 5, typing XY into "abcde" after "ab" gives "abXYcde" with the cursor at 4;
    // the excess is 2, so positions 2 to 4 go. The maximum keeps the start from falling below 0.
    const int end = std::max(m_inputField->property("cursorPosition").toInt(), excess);
    QMetaObject::invokeMethod(m_inputField, "remove", Q_ARG(int, end - excess), Q_ARG(int, end));
}

} // namespace Helvard::UI
