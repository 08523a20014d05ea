/*
 * Parses translation texts and saves them, together with the language list and a timestamp for
 * each language. Texts and list go to files, the timestamps to the preferences, where "0" stands
 * for none. Saving a text does not touch its timestamp, so the caller has to store both.
 */
#include "app/persistence/TranslationFiles.h"

#include "app/persistence/DataPaths.h"
#include "data/reference/LanguageInfo.h"
#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "platform/io/Files.h"
#include "platform/io/Preferences.h"

namespace Helvard::Controllers {
namespace {

// The prefix marks the entry as a language's: "en" gives "lang-en".
QString TimestampKey(const QString& languageKey)
{
    return u"lang-"_s + languageKey;
}

} // namespace

std::optional<Data::CountryTranslationInfo> TranslationFiles::ParseTranslationJson(const QByteArray& json)
{
    // Empty text gives nothing without an error line, while malformed text is logged in full.
    if (json.isEmpty())
        return std::nullopt;
    auto info = Json::TryRead<Data::CountryTranslationInfo>(json);
    if (!info)
        Log::Error(u"JSON parsing error with translation! Contents: "_s + QString::fromUtf8(json));
    return info;
}

bool TranslationFiles::SaveLanguageList(const Data::Translations& content)
{
    return Files::Write(DataPaths::LocalTranslationDirectory() + DataPaths::TranslationListName, Json::Write(content));
}

bool TranslationFiles::SaveTranslationJson(const QString& languageKey, const QByteArray& content)
{
    const std::optional<QString> path = DataPaths::TranslationPath(languageKey);
    if (!path || !Files::Write(*path, content))
        return false;
    Log::Info(u"Saved translation %1 to %2"_s.arg(languageKey, *path));
    return true;
}

bool TranslationFiles::SaveLanguageTimestamp(const QString& languageKey, const QString& timestamp)
{
    // Without a key there is nothing to store, which counts as success; otherwise an entry named
    // just "lang-" would be written.
    if (languageKey.isEmpty())
        return true;
    Preferences::Instance().SetString(TimestampKey(languageKey), timestamp);
    return Preferences::Instance().Save();
}

TranslationFiles::LanguageTimestamp TranslationFiles::FetchLanguageTimestamp(const QString& languageKey)
{
    const QString timestamp = Preferences::Instance().GetString(TimestampKey(languageKey), u"0"_s);
    // A stored "0" and a missing entry look the same. The message is only returned, not logged
    // here.
    if (timestamp == u"0")
        return {timestamp, u"No timestamp found for "_s + languageKey};
    return {timestamp, u"Language timestamp for %1: %2"_s.arg(languageKey, timestamp)};
}

} // namespace Helvard::Controllers
