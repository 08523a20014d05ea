/*
 * Stores posted JSON objects as files, in one folder per kind, and reads them back.
 */
#include "server/Inbox.h"

#include "platform/io/Files.h"

#include <QDir>
#include <QJsonDocument>
#include <QUuid>

#include <array>

namespace Helvard::Server {

Answer Inbox::Keep(Kind kind, const QByteArray& body) const
{
    // Malformed JSON gives a null document, so it is refused just like a list.
    if (!QJsonDocument::fromJson(body).isObject())
        return {BadRequest};
    // Whoever knows the id of a design may read it, so it must not be guessable.
    const QString id = QUuid::createUuid().toString(QUuid::Id128);
    if (!Files::Write(u"%1/%2.json"_s.arg(FolderOf(kind), id), body))
        return {ServerError};
    return {Ok, R"({"id":")" + id.toLatin1() + R"("})"};
}

Answer Inbox::Design(const QString& id) const
{
    // A path that leads out of the folder becomes an empty one, and the id comes from outside.
    const auto design = Files::Read(Files::PathInside(FolderOf(Kind::Design), id + u".json"_s).value_or(QString()));
    return design ? Answer{Ok, *design} : Answer{NotFound};
}

QByteArrayList Inbox::Contents(Kind kind) const
{
    QByteArrayList contents;
    for (const QFileInfo& file : QDir(FolderOf(kind)).entryInfoList({u"*.json"_s}, QDir::Files))
        contents.append(Files::Read(file.filePath()).value_or(""));
    return contents;
}

QString Inbox::FolderOf(Kind kind) const
{
    // The kind's value is the index, so the names must keep the order of `Kind`.
    static const std::array names{u"designs"_s, u"contacts"_s, u"errors"_s};
    return m_folder + u'/' + names.at(static_cast<std::size_t>(kind));
}

} // namespace Helvard::Server
