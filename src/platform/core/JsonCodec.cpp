/*
 * Converts scalars between kinds for the reading codecs and appends compact JSON for the writing
 * ones. ToText and ToNumber serve the codecs' Take functions, the Writer overloads their Write
 * functions. The writer keeps no stack of open brackets: the last byte of its buffer alone decides
 * whether a comma is due.
 */
#include "platform/core/JsonCodec.h"

#include "platform/core/Text.h"

#include <array>
#include <charconv>
#include <cmath>

namespace Helvard::Json {
namespace {

/// The shortest digits that read back as the same number.
template <typename T>
QByteArray Digits(T number)
{
    // The longest output, such as -1.7976931348623157e+308, takes 24 characters, so the conversion
    // cannot run out of room.
    std::array<char, 32> digits{};
    const char* end = std::to_chars(digits.data(), digits.data() + digits.size(), number).ptr;
    return {digits.data(), end - digits.data()};
}

/// JSON has no infinity and no NaN.
template <typename T>
QByteArray FractionDigits(T number)
{
    const QByteArray digits = Digits(std::isfinite(number) ? number : 0);
    // Keeps a fraction recognisable as one: 3 becomes 3.0, 1e+30 stays as it is and NaN ends up as
    // 0.0.
    return digits.contains('.') || digits.contains('e') ? digits : QByteArray(digits + ".0");
}

void AppendEscaped(QByteArray& json, char character)
{
    switch (character) {
    case '"': json += "\\\""; return;
    case '\\': json += "\\\\"; return;
    case '\n': json += "\\n"; return;
    case '\r': json += "\\r"; return;
    case '\t': json += "\\t"; return;
    default:
        if (static_cast<unsigned char>(character) < ' ')
            json += "\\u" + QByteArray::number(character, 16).rightJustified(4, '0');
        else
            json += character;
    }
}

} // namespace

QString ToText(const Scalar& scalar)
{
    if (const auto* text = std::get_if<std::string_view>(&scalar))
        return text->empty() ? u""_s : QString::fromUtf8(text->data(), std::ssize(*text));
    if (const auto* flag = std::get_if<bool>(&scalar))
        return *flag ? u"true"_s : u"false"_s;
    if (const auto* whole = std::get_if<std::int64_t>(&scalar))
        return QString::number(*whole);
    return QString::fromLatin1(Digits(std::get<double>(scalar)));
}

std::optional<double> ToNumber(const Scalar& scalar)
{
    if (const auto* fraction = std::get_if<double>(&scalar))
        return *fraction;
    if (const auto* whole = std::get_if<std::int64_t>(&scalar))
        return static_cast<double>(*whole);
    if (const auto* flag = std::get_if<bool>(&scalar))
        return *flag ? 1 : 0;

    // Only text is left here. Text that is no number gives nullopt, on which the number codec
    // leaves its field alone.
    const auto text = std::get<std::string_view>(scalar);
    if (text == "true" || text == "false")
        return text == "true" ? 1 : 0;
    bool parsed = false;
    const double number = QByteArrayView(text).toDouble(&parsed);
    return parsed ? std::optional(number) : std::nullopt;
}

void Writer::Open(char bracket)
{
    Separate();
    m_json += bracket;
}

void Writer::Key(std::string_view key)
{
    Separate();
    m_json.append('"').append(QByteArrayView(key)).append("\":");
}

void Writer::Value(const QString& text)
{
    // Open and Close double as the quotes, so a due comma lands before the opening one.
    Open('"');
    for (const char character : text.toUtf8())
        AppendEscaped(m_json, character);
    Close('"');
}

void Writer::Value(bool flag)
{
    Separate();
    m_json += flag ? "true" : "false";
}

void Writer::Value(std::int64_t number)
{
    Separate();
    m_json += Digits(number);
}

// Kept apart from double so that 0.1f is written as 0.1 and not as 0.10000000149011612.
void Writer::Value(float number)
{
    Separate();
    m_json += FractionDigits(number);
}

void Writer::Value(double number)
{
    Separate();
    m_json += FractionDigits(number);
}

void Writer::Separate()
{
    // After {"a":1 the last byte is 1, so the next key gets a comma; after {"a": the value gets
    // none.
    if (!m_json.isEmpty() && m_json.back() != '{' && m_json.back() != '[' && m_json.back() != ':')
        m_json += ',';
}

} // namespace Helvard::Json
