/*
 * Splits dotted paths into steps and follows them through records and lists. A `Path` does the
 * splitting once and remembers where its steps found their fields, while the static `Find` splits
 * the text on each call and remembers nothing. `FieldGuess` keeps a similar memory for a path of
 * one step and comes to `FindAndLearn` when its guess misses. The guesses are shared through
 * relaxed atomics, and since they are checked on use, a stale one costs a slower lookup and not a
 * different field.
 */
#include "rules/jsonlogic/Path.h"

#include "rules/jsonlogic/Conversions.h"

#include <algorithm>
#include <limits>

namespace JsonLogic {
namespace {

const Value* GetItem(const List& list, std::optional<std::int32_t> written)
{
    if (!written)
        return nullptr;
    // In a list held in the data a negative index reads as 0, so "-1" finds the first item; in
    // other lists it finds nothing.
    const std::int32_t index = list.heldInData ? std::max(*written, 0) : *written;
    return index >= 0 && index < std::ssize(list.items) ? &list.items[static_cast<std::size_t>(index)] : nullptr;
}

const Value* GetField(const Record& record, QStringView name)
{
    // `MayName` can rule a name out without the walk; when it answers true, the walk still
    // decides.
    if (!record.MayName(name))
        return nullptr;
    for (const Field& field : record.fields) {
        if (SameText(field.name, name))
            return &field.value;
    }
    return nullptr;
}

/// A step of a record, or of a list. `index` is the step read as a whole number, which only a list needs.
template <class Field, class Index>
const Value* GetMember(const Value& owner, Field field, Index index)
{
    if (const Record* record = owner.IfRecord())
        return field(*record);
    // A step into a text, a number or another plain value finds nothing.
    const List* list = owner.IfList();
    return list ? GetItem(*list, index()) : nullptr;
}

/// Calls `visit` with each step of the text while it answers true.
template <class Visit>
void ForEachStep(QStringView text, Visit visit)
{
    // Empty steps are visited too: "A..B" gives "A", "" and "B", and "A." ends with "". The end is
    // tested before `start` moves on, which would otherwise pass the end of the text.
    for (auto start = text.begin();;) {
        const auto end = std::find(start, text.end(), u'.');
        if (!visit(QStringView(start, end)) || end == text.end())
            return;
        start = end + 1;
    }
}

} // namespace

Path::Path(QStringView text)
{
    // Leaves the count at 0, with which `FindStepByStep` takes no step and answers the data
    // itself.
    if (text.isEmpty())
        return;
    // Must match the number of steps that `ForEachStep` visits, since `m_rest` is sized by it.
    // "A.0.B" has two dots and so three steps: one in `m_first` and two in `m_rest`.
    m_count = static_cast<std::size_t>(text.count(u'.')) + 1;
    if (m_count > 1)
        m_rest = std::make_unique<Step[]>(m_count - 1);
    std::size_t index = 0;
    ForEachStep(text, [&](QStringView name) {
        Step& step = index == 0 ? m_first : m_rest[index - 1];
        step.name = name.toString();
        step.index = TryParseWholeNumber(name);
        ++index;
        return true;
    });
}

// A step holds atomics and cannot be copied whole, so the name and the index are copied one by one
// and the guesses start afresh.
Path::Path(const Path& other) : m_count(other.m_count)
{
    const auto copy = [](Step& step, const Step& from) {
        step.name = from.name;
        step.index = from.index;
    };
    copy(m_first, other.m_first);
    if (m_count > 1) {
        m_rest = std::make_unique<Step[]>(m_count - 1);
        for (std::size_t index = 0; index + 1 < m_count; ++index)
            copy(m_rest[index], other.m_rest[index]);
    }
}

// Reached when the lengths agree but the characters lie elsewhere than last time. Storing their
// address lets the next `Names` answer by comparing pointers.
bool Path::Step::NamesByText(const QString& fieldName) const
{
    if (!SameText(fieldName, name))
        return false;
    // A text that owns a block of characters, which it may give back for another name to take, is one that it may
    // change; the program's own texts own none.
    if (!fieldName.data_ptr().isMutable())
        lastName.store(fieldName.constData(), std::memory_order_relaxed);
    return true;
}

const Value* Path::FindStepByStep(const Value& data) const
{
    const Value* current = &data;
    for (std::size_t index = 0; index < m_count; ++index) {
        const Step& step = StepAt(index);
        const auto field = [&step](const Record& record) -> const Value* {
            const std::span<const Field> fields = record.fields;
            // The guess is tried before `MayName` and the walk. It starts at offset 0, the first
            // field.
            if (const Field* guessed = record.FieldAt(step.lastOffset.load(std::memory_order_relaxed));
                guessed && step.Names(guessed->name))
                return &guessed->value;
            if (!record.MayName(step.name))
                return nullptr;
            for (std::size_t place = 0; place < fields.size(); ++place) {
                if (step.Names(fields[place].name)) {
                    // A place whose byte offset does not fit in 32 bits is found but not
                    // remembered.
                    if (place <= std::numeric_limits<std::uint32_t>::max() / sizeof(Field))
                        step.lastOffset.store(static_cast<std::uint32_t>(place * sizeof(Field)),
                                              std::memory_order_relaxed);
                    return &fields[place].value;
                }
            }
            return nullptr;
        };
        current = GetMember(*current, field, [&step] { return step.index; });
        // Stopping here keeps a null that was found apart from a step that found nothing, which
        // answers `nullptr`; a further step into the null would blur the two.
        if (!current || current->IsNull())
            return current;
    }
    return current;
}

const Value* FieldGuess::FindAndLearn(const Value& data, const Path& path) const
{
    const Value* found = path.Find(data);
    const Record* record = data.IfRecord();
    // A negative `m_size` marks a path that does not have exactly one step. Its result may lie
    // deeper than the fields of `data`, where an offset from the first field would mean nothing.
    if (!found || m_size < 0 || !record || record->fields.empty())
        return found;
    const auto* fields = reinterpret_cast<const char*>(record->fields.data());
    const auto* value = reinterpret_cast<const char*>(found);
    const std::size_t bytes = record->fields.size() * sizeof(Field);
    if (value < fields || value >= fields + bytes)
        return found;
    // The value lies somewhere inside its field, so the division rounds down to the field's start:
    // within the third field it gives 2, and the offset becomes 2 * sizeof(Field).
    const auto offset = static_cast<std::size_t>(value - fields) / sizeof(Field) * sizeof(Field);
    const QString& name = reinterpret_cast<const Field*>(fields + offset)->name;
    // `FieldGuess::Find` compares just the name's length and address, so an address that another
    // name could take over later must not be remembered.
    if (offset <= std::numeric_limits<std::uint32_t>::max() && !name.data_ptr().isMutable()) {
        m_offset.store(static_cast<std::uint32_t>(offset), std::memory_order_relaxed);
        m_name.store(name.constData(), std::memory_order_relaxed);
    }
    return found;
}

const Value* Path::Find(const Value& data, QStringView text)
{
    // Needed because `ForEachStep` visits one empty step for an empty text, which would look for a
    // field named "".
    if (text.isEmpty())
        return &data;
    const Value* current = &data;
    ForEachStep(text, [&](QStringView name) {
        current = GetMember(
            *current, [name](const Record& record) { return GetField(record, name); },
            [name] { return TryParseWholeNumber(name); });
        return current && !current->IsNull();
    });
    return current;
}

} // namespace JsonLogic
