/*
 * Reads the catalogue's colour and vector texts and finds the model that contains a given COP id.
 * Bad text never raises an error here: a colour falls back to white or transparent, and a vector
 * component falls back to 0. `ParseVector` supplies a default for an empty list, while
 * `ParseVectorNullable` reports the empty list and otherwise delegates to it.
 */
#include "data/reference/DataUtility.h"

#include "data/IHelvardIdentifiable.h"
#include "data/catalogue/CopModel.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>

namespace Helvard::Data::DataUtility {

namespace {

/// RGB, RGBA, RRGGBB or RRGGBBAA. `QColor` would take the alpha from the front.
std::optional<QColor> ParseHexColor(QStringView digits)
{
    const qsizetype length = digits.size();
    // The range test comes first because `isxdigit` is undefined for values beyond an unsigned
    // char.
    const auto isHexDigit = [](QChar digit) { return digit.unicode() < 0x80 && std::isxdigit(digit.unicode()) != 0; };
    if ((length != 3 && length != 4 && length != 6 && length != 8) || !std::ranges::all_of(digits, isHexDigit))
        return std::nullopt;

    const qsizetype width = length <= 4 ? 1 : 2;
    // Alpha stays 255 when the text has only three channels.
    std::array channels{0, 0, 0, 255};
    // A single digit is doubled by 0x11, so "F80" gives 255, 136, 0, the same as "FF8800".
    for (qsizetype channel = 0; channel < length / width; ++channel)
        channels.at(channel) = digits.sliced(channel * width, width).toInt(nullptr, 16) * (width == 1 ? 0x11 : 1);
    return QColor(channels[0], channels[1], channels[2], channels[3]);
}

float ParseComponent(const QStringList& raw, qsizetype index)
{
    const float value = index < raw.size() ? raw[index].toFloat() : 0;
    // `toFloat` yields 0 for unreadable text but accepts "nan" and "inf", which must not reach a
    // pose.
    return std::isfinite(value) ? value : 0;
}

} // namespace

QColor ParseColor(const QString& rawColor)
{
    QStringView text = rawColor;
    const bool hexadecimal = text.contains(u'x');
    if (hexadecimal) {
        // Drops a two-character prefix, so "0xFF8000" is parsed as "FF8000".
        if (text.size() > 2)
            text = text.sliced(2);
        if (const auto color = ParseHexColor(text))
            return *color;
    }

    bool isInteger = false;
    // Decimal text holds a packed colour: "16711680" is 0xFF0000, red. `fromRgb` ignores the alpha
    // bits, so the result is opaque.
    const int packed = text.toInt(&isInteger);
    if (isInteger)
        return QColor::fromRgb(static_cast<QRgb>(packed));
    return hexadecimal ? QColor(0, 0, 0, 0) : QColor(Qt::white);
}

QVector3D ParseVector(const QStringList& raw, QVector3D defaultVector, bool invertX, bool invertY, bool invertZ)
{
    // The default replaces an empty list only; it does not fill gaps, so a lone "2" gives (2, 0,
    // 0).
    const QVector3D vector = raw.isEmpty()
                                 ? defaultVector
                                 : QVector3D(ParseComponent(raw, 0), ParseComponent(raw, 1), ParseComponent(raw, 2));
    // The sign flips apply to the default vector as well.
    return vector * QVector3D(invertX ? -1 : 1, invertY ? -1 : 1, invertZ ? -1 : 1);
}

std::optional<QVector3D> ParseVectorNullable(const QStringList& raw, bool invertX, bool invertY, bool invertZ)
{
    if (raw.isEmpty())
        return std::nullopt;
    return ParseVector(raw, {}, invertX, invertY, invertZ);
}

const CopModel* FindCopFamily(const std::vector<CopModel>& validModels, const QString& copId)
{
    // The first match wins. The returned pointer refers into `validModels`, so it is valid only
    // while that vector lives unchanged.
    const auto found = std::ranges::find_if(
        validModels, [&copId](const CopModel& model) { return FindById(model.copTypes, copId) != nullptr; });
    return found == validModels.end() ? nullptr : &*found;
}

} // namespace Helvard::Data::DataUtility
