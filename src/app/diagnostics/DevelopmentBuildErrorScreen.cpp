/*
 * Gathers messages as coloured lines of styled text for an on-screen view. The constructor decides
 * once whether the log is in use. If so, errors and exceptions arrive through `OnMessageLogged`
 * and end in `ShowMessage`, which other code may also call with messages of its own. Each change
 * of the lines is announced by `TextChanged`.
 */
#include "app/diagnostics/DevelopmentBuildErrorScreen.h"

#include "app/AppController.h"
#include "platform/core/Guard.h"
#include "platform/core/Json.h"
#include "platform/core/JsonRecord.h"
#include "platform/core/Settings.h"

namespace Helvard::Utilities {

namespace {

constexpr qsizetype StackTraceToShowOnException = 3;

struct DevelopmentLogSettings {
    bool showInEditor = true;
    HELVARD_JSON_RECORD(DevelopmentLogSettings, showInEditor)
};

QStringView ColorOf(LogLevel type)
{
    switch (type) {
    case LogLevel::Error: return u"#ff6b6b";
    case LogLevel::Exception: return u"#ff0000";
    default: return u"#333333";
    }
}

} // namespace

DevelopmentBuildErrorScreen::DevelopmentBuildErrorScreen()
    : m_inUse(AppController::Instance().DevelopmentSetup() &&
              Settings::Instance().Section<DevelopmentLogSettings>("developmentLog").showInEditor)
{
    if (m_inUse)
        Connect(&Log::Instance(), &Log::MessageLogged, this, &DevelopmentBuildErrorScreen::OnMessageLogged);
    ShowMessage(u"This is the development log. Touch to hide."_s);
}

void DevelopmentBuildErrorScreen::ShowMessage(const QString& message, LogLevel type)
{
    if (!m_inUse)
        return;
    // Escaping comes first, as it would otherwise turn the inserted line breaks into visible text.
    m_messages.append(
        u" - <font color=\"%1\">%2</font>"_s.arg(ColorOf(type), message.toHtmlEscaped().replace(u'\n', u"<br>"_s)));
    if (m_messages.size() > MaximumLines)
        m_messages.remove(0, m_messages.size() - MaximumLines);
    emit TextChanged();
    // Errors and exceptions are not logged here: those from `OnMessageLogged` come out of the log,
    // and would return to it endlessly.
    if (type != LogLevel::Error && type != LogLevel::Exception)
        Log::Info(message);
}

void DevelopmentBuildErrorScreen::OnPress()
{
    m_messages.clear();
    emit TextChanged();
}

void DevelopmentBuildErrorScreen::OnMessageLogged(const QString& message, const QString& stackTrace, LogLevel level)
{
    if (level == LogLevel::Error) {
        ShowMessage(message, level);
    } else if (level == LogLevel::Exception) {
        QString text = message + u'\n';
        // Keeps the first word of each of the first three lines that are not empty, to save room
        // on the screen.
        for (const QString& line : stackTrace.split(u'\n', Qt::SkipEmptyParts).mid(0, StackTraceToShowOnException))
            text += line.trimmed().section(u' ', 0, 0) + u'\n';
        ShowMessage(text, level);
    }
}

} // namespace Helvard::Utilities
