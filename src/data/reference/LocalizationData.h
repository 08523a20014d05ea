#pragma once

#include "platform/core/JsonRecord.h"

#include <QString>

#include <vector>

namespace Helvard::Data {

struct LocalizationItem {
    QString key;
    QString value;

    HELVARD_JSON_RECORD(LocalizationItem, key, value)
};

/// The translation document of one language.
struct LocalizationData {
    QString id;
    QString languageCode;
    QString countryCode;
    /// The timestamp that goes back to the back end with the next request for this language.
    QString lastUpdated;
    bool fallback = false;
    std::vector<LocalizationItem> translation;

    HELVARD_JSON_RECORD(LocalizationData, id, languageCode, countryCode, lastUpdated, fallback, translation)
};

} // namespace Helvard::Data
