/*
 * Holds the log name, severity and text key of every toast message in one table, which the three
 * lookups share. A row is found by its position alone, so a new `MessageId` needs its row at the
 * matching place. Surplus rows do not compile, but missing ones would leave empty entries at the
 * end.
 */
#include "app/services/ToastMessage.h"

#include <array>

namespace Helvard {

namespace {

struct Message {
    QStringView name;
    MessageType type;
    QStringView textKey;
};

using enum MessageType;

/// In the order of MessageId.
constexpr std::array<Message, MessageIdCount> Messages{{
    {u"Unknown", Error, u"unknown-toast-key"},
    {u"FinishSaved", Info, u"ui-mobile-finish-saved-tooltip"},
    {u"GenericError", Error, u"ui-mobile-generic-error"},
    {u"CrmSent", Info, u"ui-mobile-contact-zelvor-send-success"},
    {u"CrmFailed", Error, u"ui-mobile-contact-zelvor-send-error"},
    {u"NetworkError", Error, u"ui-mobile-network-error"},
    {u"LowMemory", Warning, u"Dev build: Low memory warning issued by the phone operating system"},
    {u"FrameRateWarning", Warning, u"ui-mobile-low-performance-warning-1"},
    {u"DownloadsStarted", Info, u"Test build: Asset downloads started"},
    {u"DownloadsFinished", Info, u"Test build: Asset downloads finished in %1 seconds"},
    {u"CacheClearedSuccesfully", Info, u"Test build: Cleared asset cache"},
    {u"CacheClearingFailed", Error, u"Test build: Asset cache clearing failed"},
    {u"BackendDataUnavailable", Error, u"ui-mobile-data-unavailable-error"},
    {u"ProductUnavailable", Error, u"ui-mobile-data-product-unavailable"},
    {u"DesignUnavailable", Error, u"ui-mobile-data-design-unavailable"},
    {u"LinkCopied", Info, u"ui-mobile-link-copied"},
}};

// A number beyond the table gets the first row, "Unknown". A negative one becomes a huge index in
// the cast and ends there too.
const Message& MessageOf(MessageId id)
{
    const auto index = static_cast<std::size_t>(id);
    return index < Messages.size() ? Messages[index] : Messages.front();
}

} // namespace

QString ToString(MessageId id)
{
    return MessageOf(id).name.toString();
}

MessageType TypeOf(MessageId id)
{
    return MessageOf(id).type;
}

// Some rows hold plain text instead of a key, and a "%1" in it is returned unfilled.
QString TextKeyOf(MessageId id)
{
    return MessageOf(id).textKey.toString();
}

} // namespace Helvard
