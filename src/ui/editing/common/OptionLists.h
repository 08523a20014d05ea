#pragma once

#include "data/catalogue/GenericComponent.h"

#include <QStringList>

#include <algorithm>
#include <vector>

/// Searching and pruning lists of catalogue records, each of which has an `id`.
namespace Helvard::UI::OptionLists {

/// The first record with that id, or null.
template <typename Record>
const Record* FindById(const std::vector<Record>& records, const QString& id)
{
    const auto found = std::ranges::find(records, id, &Record::id);
    return found != records.end() ? &*found : nullptr;
}

/// A null string for an empty list.
template <typename Record>
QString FirstId(const std::vector<Record>& records)
{
    return records.empty() ? QString() : records.front().id;
}

/// What pruning did to a list, as ids for the log.
struct Pruning {
    QStringList before;
    QStringList after;
    QStringList removed;

    QString Count() const { return QString::number(removed.size()); }
    QString Before() const { return before.join(u", "); }
    QString After() const { return after.join(u", "); }
    QString Removed() const { return removed.join(u", "); }
};

/// Keeps the records whose id `allows` accepts.
template <typename Record, typename Rule>
Pruning Prune(std::vector<Record>& records, Rule allows)
{
    Pruning pruning;
    std::vector<Record> kept;
    for (Record& record : records) {
        const bool allowed = allows(record.id);
        pruning.before.append(record.id);
        (allowed ? pruning.after : pruning.removed).append(record.id);
        if (allowed)
            kept.push_back(std::move(record));
    }
    records = std::move(kept);
    return pruning;
}

/// The finish for a change to `model`: the present one when an entry of the model lists it, else the model's first.
inline QString CarriedOverFinish(const Data::GenericComponent& model, const QString& present)
{
    const auto lists = [&](const Data::ComponentDataFinish& entry) { return entry.finishes.contains(present); };
    return std::ranges::any_of(model.finishes, lists) ? present : FirstId(model.finishes);
}

} // namespace Helvard::UI::OptionLists
