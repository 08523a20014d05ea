/*
 * Packs a log message, together with the build and the mode it came from, into the JSON body of an
 * error report. The body is complete once the constructor ends; sending is a separate step.
 */
#include "network/api/ReportRequests.h"

#include "network/BuildSettingsAsset.h"
#include "platform/core/BuildInfo.h"
#include "platform/core/Json.h"

namespace Helvard::Networking {
namespace {

struct ErrorJson {
    QString severity;
    QString version;
    QString buildHash;
    QString apiMode;
    QString message;
    QStringList stackTrace;

    HELVARD_JSON_RECORD(ErrorJson, severity, version, buildHash, apiMode, message, stackTrace)
};

} // namespace

// Mode() is static, so it can be called before the base class exists. An unknown mode name in the
// settings makes the construction throw.
ErrorLoggingApiRequest::ErrorLoggingApiRequest(LogLevel logType, const QString& message, const QStringList& stackTrace)
    : SubmissionApiRequest(Json::Write(ErrorJson{
          .severity = Helvard::ToString(logType),
          .version = BuildInfo::Version(),
          .buildHash = DevelopmentUtilities::BuildSettingsAsset::Current().buildCommitHash,
          .apiMode = ToString(Mode()),
          .message = message,
          .stackTrace = stackTrace,
      }))
{
    Log::Info(u"Created error json: "_s + QString::fromUtf8(json));
}

} // namespace Helvard::Networking
