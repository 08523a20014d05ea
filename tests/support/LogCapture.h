#pragma once

#include "platform/core/Log.h"
#include "support/Printers.h"

#include <QStringList>

#include <vector>

namespace Helvard::Testing {

/// Collects what is logged while it lives.
class LogCapture : public QObject {
public:
    LogCapture();

    QStringList Messages(LogLevel level) const;
    /// The errors and exceptions.
    QStringList Problems() const;
    /// Whether a message of the level contains the text.
    bool Has(LogLevel level, const QString& text) const;
    void Clear() { m_entries.clear(); }

private:
    std::vector<std::pair<LogLevel, QString>> m_entries;
};

} // namespace Helvard::Testing
