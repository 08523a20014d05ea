/*
 * Parses a mirror's position and rotation texts into vectors, still in centimetres and radians.
 */
#include "data/models/Mirror.h"

#include "data/reference/DataUtility.h"

namespace Helvard::Data {

QVector3D Mirror::Position() const
{
    return DataUtility::ParseVector(position);
}

QVector3D Mirror::Rotation() const
{
    return DataUtility::ParseVector(rotation);
}

} // namespace Helvard::Data
