#pragma once

#include "platform/core/BackgroundWork.h"
#include "platform/io/HttpRequest.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QPointer>
#include <QUrl>

#include <atomic>
#include <optional>

class QNetworkAccessManager;
class QNetworkReply;

namespace Helvard {

/// The side of an `HttpRequest` that runs on the client's thread. The sender reads only the public fields,
/// and `response` only once `done` is set.
class HttpTransfer : public std::enable_shared_from_this<HttpTransfer> {
public:
    explicit HttpTransfer(HttpMessage message);

    void Start(QNetworkAccessManager& network);
    /// Ends it as a network error, unless it has ended.
    void Fail(const QString& reason);
    /// Of the body's file; `lackedSpace` when the device is full.
    void FailToWrite(bool lackedSpace);

    std::atomic<bool> done = false;
    std::atomic<qint64> downloadedBytes = 0;
    HttpResponse response;

private:
    /// Cuts the answer off once it is longer than it may be.
    void LimitSize(const QNetworkReply& reply);
    /// Moves what has arrived into the body file, when there is one.
    void TakeBody(QNetworkReply& reply);
    /// Gives the answer up when it has come too slowly since the last look.
    void KeepPace(qint64& bytesAtLastLook);
    void OnFinished(QNetworkReply& reply);
    void Redirect(QNetworkAccessManager& network, const QUrl& target, int code);
    void Finish();

    HttpMessage m_message;
    QUrl m_url;
    QDeadlineTimer m_deadline;
    QPointer<QNetworkReply> m_reply;
    int m_redirects = 0;
    /// Open while the answer comes into it.
    std::optional<QFile> m_bodyFile;
    qint64 m_bodyFileBytes = 0;
    std::optional<BackgroundWork> m_work{std::in_place};
};

} // namespace Helvard
