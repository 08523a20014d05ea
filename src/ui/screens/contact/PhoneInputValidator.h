#pragma once

#include <QQmlEngine>
#include <QValidator>

namespace Helvard::UI {

/// Keeps a text field to a "+" and digits, and supplies the "+".
class PhoneInputValidator : public QValidator {
    Q_OBJECT
    QML_ELEMENT

public:
    using QValidator::QValidator;

    /// The character to insert when `ch` is typed, or the null character. Moves `pos` past what is accepted, and puts
    /// the "+" into an empty `text` before a digit.
    static QChar Validate(QString& text, int& pos, QChar ch);

    /// Mends the text, as if it had been typed character by character, but without logging each character.
    State validate(QString& input, int& pos) const override;
};

} // namespace Helvard::UI
