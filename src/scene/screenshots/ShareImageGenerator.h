#pragma once

#include "data/Forward.h"

#include <QImage>

/// The pictures that a user shares, made for the data store's current design around a screenshot of its car.
namespace Helvard::ShareImageGenerator {

/// The car beside the product's name and description, the design's name and one line a component.
QImage GenerateSpecificationImage(const QImage& car);
/// The same for a design that is not the current one, such as the copy that is being saved under a new name.
QImage GenerateSpecificationImage(const QImage& car, const Data::Design& design);
/// The car, large, above the design's name.
QImage GenerateHDImage(const QImage& car);

} // namespace Helvard::ShareImageGenerator
