#pragma once

#include <QColor>
#include <QImage>
#include <QString>

/// Vector drawings, named either as an icon of the installed Bootstrap Icons ("chevron-left") or by the resource path
/// of an SVG file of our own (":/packaged/drawings/shape-deep.svg").
namespace Helvard::UI::LineArt {

/// The drawing, as large as fits and centred, in the one colour `tint`; in its own colours when that is invalid.
/// Null, after one warning, for a name that there is no drawing of.
QImage Render(const QString& name, QSize pixels, const QColor& tint);

/// The size that the file itself states.
QSize NativeSize(const QString& name);

} // namespace Helvard::UI::LineArt
