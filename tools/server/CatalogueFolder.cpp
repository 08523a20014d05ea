/*
 * Answers requests from the files below one folder. The methods form a relative path and fetch it
 * through `Read`; a file that yields nothing mostly becomes a 404. Products and translations are
 * compared by timestamp and the content catalogue by its hash, so that a client with the current
 * version gets a 304 without a body.
 */
#include "server/CatalogueFolder.h"

#include "data/reference/LanguageInfo.h"
#include "platform/core/Json.h"
#include "platform/io/Files.h"
#include "platform/packages/ContentCatalogue.h"

#include <QDir>
#include <QLocale>

namespace Helvard::Server {
namespace {

const QString DefaultLanguage = u"en"_s;

struct Stamped {
    QString lastUpdated;

    HELVARD_JSON_RECORD(Stamped, lastUpdated)
};

// Empty for a document that cannot be read as a record.
QString TimestampOf(const QByteArray& document)
{
    return Json::TryRead<Stamped>(document).value_or(Stamped{}).lastUpdated;
}

Answer Serve(const std::optional<QByteArray>& file)
{
    return file ? Answer{Ok, *file} : Answer{NotFound};
}

Answer ServeIfChanged(const std::optional<QByteArray>& document, const QString& knownTimestamp)
{
    // An empty timestamp or "0" means that the client has no copy. Without this test, an empty one
    // would equal that of a document without a timestamp and give a 304 to a client that has
    // nothing.
    const bool hasNone = knownTimestamp.isEmpty() || knownTimestamp == u"0";
    return document && !hasNone && TimestampOf(*document) == knownTimestamp ? Answer{NotModified} : Serve(document);
}

} // namespace

Answer CatalogueFolder::Version() const
{
    const auto version = Read(u"version.txt"_s);
    // The quotes make the text a JSON string; trimming drops a line break at the end of the file.
    return version ? Answer{Ok, '"' + version->trimmed() + '"'} : Answer{NotFound};
}

Answer CatalogueFolder::ReferenceList(const QString& name) const
{
    return Serve(Read(u"reference/%1.json"_s.arg(name)));
}

Answer CatalogueFolder::ProductList(const QString& country) const
{
    return {Ok, Read(u"lists/%1.json"_s.arg(country)).value_or(R"({"products":[]})")};
}

Answer CatalogueFolder::Product(const QString& country, const QString& id, const QString& lastUpdated) const
{
    const auto own = Read(u"products/%1/%2.json"_s.arg(country, id));
    return ServeIfChanged(own ? own : Read(u"products/%1.json"_s.arg(id)), lastUpdated);
}

Answer CatalogueFolder::Languages() const
{
    Data::CountryTranslationInfo languages;
    for (const QFileInfo& file : QDir(m_folder + u"/translations"_s).entryInfoList({u"*.json"_s}, QDir::Files)) {
        const QString code = file.completeBaseName();
        const QString timestamp = TimestampOf(Read(u"translations/"_s + file.fileName()).value_or(""));
        if (timestamp.isEmpty())
            continue;
        const Data::LanguageInfo language{code, QLocale::languageToString(QLocale(code).language()), timestamp};
        // The default language goes to the front and the others keep the order of the file names:
        // de, en, fr become en, de, fr. Without "en" the first of them becomes the default below.
        languages.all.insert(code == DefaultLanguage ? languages.all.begin() : languages.all.end(), language);
    }
    if (languages.all.empty())
        return {NotFound};
    languages.defaultLanguage = languages.all.front();
    return {Ok, Json::Write(languages)};
}

Answer CatalogueFolder::Translation(const QString& code, const QString& lastUpdated) const
{
    return ServeIfChanged(Read(u"translations/%1.json"_s.arg(code)), lastUpdated);
}

Answer CatalogueFolder::Rules(const QString& fileName) const
{
    return Serve(Read(u"rules/"_s + fileName));
}

Answer CatalogueFolder::Package(const QString& fileName, const QByteArray& knownTag) const
{
    const auto file = Read(u"packages/"_s + fileName);
    if (!file)
        return {NotFound};
    if (fileName != Packages::ContentCatalogue::FileName)
        return {Ok, *file, "application/zip"};
    // The quotes belong to the tag, so the client has to send them back for a match.
    const QByteArray tag = '"' + Packages::Sha256(*file).toLatin1() + '"';
    return tag == knownTag ? Answer{NotModified} : Answer{.body = *file, .entityTag = tag};
}

std::optional<QByteArray> CatalogueFolder::Read(const QString& relativePath) const
{
    const QString path = QFileInfo(Files::PathInside(m_folder, relativePath).value_or(QString())).canonicalFilePath();
    // The canonical path has its links resolved and is empty for a missing file, which fails this
    // test. The slash matters: without it, "/data/range2" would pass as inside "/data/range".
    return path.startsWith(QDir(m_folder).canonicalPath() + u'/') ? Files::Read(path) : std::nullopt;
}

} // namespace Helvard::Server
