/*
 * Groups the files below a content folder by the folder that holds them, writes one zip for each
 * group and lists them all in a catalogue. The order of work matters: packages are written first,
 * then the catalogue that names them, and only then are packages dropped that the previous
 * catalogue had and this one lacks. An empty content folder gives an empty catalogue.
 */
#include "pack/Packer.h"

#include "platform/io/Files.h"
#include "platform/packages/ContentKeys.h"
#include "platform/packages/ZipArchive.h"

#include <QDirIterator>
#include <QRegularExpression>

#include <map>

namespace Helvard::Pack {
namespace {

using Packages::ContentCatalogue;
using Packages::PackageEntry;
/// Content key to file path.
using Sources = OrderedMap<QString, QString>;

QString PackageNameFor(const QString& relativePath)
{
    static const QRegularExpression unsafe(u"[^A-Za-z0-9-]"_s);
    // "models/car/a.glb" goes to "models_car.zip", and a file at the top to "root.zip". Folders
    // whose names become equal, such as "a/b" and "a_b", share a package; their keys still differ,
    // as these hold the full path.
    QString folder = relativePath.section(u'/', 0, -2);
    return (folder.isEmpty() ? u"root"_s : folder.replace(unsafe, u"_"_s)) + u".zip"_s;
}

std::map<QString, Sources> GroupIntoPackages(const QDir& content)
{
    QStringList paths;
    for (QDirIterator file(content.path(), QDir::Files, QDirIterator::Subdirectories); file.hasNext();)
        paths.append(content.relativeFilePath(file.next()));
    // A directory iterator promises no order, so sorting is what makes the same files give the
    // same package.
    paths.sort();

    std::map<QString, Sources> packages;
    for (const QString& path : std::as_const(paths))
        packages[PackageNameFor(path)].TryAdd(Packages::KeyPrefix + path, content.filePath(path));
    return packages;
}

PackageEntry WritePackage(const QDir& output, const QString& name, const Sources& sources)
{
    Packages::ZipArchive::Write(output.filePath(name), sources);
    // Read back from the disk, so that the size and the hash describe the file as it is served.
    const QByteArray bytes = Require(Files::Read(output.filePath(name)), "package that was just written");
    const std::vector<QString> keys = sources.Keys();
    return {.name = name, .size = bytes.size(), .sha256 = Packages::Sha256(bytes), .keys = {keys.begin(), keys.end()}};
}

} // namespace

ContentCatalogue PackFolder(const QString& contentFolder, const QString& packagesFolder)
{
    const QDir content(QDir(contentFolder).absolutePath());
    QDir output(QDir(packagesFolder).absolutePath());
    if (!content.exists())
        throw Failure(u"There is no folder "_s + contentFolder);
    // The closing slashes make this a test of whole folder names: "/content-packed" is not inside
    // "/content".
    if (QString(output.path() + u'/').startsWith(content.path() + u'/'))
        throw Failure(u"The packages cannot go inside the content folder"_s);
    if (!output.mkpath(u"."_s))
        throw Failure(u"Could not make the folder "_s + packagesFolder);

    std::vector<PackageEntry> entries;
    for (const auto& [name, sources] : GroupIntoPackages(content))
        entries.push_back(WritePackage(output, name, sources));
    ContentCatalogue catalogue(std::move(entries));

    const QString cataloguePath = output.filePath(ContentCatalogue::FileName);
    // Read before the new catalogue overwrites it. A missing or unreadable one counts as empty,
    // and then nothing is deleted.
    const auto earlier =
        ContentCatalogue::FromJson(Files::Read(cataloguePath).value_or("")).value_or(ContentCatalogue());
    if (!Files::Write(cataloguePath, catalogue.ToJson()))
        throw Failure(u"Could not write "_s + cataloguePath);
    for (const PackageEntry& package : earlier.Entries()) {
        if (!catalogue.Named(package.name))
            output.remove(package.name);
    }
    return catalogue;
}

} // namespace Helvard::Pack
