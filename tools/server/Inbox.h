#pragma once

#include "server/Exchange.h"

namespace Helvard::Server {

/// What the app posts, one file each in the sub-folders "designs", "contacts" and "errors".
class Inbox {
public:
    enum class Kind { Design, Contact, Error };

    explicit Inbox(QString folder) : m_folder(std::move(folder)) {}

    /// Answers with the new file's id. Takes only a JSON object.
    Answer Keep(Kind kind, const QByteArray& body) const;
    Answer Design(const QString& id) const;
    /// Everything of that kind, in no particular order.
    QByteArrayList Contents(Kind kind) const;

private:
    QString FolderOf(Kind kind) const;

    QString m_folder;
};

} // namespace Helvard::Server
