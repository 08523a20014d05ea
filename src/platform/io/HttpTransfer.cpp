/*
 * Carries one exchange from its first request to a final `response`, through redirects and into an
 * optional body file. Start sends the request and connects the reply's signals. Arriving data is
 * checked for size before it is moved to the file, and OnFinished either starts again at a
 * redirect's target or fills in the response. Each ending goes through Finish, which sets `done`;
 * signals that come later find it set and leave the response alone.
 */
#include "platform/io/HttpTransfer.h"

#include "platform/io/FaultPoint.h"
#include "platform/io/Files.h"

#include <QDir>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>

#include <algorithm>
#include <cerrno>

namespace Helvard {
namespace {

// The eleventh redirect fails the exchange.
constexpr int MaximumRedirects = 10;
/// Of a body that goes into a file, and so is taken as it comes.
constexpr qint64 StreamedBufferBytes = 1 << 20;
constexpr int NotModified = 304;

bool IsSameOrigin(const QUrl& a, const QUrl& b)
{
    return a.scheme() == b.scheme() && a.host() == b.host() && a.port() == b.port();
}

/// Qt reports an answer with an error code as an error too, from this value up.
bool IsTransportError(QNetworkReply::NetworkError error)
{
    return error != QNetworkReply::NoError && error < QNetworkReply::ContentAccessDenied;
}

QNetworkRequest RequestFor(const QUrl& url, const HttpMessage& message)
{
    QNetworkRequest request(url);
    // Were Qt to follow redirects itself, the limit and the dropping of headers in Redirect would
    // not apply.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    // Qt counts in milliseconds and takes 0 as no limit: 2.5 seconds become 2500.
    request.setTransferTimeout(static_cast<int>(message.stallSeconds * 1000));
    for (const auto& [name, value] : message.headers)
        request.setRawHeader(name.toUtf8(), value.toUtf8());
    return request;
}

} // namespace

// The deadline runs from here, not from Start, so waiting in the client's queue and each redirect
// use up the same time. A negative time-out is raised to 0, as a negative number could mean
// "forever" to the timer.
HttpTransfer::HttpTransfer(HttpMessage message)
    : m_message(std::move(message)), m_url(m_message.url),
      m_deadline(static_cast<qint64>(std::max(0.0, m_message.timeoutSeconds) * 1000))
{
}

void HttpTransfer::Start(QNetworkAccessManager& network)
{
    if (m_url.scheme() != u"http" && m_url.scheme() != u"https")
        return Fail(u"Not an http or https address"_s);
    // Written as a negation so that NaN is refused too.
    if (!(m_message.timeoutSeconds > 0))
        return Fail(u"A request without a deadline"_s);
    if (!m_message.bodyFile.isEmpty()) {
        // A redirect comes through here again: the file is opened anew and emptied, and the count
        // starts over, so nothing of the redirect's own body stays in it.
        m_bodyFile.emplace(m_message.bodyFile);
        m_bodyFileBytes = 0;
        // The folder may have been emptied away meanwhile, as a reset does.
        if (!QDir().mkpath(QFileInfo(m_message.bodyFile).path()) ||
            !m_bodyFile->open(QIODevice::WriteOnly | QIODevice::Truncate))
            return Fail(u"The answer cannot be written to %1: %2"_s.arg(m_message.bodyFile, m_bodyFile->errorString()));
    }

    const QNetworkRequest request = RequestFor(m_url, m_message);
    m_reply =
        m_message.method == HttpMessage::Method::Post ? network.post(request, m_message.body) : network.get(request);
    // The network thread stops reading once the reply holds one byte more than it may, rather than taking in a long
    // answer for as long as this thread takes to see it and cut it off.
    m_reply->setReadBufferSize(m_bodyFile ? std::min(StreamedBufferBytes, m_message.maximumBytes + 1)
                                          : m_message.maximumBytes + 1);

    // The reply's connections keep the transfer alive for as long as it is under way.
    const auto self = shared_from_this();
    QNetworkReply* reply = m_reply;
    QObject::connect(reply, &QNetworkReply::finished, reply, [self, reply] { self->OnFinished(*reply); });
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply,
                     [self](qint64 bytes) { self->downloadedBytes = bytes; });
    QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, [self, reply] { self->LimitSize(*reply); });
    QObject::connect(reply, &QNetworkReply::readyRead, reply, [self, reply] {
        self->LimitSize(*reply);
        self->TakeBody(*reply);
    });
    if (m_message.minimumBytesPerSecond > 0) {
        // The timer belongs to the reply and goes with it; a redirect makes a new one.
        auto* pace = new QTimer(reply);
        QObject::connect(pace, &QTimer::timeout, reply,
                         [self, bytesAtLastLook = qint64(0)]() mutable { self->KeepPace(bytesAtLastLook); });
        pace->start(static_cast<int>(m_message.paceSeconds * 1000));
    }
    // Only the rest of the deadline: when redirects have used 45 of 60 seconds, this fires after
    // 15.
    QTimer::singleShot(static_cast<int>(m_deadline.remainingTime()), Qt::PreciseTimer, reply,
                       [self] { self->Fail(u"Request timeout"_s); });
}

void HttpTransfer::Fail(const QString& reason)
{
    if (done)
        return;
    response = {.isNetworkError = true, .error = reason};
    // Finish has to come before the abort, which makes the reply emit `finished`: OnFinished then
    // sees `done` and keeps this response.
    Finish();
    if (m_reply)
        m_reply->abort();
}

