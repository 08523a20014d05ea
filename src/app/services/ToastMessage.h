#pragma once

#include <QString>

namespace Helvard {

/// Chooses a toast's icon and colour.
enum class MessageType { Info = 0, Warning = 1, Error = 2 };

/// What a toast can say.
enum class MessageId {
    Unknown = 0,
    FinishSaved = 1,
    GenericError = 2,
    CrmSent = 3,
    CrmFailed = 4,
    NetworkError = 5,
    LowMemory = 6,
    FrameRateWarning = 7,
    DownloadsStarted = 8,
    DownloadsFinished = 9,
    CacheClearedSuccesfully = 10,
    CacheClearingFailed = 11,
    BackendDataUnavailable = 12,
    ProductUnavailable = 13,
    DesignUnavailable = 14,
    LinkCopied = 15,
};

inline constexpr int MessageIdCount = 16;

/// The links that a toast's text can hold.
namespace RedirectCase {
inline constexpr QStringView GraphicsSettings = u"graphics-settings";
}

/// The member's name. A value outside the enumeration counts as `Unknown`, here and below.
QString ToString(MessageId id);
MessageType TypeOf(MessageId id);
/// The translation key of the message. Those meant for developers are plain English and have no translation.
QString TextKeyOf(MessageId id);

} // namespace Helvard
