/*
 * Names a scene piece by using its numeric value as an index into a fixed table, and falls back to
 * the number itself when the table has no such entry.
 */
#include "data/models/ScenePiece.h"

#include <array>

namespace Helvard::Data {

QString ToString(ScenePiece piece)
{
    // The order must follow the enumeration, since the position alone links a name to its member.
    static constexpr std::array Names{"Undefined",
                                      "BufferRailStart",
                                      "BufferRailCenter",
                                      "BufferRailEnd",
                                      "LeftCornerTrim",
                                      "LeftCenterTrim",
                                      "CenterTrim",
                                      "RightCenterTrim",
                                      "RightCornerTrim",
                                      "LowerHorizontalTrim",
                                      "MiddleHorizontalTrim",
                                      "UpperHorizontalTrim",
                                      "SkirtingHorizontalTrim",
                                      "CeilingHorizontalTrim",
                                      "FullHeightCopLeftTrim",
                                      "FullHeightCopRightTrim",
                                      "Mirror",
                                      "Unknown"};
    // Stops the build when a member is added before Unknown without a name. It compares counts
    // only, so two swapped names would still compile.
    static_assert(Names.size() == static_cast<std::size_t>(ScenePiece::Unknown) + 1);

    // The unsigned cast lets one comparison cover both ends: -1 becomes a huge index, fails the
    // test and is printed as "-1", and 18 is printed as "18".
    const auto index = static_cast<std::size_t>(piece);
    return index < Names.size() ? QString::fromLatin1(Names[index]) : QString::number(static_cast<int>(piece));
}

} // namespace Helvard::Data