void HttpTransfer::FailToWrite(bool lackedSpace)
{
    if (done)
        return;
    // The text is put together before Finish, which destroys the file that `errorString` is asked
    // of.
    response = {.isNetworkError = true,
                .lackedSpace = lackedSpace,
                .error =
                    u"The answer could not be written to %1: %2"_s.arg(m_message.bodyFile, m_bodyFile->errorString())};
    Finish();
    if (m_reply)
        m_reply->abort();
}

void HttpTransfer::LimitSize(const QNetworkReply& reply)
{
    // A "not modified" may announce the length of what it stands for.
    const bool hasBody = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() != NotModified;
    const qint64 announced = hasBody ? reply.header(QNetworkRequest::ContentLengthHeader).toLongLong() : 0;
    // Bytes already in the file count together with those still waiting. With a limit of 1000, 900
    // written and 101 waiting end the exchange, while 1000 in all pass. A missing length header
    // reads as 0 and decides nothing.
    if (done || std::max(announced, m_bodyFileBytes + reply.bytesAvailable()) <= m_message.maximumBytes)
        return;
    response = {.isNetworkError = true,
                .isTooLarge = true,
                .error = u"The answer is longer than %1 bytes"_s.arg(m_message.maximumBytes)};
    Finish();
    if (m_reply)
        m_reply->abort();
}

void HttpTransfer::TakeBody(QNetworkReply& reply)
{
    if (done || !m_bodyFile)
        return;
    const QByteArray piece = reply.readAll();
    // Cleared so that LacksRoom does not judge by an error left over from an earlier call.
    errno = 0;
    // The fault point stands for a full disk, once for each file.
    const bool madeToFail = m_bodyFileBytes == 0 && !Files::FaultPoint::Pass("write");
    if (madeToFail || m_bodyFile->write(piece) != piece.size())
        return FailToWrite(madeToFail || Files::LacksRoom(m_message.bodyFile, piece.size(), errno));
    m_bodyFileBytes += piece.size();
}

void HttpTransfer::KeepPace(qint64& bytesAtLastLook)
{
    const qint64 bytes = downloadedBytes;
    // At 1000 bytes a second over 20 seconds, each look needs 20000 new bytes. The count at the
    // last look lives in the timer's lambda.
    if (static_cast<double>(bytes - bytesAtLastLook) < m_message.minimumBytesPerSecond * m_message.paceSeconds)
        return Fail(u"The answer came at less than %1 bytes a second"_s.arg(m_message.minimumBytesPerSecond));
    bytesAtLastLook = bytes;
}

void HttpTransfer::OnFinished(QNetworkReply& reply)
{
    // The reply stays usable until control returns to the event loop. With `m_reply` cleared, a
    // failure below has nothing to abort.
    reply.deleteLater();
    m_reply = nullptr;
    if (done)
        return;

    const int code = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // Code 0 means that no status arrived. A 404 is no transport error: it goes on and keeps its
    // body and headers.
    if (code == 0 || IsTransportError(reply.error()))
        return Fail(reply.errorString());
    if (const QUrl target = reply.attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl(); !target.isEmpty())
        return Redirect(*reply.manager(), m_url.resolved(target), code);
    // Takes the bytes that no `readyRead` has handled yet. Either call can end the exchange, hence
    // the second look at `done`.
    LimitSize(reply);
    TakeBody(reply);
    if (done)
        return;
    errno = 0;
    // Written bytes may still sit in the file's buffer, so a full disk may show only here, before
    // success is declared.
    if (m_bodyFile && !m_bodyFile->flush())
        return FailToWrite(Files::LacksRoom(m_message.bodyFile, 0, errno));

    response = {.code = code, .body = m_bodyFile ? QByteArray() : reply.readAll(), .isHttpError = code >= 400};
    for (const auto& [name, value] : reply.rawHeaderPairs())
        response.headers[QString::fromUtf8(name).toLower()] = QString::fromUtf8(value);
    if (response.isHttpError) {
        const QString reason = reply.attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
        response.error = u"HTTP %1 %2"_s.arg(code).arg(reason);
    }
    downloadedBytes = m_bodyFile ? m_bodyFileBytes : response.body.size();
    Finish();
}

void HttpTransfer::Redirect(QNetworkAccessManager& network, const QUrl& target, int code)
{
    if (++m_redirects > MaximumRedirects)
        return Fail(u"Too many redirects"_s);
    if (m_url.scheme() == u"https" && target.scheme() != u"https")
        return Fail(u"Redirected to an insecure address"_s);

    // Compared before `m_url` changes. Headers once cleared stay away, even if a later redirect
    // leads back to the first origin.
    if (!IsSameOrigin(m_url, target))
        m_message.headers.clear();
    // After a 301, 302 or 303 a POST goes on as a GET without its body; 307 and 308 repeat both.
    if (code != 307 && code != 308)
        m_message.method = HttpMessage::Method::Get;
    m_url = target;
    Start(network);
}

// `response` has to be complete by now, since setting `done` releases it to the sender's thread.
// The file is closed first, so a sender that sees `done` finds it whole.
void HttpTransfer::Finish()
{
    m_bodyFile.reset();
    done = true;
    done.notify_all();
    m_work.reset();
}

} // namespace Helvard
