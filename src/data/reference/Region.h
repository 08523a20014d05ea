#pragma once

#include "data/reference/Country.h"

#include <QString>
#include <QVector2D>

#include <algorithm>
#include <utility>
#include <vector>

namespace Helvard::Data {

/// The countries that share a region code.
struct Region {
    /// A region that holds every country.
    static Region Undefined(std::vector<Country> allCountries) { return {u"undefined"_s, {}, std::move(allCountries)}; }

    bool HasOfferings() const { return std::ranges::any_of(countries, &Country::hasOffering); }

    QString regionCode;
    QVector2D regionLocation;
    std::vector<Country> countries;
};

} // namespace Helvard::Data
