/*
 * Splits a run log into lines, tints them by the level markers found in them, and serves the
 * result to a list view. ParseLogLines walks the text once and carries the tint along, so a line
 * without a marker takes over the one before. LogLineModel holds the finished lines and swaps them
 * as a whole.
 */
#include "ui/screens/settings/LogLines.h"

#include <QStringTokenizer>

#include <algorithm>
#include <array>
#include <utility>

namespace Helvard::UI {
namespace {

constexpr float StrongShade = 0.2f;
constexpr float WeakShade = 0.1f;

struct Level {
    QStringView marker;
    QRgb color;
};

/// A line that holds several markers has the first of these.
constexpr std::array Levels{
    Level{u"Log:", qRgb(255, 255, 255)},
    Level{u"Error:", qRgb(255, 0, 0)},
    Level{u"Warning:", qRgb(255, 235, 4)},
    Level{u"Exception:", qRgb(255, 0, 0)},
};

/// A name in a stack trace, such as "Log::Error", is no marker.
bool HasMarker(QStringView line, QStringView marker)
{
    // Looks at the first occurrence alone. A marker may end the line, since slicing at the full
    // length gives an empty view.
    const qsizetype start = line.indexOf(marker);
    return start >= 0 && !line.sliced(start + marker.size()).startsWith(u':');
}

/// Null for a line without a marker.
const Level* LevelOf(QStringView line)
{
    const auto* level =
        std::ranges::find_if(Levels, [line](const Level& each) { return HasMarker(line, each.marker); });
    // The pointer leads into the constant table, so it stays valid, and two lines of one level
    // yield the same address, which ParseLogLines compares.
    return level == Levels.end() ? nullptr : level;
}

QColor Tint(const Level& level, float shade)
{
    QColor tint(level.color);
    tint.setAlphaF(shade);
    return tint;
}

} // namespace

std::vector<LogLine> ParseLogLines(QByteArrayView content)
{
    // Carriage returns go before the split, so a line holding nothing else counts as empty and is
    // skipped.
    const QString text = QString::fromUtf8(content).remove(u'\r');
    std::vector<LogLine> lines;
    const Level* previous = nullptr;
    // Lines ahead of the first marker get this tint, that of the front level.
    QColor tint = Tint(Levels.front(), StrongShade);
    bool weakIsNext = false;
    for (const QStringView line : qTokenize(text, u'\n', Qt::SkipEmptyParts)) {
        if (const Level* level = LevelOf(line)) {
            const bool repeats = std::exchange(previous, level) == level;
            const bool weak = repeats && std::exchange(weakIsNext, !weakIsNext);
            tint = Tint(*level, weak ? WeakShade : StrongShade);
        }
        // Copied, because the view points into the local text, which ends with this function.
        lines.push_back({line.toString(), tint});
    }
    return lines;
}

void LogLineModel::SetLines(std::vector<LogLine> lines)
{
    beginResetModel();
    m_lines = std::move(lines);
    endResetModel();
}

int LogLineModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_lines.size());
}

QVariant LogLineModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    const LogLine& line = m_lines[static_cast<std::size_t>(index.row())];
    return role == Qt::DisplayRole ? QVariant(line.text) : QVariant(line.tint);
}

QHash<int, QByteArray> LogLineModel::roleNames() const
{
    return {{Qt::DisplayRole, "text"}, {Qt::BackgroundRole, "tint"}};
}

} // namespace Helvard::UI
