/*
 * Looks up a shape's size in the app's own table and derives the door opening from it.
 */
#include "sample/models/Car.h"

#include "data/constants/CarShapes.h"

#include <algorithm>

namespace Helvard::Sample {

Car::Car(const QString& shapeId) : shape(shapeId)
{
    const QVector3D size = DataConstants::CarShape::GetShape(shapeId).sceneSize;
    width = size.x();
    height = size.y();
    depth = size.z();
    // A width of 1.1 m gives a door of 0.8 m; from 1.2 to 1.8 m it stays at 0.9 m.
    doorWidth = width > 1.8f ? 1.07f : std::clamp(width - 0.3f, 0.7f, 0.9f);
    doorHeight = height > 2.3f ? 2.1f : 2.0f;
}

bool Car::IsNorthAmerican() const
{
    return DataConstants::CarShape::ENAShapes().HasShape(shape);
}

} // namespace Helvard::Sample
