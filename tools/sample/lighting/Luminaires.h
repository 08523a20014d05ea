#pragma once

#include "sample/models/Car.h"
#include "sample/range/Components.h"

#include <QStringList>
#include <QVector2D>

#include <vector>

namespace Helvard::Sample {

/// A luminous area of a ceiling, in metres: x across the car, y along it, from the ceiling's centre.
struct Luminaire {
    QVector2D centre;
    QVector2D size;
};

std::vector<Luminaire> Luminaires(const Car& car, const CeilingSpec& ceiling);

/// One way in which a ceiling can be lit.
struct LampChoice {
    /// The finish of the luminaires.
    QString finish;
    /// Hold for exactly the designs that have this ceiling, lit this way.
    QStringList joins;
};

std::vector<LampChoice> LampChoices(const CeilingSpec& ceiling);

} // namespace Helvard::Sample
