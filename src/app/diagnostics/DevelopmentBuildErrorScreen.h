#pragma once

#include "platform/core/ControllerBehaviour.h"
#include "platform/core/Log.h"

#include <QStringList>

namespace Helvard::Utilities {

/// The on-screen log of development setups: errors, exceptions and chosen messages. `DevelopmentLogView` shows it.
/// Outside a development setup, or with "showInEditor" off in the settings' section "developmentLog", it stays empty.
class DevelopmentBuildErrorScreen final : public SingletonBehaviour<DevelopmentBuildErrorScreen> {
    Q_OBJECT

public:
    /// The log keeps the newest lines only: a run may log many, and the label lays them all out for each new one.
    static constexpr qsizetype MaximumLines = 300;

    /// Needs the `AppController`.
    DevelopmentBuildErrorScreen();

    void ShowMessage(const QString& message, LogLevel type = LogLevel::Log);
    /// Clears the log, which hides it.
    void OnPress();
    /// Styled text, one message a line; empty while there is nothing to show.
    QString Text() const { return m_messages.join(u"<br>"); }

signals:
    void TextChanged();

private:
    void OnMessageLogged(const QString& message, const QString& stackTrace, LogLevel level);

    bool m_inUse;
    QStringList m_messages;
};

} // namespace Helvard::Utilities
