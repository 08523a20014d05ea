/*
 * Looks up brand colours in a fixed table and parses hexadecimal colour text. Neither function
 * fails outright: bad input gives a fallback colour.
 */
#include "ui/toolkit/theme/ZelvorPaletteColor.h"

#include "platform/core/Log.h"

#include <array>

namespace Helvard::UI::ZelvorPaletteColor {

namespace {

// Must match the number of PaletteColor values, as it is both the width of a theme's half row and
// the limit for the hue.
constexpr std::size_t ColorCount = 4;

/// A row for each lightness: the four colours of the light theme, then those of the dark one.
constexpr std::array<std::array<QRgb, 2 * ColorCount>, 8> Palette{{
    {0x002d4a, 0x004a15, 0x643600, 0x5d1212, 0x00395c, 0x09511d, 0x664012, 0x631a1a},
    {0x00446f, 0x00701f, 0x955000, 0x8c1a1a, 0x00558a, 0x0e7a2c, 0x995f1b, 0x942727},
    {0x005a94, 0x00952a, 0xc76b00, 0xba2323, 0x0072b8, 0x12a23a, 0xcc7f24, 0xc63434},
    {0x0071b9, 0x00ba34, 0xf98600, 0xe92c2c, 0x008ee6, 0x17cb49, 0xff9f2d, 0xf74141},
    {0x338dc7, 0x33c85d, 0xfa9e33, 0xed5656, 0x33a5eb, 0x45d56d, 0xffb257, 0xf96767},
    {0x66aad5, 0x66d685, 0xfbb666, 0xf28080, 0x66bbf0, 0x74e092, 0xffc581, 0xfa8d8d},
    {0x99c6e3, 0x99e3ae, 0xfdcf99, 0xf6abab, 0x99d2f5, 0xa2eab6, 0xffd9ab, 0xfcb3b3},
    {0xe6f3ff, 0xe6f9eb, 0xfff5e9, 0xffecec, 0x002237, 0x063312, 0x40280b, 0x3e1010},
}};

} // namespace

// The enum values serve directly as indices, so their numbers must follow the table's order. Dark
// green at Base is row 3, column 1 * 4 + 1 = 5, which gives 0x17cb49.
QColor GetColor(PaletteColor color, ColorLightness lightness, ColorTheme theme)
{
    const auto hue = static_cast<std::size_t>(color);
    const auto row = static_cast<std::size_t>(lightness);
    const auto half = static_cast<std::size_t>(theme);
    // Without this check a hue of 4 in the light theme would silently read the dark theme's first
    // colour.
    if (hue >= ColorCount || half > 1) {
        Log::Error(u"Could not determine color from palette for: %1 %2 %3"_s.arg(hue).arg(row).arg(half));
        return Qt::magenta;
    }
    return row < Palette.size() ? QColor(Palette[row][half * ColorCount + hue]) : QColor(0, 0, 0, 0);
}

QColor HexToColor(QString text)
{
    text.remove(u'#');
    // The length check shuts out the longer forms that QColor also reads, such as those with
    // alpha. The added "#" keeps colour names from matching: "red" becomes "#red", which is
    // invalid and so ends up black.
    const QColor color = text.size() == 3 || text.size() == 6 ? QColor::fromString(u'#' + text) : QColor();
    return color.isValid() ? color : QColor(Qt::black);
}

} // namespace Helvard::UI::ZelvorPaletteColor
