/*
 * Records each message that the log signals as a pair of level and text, in order of arrival, and
 * answers queries by filtering that list.
 */
#include "support/LogCapture.h"

namespace Helvard::Testing {

LogCapture::LogCapture()
{
    connect(&Log::Instance(), &Log::MessageLogged, this,
            [this](const QString& message, const QString&, LogLevel level) { m_entries.emplace_back(level, message); });
}

QStringList LogCapture::Messages(LogLevel level) const
{
    QStringList messages;
    for (const auto& [entryLevel, message] : m_entries) {
        if (entryLevel == level)
            messages << message;
    }
    return messages;
}

QStringList LogCapture::Problems() const
{
    // All errors come before all exceptions, whatever order they were logged in.
    return Messages(LogLevel::Error) + Messages(LogLevel::Exception);
}

bool LogCapture::Has(LogLevel level, const QString& text) const
{
    return !Messages(level).filter(text).isEmpty();
}

} // namespace Helvard::Testing
