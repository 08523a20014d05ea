#pragma once

#include "network/ApiRequestMode.h"
#include "platform/core/Routine.h"
#include "platform/io/HttpRequest.h"

#include <limits>
#include <memory>
#include <optional>

namespace Helvard::Networking {

/// One call to the back end. Nothing is retried, and a failure shows only in the response.
/// Destroying the request abandons the call.
///
///     VersionApiRequest request;
///     co_await request.SendApiRequest();
///     if (request.Response().Failed()) ...
class ApiRequest {
public:
    using ApiRequestMode = Networking::ApiRequestMode;

    /// The longest answer that most requests take: a list, or a small document.
    static constexpr qint64 ListBytes = 1 << 20;

    /// The answers to a request that carries a timestamp.
    static constexpr int Updated = 200;
    static constexpr int NotUpdated = 304;
    static constexpr int NotAvailable = 404;

    virtual ~ApiRequest() = default;
    Q_DISABLE_COPY_MOVE(ApiRequest)

    /// The mode in force: the override, else the build's.
    static ApiRequestMode Mode();
    /// Overrides the build's mode until the process ends; an empty `mode` takes the override back.
    static void SetMode(std::optional<ApiRequestMode> mode) { s_apiRequestOverride = mode; }
    /// The API's base address in the mode in force.
    static QString GetServerAddress();
    /// What every request carries. Never log it: it holds the secret.
    static OrderedMap<QString, QString> HeaderContents();

    /// The path and query below the base address, percent-encoded.
    virtual QString GetEndpoint() const = 0;
    /// The whole address in the mode in force.
    virtual QString Uri() const { return GetServerAddress() + GetEndpoint(); }

    int Timeout() const { return m_timeoutSeconds; }
    void SetTimeout(int seconds) { m_timeoutSeconds = seconds; }

    /// Sends it at once. Await the result, or poll `IsDone`.
    Until SendApiRequest();
    bool IsDone() const;
    /// Throws `Failure` until it is done. The first look at an answer that was too long logs it as an error.
    const HttpResponse& Response() const;
    /// Done, with neither a network nor an HTTP error.
    bool Success() const { return IsDone() && !Response().Failed(); }

protected:
    /// How the time-out is counted.
    enum class Deadline {
        /// By the HTTP client, in real time.
        RealTime,
        /// Also on the frame loop's clock, whose time-out is a network error too. For what a person waits for, so
        /// that the wait ends on the clock that the app runs on, and a test that steps that clock sees it end.
        AlsoFrameClock,
    };

    explicit ApiRequest(int timeoutSeconds = 60, Deadline deadline = Deadline::RealTime)
        : m_timeoutSeconds(timeoutSeconds), m_deadline(deadline)
    {
    }

    /// The JSON that is posted; nothing for a GET.
    virtual std::optional<QByteArray> Body() const { return std::nullopt; }
    /// A longer answer is cut off, and the request fails with a network error.
    virtual qint64 MaximumAnswerBytes() const { return ListBytes; }

    /// Outside text as one path segment or query value.
    static QString Encoded(const QString& text);

private:
    static inline std::optional<ApiRequestMode> s_apiRequestOverride;

    int m_timeoutSeconds;
    Deadline m_deadline;
    /// On the frame loop's clock.
    double m_giveUpAt = std::numeric_limits<double>::infinity();
    std::unique_ptr<HttpRequest> m_request;
    /// Set once the frame loop's clock has passed `m_giveUpAt` first; the answer is then no longer looked at.
    mutable std::optional<HttpResponse> m_expired;
    mutable bool m_toldOfLength = false;
};

} // namespace Helvard::Networking
