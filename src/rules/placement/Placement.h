#pragma once

#include "data/Forward.h"
#include "data/models/Transformation.h"
#include "platform/graphics/Bounds.h"

#include <QString>
#include <QVector3D>

/// Where catalogue components and walls stand. Lengths are metres.
namespace Helvard::Data::Rules {

/// The first placement of the product that fits the choice; null, after an error line, when none does. A choice with
/// several positions is cut down to its first. Without a product, the design's own is taken from the data store.
TransformationPtr GetTransformation(ComponentVisualization& visual, const Design& design,
                                    const Product* product = nullptr);

/// The middle of a wall; the origin for a type that is no wall. Throws `Failure` for an unknown shape.
QVector3D GetWallPosition(const QString& carShape, const QString& wallComponentType);

inline Graphics::Bounds GetBounds(QVector3D min, QVector3D max)
{
    return {min, max};
}

} // namespace Helvard::Data::Rules
