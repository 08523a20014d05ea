#pragma once

#include "data/Forward.h"

#include <QString>
#include <QStringList>

/// Join strings: the conditions with which meshes, materials, mirrors and placements say which designs they apply to.
/// One is an optional '!' and up to three steps joined by '.', such as "TYP_CAR_WALL_B.B1" or "!CAR_SHAPE.WIDE". The
/// first step is a keyword or names some of the design's choices; each further step narrows what the one before
/// matched.
///
/// A join of several steps throws `Failure` when the design's product is not loaded.
namespace Helvard::Data::JoinParameters {

/// The kind of match that a step made.
enum class ParameterMatch {
    None,
    ExtraFeature,
    FloorMaterial,
    CarShape,
    Country,
    ComponentMatch,
    ComponentPartMatch,
    ComponentTypeMatch,
    PartTypeMatch,
    FinishTypeMatch,
    PartFinishMatch,
    PositionMatch,
    Design,
    Product,
    EmergencyMatch,
    MixedFinish,
    MaterialCheck,
    FinishType,
};

/// The member's name.
QString ToString(ParameterMatch match);

struct JoinResult {
    bool holds = false;
    ParameterMatch reason = ParameterMatch::None;

    explicit operator bool() const { return holds; }
};

struct JoinListResult {
    bool holds = false;
    QStringList reasons{}; ///< The name of the reason of each string that passed.

    explicit operator bool() const { return holds; }
};

/// Whether every string holds; an empty list or string sets no condition. `verbose` logs the outcome for `targetName`.
JoinListResult CheckJoins(const Design& design, const QStringList& joinStrings, const QString& targetName,
                          bool verbose = false);

/// Whether one string matches, leaving its negation aside.
JoinResult CheckJoin(const Design& design, QString joinString);

} // namespace Helvard::Data::JoinParameters
