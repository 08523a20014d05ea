#pragma once

#include "data/Forward.h"

#include <QColor>
#include <QStringList>
#include <QVector3D>

#include <optional>
#include <vector>

/// Readers of the values that the catalogue stores as text.
namespace Helvard::Data::DataUtility {

/// Reads "0x" with 3, 4, 6 or 8 hexadecimal digits (alpha last), or a decimal integer 0xRRGGBB. Any other text is
/// opaque white, or transparent black when it holds an "x".
QColor ParseColor(const QString& rawColor);

/// The first three texts as x, y and z, where a missing or unreadable one is 0; no texts give `defaultVector`.
/// The inversions apply in either case.
QVector3D ParseVector(const QStringList& raw, QVector3D defaultVector = {}, bool invertX = false, bool invertY = false,
                      bool invertZ = false);

/// As `ParseVector`, but no texts give no vector.
std::optional<QVector3D> ParseVectorNullable(const QStringList& raw, bool invertX = false, bool invertY = false,
                                             bool invertZ = false);

/// The first of the families that has this COP among its variants, or null.
const CopModel* FindCopFamily(const std::vector<CopModel>& validModels, const QString& copId);

} // namespace Helvard::Data::DataUtility
