#pragma once

#include "platform/core/Text.h"

#include <QStringList>

namespace Helvard::DataConstants {

/// The names by which generated handrails, gaps and lists pick their meshes from a model.
namespace Piece {

inline const QString ENDPIECE = u"endPiece"_s;
inline const QString ENDPIECE_CWALL = u"endPieceCWall"_s;
inline const QString ENDPIECE_REGULATION = u"endPieceCWallRegulation"_s;
inline const QString ENDPIECE_CWALL_FHT = u"endPieceCWallFHT"_s;
inline const QString CORNER = u"corner"_s;
inline const QString CORNER_REVERSE = u"cornerReverse"_s;
inline const QString CORNER_START = u"cornerStart"_s;
inline const QString CORNER_START_REVERSE = u"cornerStartReverse"_s;
inline const QString CORNER_END = u"cornerEnd"_s;
inline const QString CORNER_END_FHT = u"cornerEndFHT"_s;
inline const QString CORNER_START_NOFIXING = u"cornerStartNoFixing"_s;
inline const QString CORNER_START_NOFIXING_REVERSE = u"cornerStartNoFixingReverse"_s;
inline const QString BODY = u"body"_s;
inline const QString BODY_REGULATION = u"bodyCWallRegulation"_s;
inline const QString BODY_FHT = u"bodyFHT"_s;
inline const QString MIDDLE = u"middle"_s;
inline const QString FIXING = u"fixing"_s;
inline const QString GAP = u"gap"_s;
inline const QString Gap = u"gap"_s;
inline const QString LIST = u"list"_s;
inline const QString List = u"list"_s;

inline const QStringList BodyPieces{BODY, BODY_REGULATION, BODY_FHT};

} // namespace Piece

/// A mesh with an ignored tag and no allowed tag is never built.
namespace Tags {

inline const QString Landing = u"landing"_s;
inline const QString Car = u"car"_s;

inline const QStringList IgnoredTags{Landing};
inline const QStringList AllowedTags{Car};

} // namespace Tags

} // namespace Helvard::DataConstants
