#pragma once

#include <QColor>
#include <QString>

/// The maker's brand palette. The app's own colours are those of Theme.qml.
namespace Helvard::UI::ZelvorPaletteColor {

enum class PaletteColor { Blue = 0, Green = 1, Orange = 2, Red = 3 };
enum class ColorLightness { D60 = 0, D40 = 1, D20 = 2, Base = 3, L20 = 4, L40 = 5, L60 = 6, Background = 7 };
enum class ColorTheme { Light = 0, Dark = 1 };

/// Magenta, after an error line, for an unknown colour or theme; transparent black for an unknown lightness.
QColor GetColor(PaletteColor color, ColorLightness lightness, ColorTheme theme);

/// Reads three or six hexadecimal digits, with or without "#". Anything else is opaque black.
QColor HexToColor(QString text);

} // namespace Helvard::UI::ZelvorPaletteColor
