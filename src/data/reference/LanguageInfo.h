#pragma once

#include "platform/core/JsonRecord.h"

#include <QString>

#include <vector>

namespace Helvard::Data {

struct LanguageInfo {
    /// Such as "en" or "zh_CN".
    QString code;
    /// The display name.
    QString language;
    /// A timestamp, only ever compared as text.
    QString lastPublished;

    HELVARD_JSON_RECORD(LanguageInfo, code, language, lastPublished)
};

/// The language list as it is kept on the device.
struct Translations {
    std::vector<LanguageInfo> All;

    HELVARD_JSON_RECORD(Translations, All)
};

/// The language list as the back end sends it.
struct CountryTranslationInfo {
    LanguageInfo defaultLanguage;
    std::vector<LanguageInfo> all;

    HELVARD_JSON_RECORD(CountryTranslationInfo, defaultLanguage, all)
};

} // namespace Helvard::Data
