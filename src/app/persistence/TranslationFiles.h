#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace Helvard::Data {
struct CountryTranslationInfo;
struct Translations;
} // namespace Helvard::Data

namespace Helvard::Controllers {

/// The downloaded translations and the list of their languages. A save answers false, after an error line, when it
/// fails or its language code would leave the folder.
class TranslationFiles {
public:
    struct LanguageTimestamp {
        QString timestamp; ///< "0" when none is stored.
        QString message;   ///< For the log.
    };

    /// The back end's language list. Nothing for an empty text, or, after an error line, for one that does not parse.
    static std::optional<Data::CountryTranslationInfo> ParseTranslationJson(const QByteArray& json);
    static bool SaveLanguageList(const Data::Translations& content);

    static bool SaveTranslationJson(const QString& languageKey, const QByteArray& content);
    /// Does nothing for an empty key.
    static bool SaveLanguageTimestamp(const QString& languageKey, const QString& timestamp);
    static LanguageTimestamp FetchLanguageTimestamp(const QString& languageKey);
};

} // namespace Helvard::Controllers
