/*
 * Reads and writes files for the range, and reports what cannot be read, parsed or saved as a
 * `Failure` that names the path. `ReadDataFile` and `WriteDocument` add JSON to `ReadFile` and
 * `WriteFile`.
 */
#include "sample/range/DataFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>

namespace Helvard::Sample {
namespace {

void MakeFolderFor(const QString& path)
{
    QDir().mkpath(QFileInfo(path).path());
}

} // namespace

QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw Failure(u"Cannot read %1: %2"_s.arg(path, file.errorString()));
    return file.readAll();
}

Document ReadDataFile(const QString& path)
{
    try {
        return Json::ParseDocument(ReadFile(path));
    } catch (const Json::ParseError& error) {
        throw Failure(u"%1: %2"_s.arg(path, error.Message()));
    }
}

// With `a` shared as "@b" and `b` as 5, "@a" becomes 5. Entries must not refer to each other in a
// circle, as the recursion ends only at a value without references. Keys are not expanded.
Document Expanded(const Document& value, const Document& shared)
{
    if (value.is_string() && value.get_ref<const std::string&>().starts_with('@')) {
        const auto entry = shared.find(value.get<std::string>().substr(1));
        if (entry == shared.end())
            throw Failure(u"Nothing is shared under the name "_s + value.get<QString>());
        return Expanded(*entry, shared);
    }
    Document result = value;
    if (result.is_structured()) {
        for (Document& child : result)
            child = Expanded(child, shared);
    }
    return result;
}

void Append(Document& list, const Document& more)
{
    for (const Document& entry : more)
        list.push_back(entry);
}

void WriteFile(const QString& path, const QByteArray& bytes)
{
    MakeFolderFor(path);
    QFile file(path);
    // Written bytes may still sit in the buffer, so a full disk can show only at the flush.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush())
        throw Failure(u"Cannot write %1: %2"_s.arg(path, file.errorString()));
}

void WriteDocument(const QString& path, const Document& document)
{
    WriteFile(path, QByteArray::fromStdString(document.dump()));
}

void WriteImage(const QString& path, const QImage& image)
{
    constexpr int JpegQuality = 90;
    MakeFolderFor(path);
    // Without a format Qt goes by the suffix, and -1 is its default quality.
    if (!image.save(path, nullptr, path.endsWith(u".jpg"_s) ? JpegQuality : -1))
        throw Failure(u"Cannot write "_s + path);
}

} // namespace Helvard::Sample
