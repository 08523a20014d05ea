#pragma once

#include "platform/core/JsonRecord.h"
#include "platform/core/Text.h"

#include <QString>

namespace Helvard::Data {

struct Country {
    static inline const QString IndiaAlpha3 = u"IND"_s;

    /// The pseudo-country that stands for the marine market.
    static Country Marine() { return {u"marine"_s, u"marine"_s, u"marine"_s, true, false}; }

    /// A country is identified by its code alone.
    bool operator==(const Country& other) const { return alpha3 == other.alpha3; }

    /// As the back end knows it: it names the country in requests, files and preference keys.
    QString name;
    /// ISO 3166.
    QString alpha3;
    QString regionCode;
    bool hasOffering = false;
    /// Products for existing buildings are offered.
    bool hasModernizationOffering = false;

    HELVARD_JSON_RECORD(Country, name, alpha3, regionCode, hasOffering, hasModernizationOffering)
};

} // namespace Helvard::Data
