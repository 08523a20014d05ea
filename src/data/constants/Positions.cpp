/*
 * Answers questions about placement codes: which walls may carry a handrail, what lies across the
 * car and which hide group applies. The handrail lookup throws for an unknown shape, while the
 * others log an error and return a fallback.
 */
#include "data/constants/Positions.h"

#include "data/constants/CarShapes.h"
#include "data/constants/CarTypes.h"
#include "platform/core/Log.h"

namespace Helvard::DataConstants::TransformPosition {

QStringList GetHandrailPositionsForCarShape(const QString& shape, const QString& carType)
{
    using enum CarShape::ShapeKey;
    // GetShape throws for an unknown id, so the default covers only known shapes, such as DEEP.
    switch (CarShape::GetShape(shape).shapeKey) {
    case HOMELIFT_9_12_24:
    case INDIA_11_10_22:
    case INDIA_11_20_22:
    // Cars in TTCTypes have a door in wall C, which leaves no wall for the rail.
    case INDIA_16_13_22: return CarType::TTCTypes.contains(carType) ? QStringList{} : QStringList{C};
    case WIDE_ENA_19_16_24:
    case ENA_17_25_24_4500HMC: return {B, D};
    default: return {D};
    }
}

// Works from wall A to wall C only: "A1" gives "C1", but "C1" itself is an error.
QString GetCrossPosition(const QString& position)
{
    if (position == A1)
        return C1;
    if (position == A2)
        return C2;
    Log::Error(u"Unimplemented cross position "_s + position);
    return u""_s;
}

// Here the number changes with the wall: "A1" gives "C2".
QString GetOppositePosition(const QString& position)
{
    if (position == A1)
        return C2;
    if (position == A2)
        return C1;
    Log::Error(u"Unimplemented mirror position "_s + position);
    return u""_s;
}

QString GetHideGroup(const QString& transformPosition)
{
    // Takes the bare wall code too, which the sub-position lists do not contain.
    if (transformPosition == A || ASubPositions.contains(transformPosition))
        return HideGroup::A;
    if (transformPosition == B || BSubPositions.contains(transformPosition))
        return HideGroup::B;
    if (transformPosition == C || CSubPositions.contains(transformPosition))
        return HideGroup::C;
    if (transformPosition == D || DSubPositions.contains(transformPosition))
        return HideGroup::D;
    Log::Error(u"Unknown transformation position name to get a hidegroup: "_s + transformPosition);
    return HideGroup::A;
}

} // namespace Helvard::DataConstants::TransformPosition
