#pragma once

#include <QString>

namespace Helvard::Data {

/// The kind of a piece that is generated for a design instead of being listed in the catalogue.
enum class ScenePiece {
    Undefined,
    BufferRailStart,
    BufferRailCenter,
    BufferRailEnd,
    LeftCornerTrim,
    LeftCenterTrim,
    CenterTrim,
    RightCenterTrim,
    RightCornerTrim,
    LowerHorizontalTrim,
    MiddleHorizontalTrim,
    UpperHorizontalTrim,
    SkirtingHorizontalTrim,
    CeilingHorizontalTrim,
    FullHeightCopLeftTrim,
    FullHeightCopRightTrim,
    Mirror,
    Unknown,
};

/// The member's name; its number for a value outside the enumeration.
QString ToString(ScenePiece piece);

} // namespace Helvard::Data
