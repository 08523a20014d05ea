/*
 * Joins the English country names of the ISO 3166-1 list with their translations. The JSON file
 * gives codes and English names, which first fill every language; then each further language's
 * compiled catalogue overwrites the names it knows.
 */
#include "translations/CountryNames.h"

#include "translations/SourceFile.h"

#include <QtEndian>

#include <nlohmann/json.hpp>

#include <stdexcept>

namespace Helvard::Translation {

namespace {

using Messages = std::map<std::string, std::string>;

/// Reads a compiled gettext catalogue: a header, and two tables that give length and offset of each string.
Messages ReadMessages(const QString& path)
{
    constexpr quint32 Magic = 0x950412de;
    constexpr std::size_t CountAt = 8;
    constexpr std::size_t OriginalsAt = 12;
    constexpr std::size_t TranslationsAt = 16;

    const std::string bytes = ReadSourceFile(path).toStdString();
    // The magic number's highest byte comes first only in a big-endian file; a little-endian one
    // starts with 0xde.
    const bool bigEndian = bytes.starts_with('\x95');
    const auto word = [&](std::size_t offset) -> std::size_t {
        // Checks the last of the four bytes, so a file that ends too early throws instead of being
        // read past its end.
        const char* first = &bytes.at(offset + 3) - 3;
        return bigEndian ? qFromBigEndian<quint32>(first) : qFromLittleEndian<quint32>(first);
    };
    const auto text = [&](std::size_t tableAt, std::size_t index) {
        // Each entry takes 8 bytes, the length and then the offset: the entry for index 2 starts
        // 16 bytes into the table.
        const std::size_t entry = word(tableAt) + 8 * index;
        return bytes.substr(word(entry + 4), word(entry));
    };
    if (word(0) != Magic)
        throw std::runtime_error(path.toStdString() + " is no message catalogue");

    Messages messages;
    for (std::size_t index = 0; index < word(CountAt); ++index)
        messages.emplace(text(OriginalsAt, index), text(TranslationsAt, index));
    return messages;
}

} // namespace

std::map<std::string, Texts> ReadCountryNames()
{
    const QString share = QStringLiteral(HELVARD_ISO_CODES_SHARE);
    const auto standard =
        nlohmann::json::parse(ReadSourceFile(share + "/iso-codes/json/iso_3166-1.json").toStdString());

    std::map<std::string, Texts> names;
    for (const auto& country : standard.at("3166-1"))
        names[country.at("alpha_3")].fill(country.value("common_name", country.at("name").get<std::string>()));

    // Starts after English, whose text must stay untouched: it is the key by which every catalogue
    // is searched.
    for (std::size_t language = 1; language < Languages.size(); ++language) {
        const Messages messages =
            ReadMessages(share + "/locale/" + Languages.at(language).code + "/LC_MESSAGES/iso_3166-1.mo");
        for (auto& [code, texts] : names) {
            if (const auto found = messages.find(texts.front()); found != messages.end())
                texts.at(language) = found->second;
        }
    }
    return names;
}

} // namespace Helvard::Translation
