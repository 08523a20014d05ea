#pragma once

#include "translations/Language.h"

#include <QByteArray>
#include <QString>

#include <map>
#include <string>

namespace Helvard::Translation {

/// Gathers texts from source files and gives them out as the documents that the app reads.
///
/// A source file is one JSON object of `"key": {"en": "...", "de": "...", "zh_CN": "..."}`. Adding throws
/// `std::runtime_error`, naming file and key, for a key that is there already or that lacks a language.
class TranslationTable {
public:
    /// Adds every "*.json" in the folder.
    void AddFolder(const QString& folder);
    /// Adds "country-" and the alpha-3 code, for every country of ISO 3166.
    void AddCountryNames();

    /// The translation document of one of `Languages`.
    QByteArray Document(const std::string& code) const;
    /// The document's `lastUpdated`: digits that are made from its texts, so that they change exactly when those do.
    /// They tell nothing about order.
    std::string Timestamp(const std::string& code) const;

    /// The language list as a back end answers it.
    QByteArray LanguageList() const;
    /// The language list as the app keeps it, in "translations.json".
    QByteArray SavedLanguageList() const;

private:
    struct Entry {
        Texts texts;
        std::string source;
    };

    void AddFile(const QString& path);
    void Add(const std::string& key, Entry entry);

    std::map<std::string, Entry> m_entries;
};

} // namespace Helvard::Translation
