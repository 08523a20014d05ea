/*
 * Collects texts by key from JSON files and the country names, and writes them out as the JSON
 * documents for one language or for the list of languages. Everything enters through `Add`, which
 * refuses a key that is already there. The documents carry a version number computed from the
 * entries, so add everything before asking for one.
 */
#include "translations/TranslationTable.h"

#include "translations/CountryNames.h"
#include "translations/SourceFile.h"

#include <QCryptographicHash>
#include <QDir>
#include <QtEndian>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <set>
#include <stdexcept>

namespace Helvard::Translation {

namespace {

using Json = nlohmann::ordered_json;

/// Left to itself, the parser would let the last of two equal keys win.
Json ParseWithUniqueKeys(const QByteArray& text)
{
    std::set<std::string> keys;
    Json parsed = Json::parse(text.toStdString(), [&keys](int depth, Json::parse_event_t event, const Json& value) {
        // Depth 1 means the keys of the outermost object. Deeper ones, such as "en", come back in
        // every entry and must not count as duplicates.
        if (depth == 1 && event == Json::parse_event_t::key && !keys.insert(value.get<std::string>()).second)
            throw std::runtime_error("duplicate key " + value.dump());
        return true;
    });
    if (!parsed.is_object())
        throw std::runtime_error("not a JSON object");
    return parsed;
}

// Every language must be there as a string, though an empty one passes. Other members of the
// object are ignored.
Texts TextsOf(const std::string& key, const Json& byLanguage)
{
    Texts texts;
    std::ranges::transform(Languages, texts.begin(), [&](const Language& language) {
        const auto text = byLanguage.find(language.code);
        if (text == byLanguage.end() || !text->is_string())
            throw std::runtime_error('"' + key + "\" has no text in " + language.code);
        return text->get<std::string>();
    });
    return texts;
}

std::size_t IndexOf(const std::string& code)
{
    const auto* const found = std::ranges::find(Languages, code, &Language::code);
    if (found == Languages.end())
        throw std::runtime_error("unknown language " + code);
    return static_cast<std::size_t>(found - Languages.begin());
}

Json LanguageInfos(const TranslationTable& table)
{
    Json infos;
    for (const auto& [code, name] : Languages)
        infos.push_back({{"code", code}, {"language", name}, {"lastPublished", table.Timestamp(code)}});
    return infos;
}

QByteArray Bytes(const Json& json)
{
    return QByteArray::fromStdString(json.dump());
}

} // namespace

void TranslationTable::AddFolder(const QString& folder)
{
    // Listing a missing folder would just give no files.
    if (!QDir(folder).exists())
        throw std::runtime_error("there is no folder " + folder.toStdString());
    // Sorted by name, so that the same file is reported first on every run.
    for (const QFileInfo& file : QDir(folder).entryInfoList({"*.json"}, QDir::Files, QDir::Name)) {
        try {
            AddFile(file.filePath());
        } catch (const std::exception& error) {
            // The inner messages name a key or a language at most, so the path is added here.
            throw std::runtime_error(file.filePath().toStdString() + ": " + error.what());
        }
    }
}

void TranslationTable::AddCountryNames()
{
    // Makes keys such as "country-DEU". The second part is the source that a message about a
    // duplicate will name.
    for (const auto& [alpha3, texts] : ReadCountryNames())
        Add("country-" + alpha3, {texts, "iso-codes"});
}

QByteArray TranslationTable::Document(const std::string& code) const
{
    const std::size_t language = IndexOf(code);
    // Made an array at once, so that a table without entries gives [] and not null.
    Json items = Json::array();
    for (const auto& [key, entry] : m_entries)
        items.push_back({{"key", key}, {"value", entry.texts.at(language)}});

    // "zh_CN" becomes "zh" and "CN"; "en" has no separator, so it stays whole and its country is
    // empty.
    const std::size_t separator = code.find('_');
    return Bytes({{"id", code},
                  {"languageCode", code.substr(0, separator)},
                  {"countryCode", separator == std::string::npos ? "" : code.substr(separator + 1)},
                  {"lastUpdated", Timestamp(code)},
                  {"fallback", language == 0},
                  {"translation", std::move(items)}});
}

// Not a time but a number from the first four bytes of a hash, so it stays the same until a key or
// a text of this language changes. The sum is wider than 32 bits: 4294967295 becomes 4294967296
// and does not wrap to 0.
std::string TranslationTable::Timestamp(const std::string& code) const
{
    const std::size_t language = IndexOf(code);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    // The zero bytes mark where key and text end; without them "ab" with "c" would hash like "a"
    // with "bc".
    for (const auto& [key, entry] : m_entries)
        hash.addData(QByteArray::fromStdString(key + '\0' + entry.texts.at(language) + '\0'));
    // "0" means that nothing is stored.
    return std::to_string(qFromBigEndian<quint32>(hash.result().constData()) + 1ULL);
}

QByteArray TranslationTable::LanguageList() const
{
    const Json all = LanguageInfos(*this);
    // The first entry is the default, as in `Languages`.
    return Bytes({{"defaultLanguage", all.front()}, {"all", all}});
}

QByteArray TranslationTable::SavedLanguageList() const
{
    // Here the key has a capital letter, unlike "all" in `LanguageList`.
    return Bytes({{"All", LanguageInfos(*this)}});
}

void TranslationTable::AddFile(const QString& path)
{
    const Json source = ParseWithUniqueKeys(ReadSourceFile(path));
    for (const auto& [key, byLanguage] : source.items())
        Add(key, {TextsOf(key, byLanguage), path.toStdString()});
}

void TranslationTable::Add(const std::string& key, Entry entry)
{
    // The first entry stays when the key exists, and its source goes into the message. Entries
    // added before the exception remain in the table.
    const auto [existing, added] = m_entries.try_emplace(key, std::move(entry));
    if (!added)
        throw std::runtime_error("duplicate key \"" + key + "\", which is also in " + existing->second.source);
}

} // namespace Helvard::Translation
