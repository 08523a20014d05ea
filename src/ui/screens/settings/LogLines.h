#pragma once

#include <QAbstractListModel>
#include <QByteArrayView>
#include <QColor>
#include <QQmlEngine>
#include <QString>

#include <vector>

namespace Helvard::UI {

struct LogLine {
    QString text;
    /// The level's colour. Its alpha tells neighbouring records of one level apart.
    QColor tint;
};

/// The lines of a run log that are not empty. One without a level belongs to the record before it.
std::vector<LogLine> ParseLogLines(QByteArrayView content);

/// Log lines for a list view, which makes rows only for those in sight. The roles are "text" and "tint".
class LogLineModel : public QAbstractListModel {
    Q_OBJECT
    QML_ANONYMOUS

public:
    void SetLines(std::vector<LogLine> lines);

    int rowCount(const QModelIndex& parent) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    std::vector<LogLine> m_lines;
};

} // namespace Helvard::UI
