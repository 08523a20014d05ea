/*
 * Turns a value into text, a number, a whole number or a boolean, according to its kind. Number
 * requests that the inline `ToNumber` cannot answer go through `ToNumberOfAnyKind` to
 * `TryToNumber`, which hands texts on to `TryParseNumber`. The `Try` functions answer nothing on
 * failure, while the others end in `ThrowNotConvertible`, whose message quotes the value's
 * `TextForm`.
 */
#include "rules/jsonlogic/Conversions.h"

#include "rules/jsonlogic/EvaluationError.h"
#include "rules/jsonlogic/ObjectExtensions.h"

#include <nlohmann/json.hpp>

#include <array>
#include <charconv>
#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace JsonLogic {
namespace {

constexpr double Infinity = std::numeric_limits<double>::infinity();

/// Room for any number in the notation that `NumberText` picks for it.
using DigitBuffer = std::array<char, 48>;

// A null must not get here, since `TextForm` would throw its own error instead; the callers below
// have converted null before they reach this.
[[noreturn]] void ThrowNotConvertible(const Value& value, QStringView target)
{
    throw EvaluationError(
        u"Cannot convert the %1 '%2' to %3"_s.arg(QLatin1StringView(value.KindName()), TextForm(value), target));
}

template <class Real>
QString NumberText(Real number)
{
    if (std::isnan(number))
        return u"NaN"_s;
    if (std::isinf(number))
        return number > 0 ? u"Infinity"_s : u"-Infinity"_s;
    // Also catches -0.0, which so loses its sign. Without this line zero would fall below the
    // plain range and read "0E+00".
    if (number == 0)
        return u"0"_s;

    // 0.0001 is written plainly, 0.00001 as "1E-05" and 1e15 as "1E+15". The bounds also keep the
    // text short enough for `DigitBuffer`, so widening them means checking its size again.
    const bool plain = std::abs(number) >= Real(1e-4) && std::abs(number) < Real(1e15);
    DigitBuffer digits;
    const auto written = std::to_chars(digits.data(), digits.data() + digits.size(), number,
                                       plain ? std::chars_format::fixed : std::chars_format::scientific);
    return QString::fromLatin1(digits.data(), written.ptr - digits.data()).toUpper();
}

bool IsDigit(QChar character)
{
    return character >= u'0' && character <= u'9';
}

std::optional<double> TryParseNumber(QStringView text)
{
    text = text.trimmed();
    if (text == u"NaN")
        return std::numeric_limits<double>::quiet_NaN();

    const double sign = text.startsWith(u'-') ? -1 : 1;
    if (text.startsWith(u'-') || text.startsWith(u'+'))
        text = text.sliced(1);
    if (text == u"Infinity")
        return sign * Infinity;
    // `from_chars` takes a minus sign, "inf" and "nan" by itself. Testing the first character
    // refuses "--5" and "inf" before it sees them.
    if (text.isEmpty() || !(IsDigit(text.front()) || text.front() == u'.'))
        return std::nullopt;

    std::string digits;
    bool inWholePart = true;
    // Commas are dropped up to the first character that is no digit, wherever they stand:
    // "1,234.5" becomes "1234.5", and "1,2" becomes "12". A later comma is kept, so "1.2,3" fails
    // below.
    for (const QChar character : text) {
        if (inWholePart && character == u',')
            continue;
        inWholePart = inWholePart && IsDigit(character);
        digits.push_back(character.toLatin1());
    }
    double number = 0;
    const char* end = digits.data() + digits.size();
    const auto read = std::from_chars(digits.data(), end, number);
    // The whole text must be used up, so "12abc" gives nothing. So does "1e999", which is out of a
    // double's range.
    if (read.ec != std::errc() || read.ptr != end)
        return std::nullopt;
    return sign * number;
}

} // namespace

QString TextForm(const Value& value)
{
    switch (value.GetKind()) {
    case Value::Kind::Null: throw EvaluationError(u"Null has no text form"_s);
    case Value::Kind::Boolean: return *value.IfBoolean() ? u"True"_s : u"False"_s;
    case Value::Kind::Integer: return QString::number(*value.IfInteger());
    case Value::Kind::Float: return NumberText(*value.IfFloat());
    case Value::Kind::Double: return NumberText(*value.IfDouble());
    case Value::Kind::Text: return *value.IfText();
    case Value::Kind::List:
    case Value::Kind::Record: break;
    }
    // Invalid UTF-8 is replaced here, where the default handler of `dump` would throw an exception
    // that is no `EvaluationError`.
    return QString::fromStdString(value.ToJson().dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

std::optional<double> TryToNumber(const Value& value)
{
    switch (value.GetKind()) {
    case Value::Kind::Null: return 0;
    case Value::Kind::Boolean: return *value.IfBoolean() ? 1 : 0;
    case Value::Kind::Integer: return *value.IfInteger();
    case Value::Kind::Float: return *value.IfFloat();
    case Value::Kind::Double: return *value.IfDouble();
    case Value::Kind::Text: return TryParseNumber(*value.IfText());
    case Value::Kind::List:
    case Value::Kind::Record: break;
    }
    return std::nullopt;
}

double ToNumberOfAnyKind(const Value& value)
{
    if (const std::optional<double> number = TryToNumber(value))
        return *number;
    ThrowNotConvertible(value, u"a number");
}

double TextToNumber(const Value& value)
{
    // Must come before `ToNumber`, which would widen the float 110.062 to about 110.061996 and so
    // miss a rule's 110.062.
    if (const double* number = value.IfFloatAsWritten())
        return *number;
    if (value.IfBoolean())
        ThrowNotConvertible(value, u"a number");
    return ToNumber(value);
}

std::optional<std::int32_t> TryParseWholeNumber(QStringView text)
{
    bool parsed = false;
    // `toInt` answers 0 on failure, so only the flag tells "0" from "abc", "2.0" or a number
    // beyond 32 bits.
    const std::int32_t number = text.toInt(&parsed);
    return parsed ? std::optional(number) : std::nullopt;
}

std::int32_t ToWholeNumber(const Value& value)
{
    using Limits = std::numeric_limits<std::int32_t>;
    // A text is not rounded: "3.0" throws, while the number 2.5 gives 2 and 3.5 gives 4. The range
    // is tested before the cast, which is undefined for a double that does not fit; NaN fails both
    // comparisons and throws too.
    if (const QString* text = value.IfText()) {
        if (const auto number = TryParseWholeNumber(*text))
            return *number;
    } else if (const double rounded = std::nearbyint(ToNumber(value));
               rounded >= Limits::min() && rounded <= Limits::max()) {
        return static_cast<std::int32_t>(rounded);
    }
    ThrowNotConvertible(value, u"a whole number");
}

bool ToBoolean(const Value& value)
{
    // " TRUE " converts, but "1" and the empty text throw. Null gives false, and a number gives
    // whether it differs from 0.
    if (const QString* text = value.IfText()) {
        const QString word = text->trimmed().toLower();
        if (word == u"true" || word == u"false")
            return word == u"true";
    } else if (!value.IfList() && !value.IfRecord()) {
        return ObjectExtensions::IsTruthy(value);
    }
    ThrowNotConvertible(value, u"a boolean");
}

} // namespace JsonLogic
