#pragma once

#include "data/reference/Region.h"

#include <QStringList>
#include <QVector2D>

#include <utility>
#include <vector>

namespace Helvard::Data {

/// The regions that onboarding offers as one choice.
struct RegionGroup {
    RegionGroup() = default;
    RegionGroup(QString nameKey, QStringList codes, QVector2D position)
        : name(std::move(nameKey)), regionCodes(std::move(codes)), mapPosition(position)
    {
    }

    static RegionGroup Undefined() { return {u"Undefined"_s, {}, {}}; }

    /// A translation key.
    QString name = u"WA-KAN-DA"_s;
    QStringList regionCodes;
    /// The regions of those codes; the data store fills them in.
    std::vector<Region> regionReferences;
    /// From the middle of the onboarding map, in fractions of its size, with y pointing up.
    QVector2D mapPosition;
    /// No country lies in any of the group's regions.
    bool disabled = false;
};

} // namespace Helvard::Data
