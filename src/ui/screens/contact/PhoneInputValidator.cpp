/*
 * Filters typed and pasted phone numbers through one rule, `Accept`, which either refuses a
 * character or moves the position past it. The caller of `Accept` appends the character itself;
 * only the leading "+" is added inside.
 */
#include "ui/screens/contact/PhoneInputValidator.h"

#include "platform/core/Log.h"
#include "platform/core/Text.h"

#include <algorithm>

namespace Helvard::UI {
namespace {

bool IsWellFormed(const QString& text)
{
    // A lone "+" passes, since no character after it can fail. An empty text does not, and the
    // loop in `validate` leaves it empty.
    return text.startsWith(u'+') && std::all_of(text.begin() + 1, text.end(), [](QChar ch) { return ch.isNumber(); });
}

QChar Accept(QString& text, int& pos, QChar ch)
{
    if (!ch.isNumber() && !(ch == u'+' && text.isEmpty()))
        return {};

    if (ch.isNumber() && text.isEmpty()) {
        text += u'+';
        ++pos;
    }
    ++pos;
    return ch;
}

} // namespace

QChar PhoneInputValidator::Validate(QString& text, int& pos, QChar ch)
{
    Log::Info(u"Text = %1; pos = %2; chr = %3"_s.arg(text, QString::number(pos), QString(ch)));
    return Accept(text, pos, ch);
}

QValidator::State PhoneInputValidator::validate(QString& input, int& pos) const
{
    if (IsWellFormed(input))
        return Acceptable;

    QString text;
    int end = 0;
    int cursor = 0;
    // "49-1" with the cursor at 2 becomes "+491" with the cursor at 3, still behind the 9.
    for (qsizetype index = 0; index < input.size(); ++index) {
        // Unlogged: a long paste would log its growing text once for each of its characters.
        if (const QChar accepted = Accept(text, end, input.at(index)); !accepted.isNull())
            text += accepted;
        if (index < pos)
            cursor = end;
    }
    input = text;
    pos = cursor;
    return Acceptable;
}

} // namespace Helvard::UI
