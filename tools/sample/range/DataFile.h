#pragma once

#include "platform/core/Json.h"

#include <QString>

#include <nlohmann/json.hpp>

template <>
struct nlohmann::adl_serializer<QString> {
    // NOLINTBEGIN(readability-identifier-naming): the library chooses these names.
    static void to_json(ordered_json& json, const QString& text) { json = text.toStdString(); }
    static void from_json(const ordered_json& json, QString& text)
    {
        text = QString::fromStdString(json.get<std::string>());
    }
    // NOLINTEND(readability-identifier-naming)
};

class QImage;

/// Reading the range's data files and writing the catalogue's. Whatever fails throws `Failure`.
namespace Helvard::Sample {

using Json::Document;

QByteArray ReadFile(const QString& path);
Document ReadDataFile(const QString& path);

/// `value` with every text "@name" replaced by the entry `name` of `shared`, whose entries may refer to each other.
Document Expanded(const Document& value, const Document& shared);

template <typename Record>
Record ToRecord(const Document& document)
{
    return Json::Read<Record>(QByteArray::fromStdString(document.dump()));
}

/// Appends the entries of the list `more`.
void Append(Document& list, const Document& more);

void WriteFile(const QString& path, const QByteArray& bytes);
void WriteDocument(const QString& path, const Document& document);
/// In the format that the path's suffix names.
void WriteImage(const QString& path, const QImage& image);

} // namespace Helvard::Sample
