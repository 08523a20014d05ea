#pragma once

// The records of a finish that is made from a photo, and where it goes on the car.

#include "data/Forward.h"

#include <QStringList>

namespace Helvard::Data {
class IDataContext;
} // namespace Helvard::Data

namespace Helvard::UI::PhotoFinish {

/// The type id followed by `number`, or by the next number that no stored record and no photo file has.
QString UnusedId(const Data::IDataContext& dataContext, const QString& typeId, int number);

/// Writes the cropped photo, and caches a finish, a material and a texture for it.
/// Null, with nothing cached, when the photo could not be written.
Data::FinishPtr CacheRecords(Data::IDataContext& dataContext, const QString& typeId);

/// Puts the finish on the component of that type or, when `parts` names some of its parts, on those.
/// In a product without a wall selector any wall stands for all three.
void Apply(Data::Design& design, const Data::Product& product, const QString& componentType, const QStringList& parts,
           const QString& finishId);

} // namespace Helvard::UI::PhotoFinish
