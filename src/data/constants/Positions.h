#pragma once

#include "platform/core/Text.h"

#include <QStringList>

namespace Helvard::DataConstants {

/// Placement codes. Wall A holds the landing door and C is the back wall; X is the middle of a wall.
namespace TransformPosition {

inline const QString A = u"A"_s;
inline const QString A1 = u"A1"_s;
inline const QString AX = u"AX"_s;
inline const QString A2 = u"A2"_s;
inline const QString B = u"B"_s;
inline const QString B1 = u"B1"_s;
inline const QString BX = u"BX"_s;
inline const QString B2 = u"B2"_s;
inline const QString C = u"C"_s;
inline const QString C1 = u"C1"_s;
inline const QString CX = u"CX"_s;
inline const QString C2 = u"C2"_s;
inline const QString D = u"D"_s;
inline const QString D1 = u"D1"_s;
inline const QString DX = u"DX"_s;
inline const QString D2 = u"D2"_s;

inline const QStringList ADoorSubPositions{A1, A2};
inline const QStringList CDoorSubPositions{C1, C2};
inline const QStringList DoorSubPositions{A1, A2, C1, C2};
inline const QStringList SideWallPositions{B1, B2, BX, D1, D2, DX};
inline const QStringList ASubPositions{A1, A2, AX};
inline const QStringList BSubPositions{B1, B2, BX};
inline const QStringList CSubPositions{C1, C2, CX};
inline const QStringList DSubPositions{D1, D2, DX};
inline const QStringList MainWallPositions{A, B, C, D};
inline const QStringList AllPositions{A, A1, AX, A2, B, B1, BX, B2, C, C1, CX, C2, D, D1, DX, D2};
inline const QStringList AllSubPositions{A1, AX, A2, B1, BX, B2, C1, CX, C2, D1, DX, D2};
inline const QStringList COPSubPositions{A1, A2, B1, B2, BX, C1, C2, D1, D2, DX};
/// Best first.
inline const QStringList PreferredCOPPositions{A1, B2, D1};

/// The walls that may carry a handrail. Throws when the shape id is unknown.
QStringList GetHandrailPositionsForCarShape(const QString& shape, const QString& carType);

/// Where a second COP goes straight across the car from "A1" or "A2"; else an error line and "".
QString GetCrossPosition(const QString& position);

/// The position diagonally across the car from "A1" or "A2"; else an error line and "".
QString GetOppositePosition(const QString& position);

/// The hide group of the position's wall. An unknown code logs an error and gives that of wall A.
QString GetHideGroup(const QString& transformPosition);

} // namespace TransformPosition

/// Scene objects are hidden together with the wall that they stand at.
namespace HideGroup {

inline const QString A = u"a"_s;
inline const QString B = u"b"_s;
inline const QString C = u"c"_s;
inline const QString D = u"d"_s;

} // namespace HideGroup

} // namespace Helvard::DataConstants
