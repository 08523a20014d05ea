#include "rules/jsonlogic/Path.h"

#include "rules/jsonlogic/Conversions.h"

#include <algorithm>

namespace JsonLogic {
namespace {

const Value* GetItem(const List& list, std::optional<std::int32_t> written)
{
    if (!written)
        return nullptr;
    const std::int32_t index = list.heldInData ? std::max(*written, 0) : *written;
    return index >= 0 && index < std::ssize(list.items) ? &list.items[static_cast<std::size_t>(index)] : nullptr;
}

const Value* GetField(const Record& record, QStringView name, std::atomic<std::uint32_t>* lastField)
{
    const std::vector<Field>& fields = record.fields;
    if (lastField) {
        const std::uint32_t guess = lastField->load(std::memory_order_relaxed);
        if (guess < fields.size() && SameText(fields[guess].name, name))
            return &fields[guess].value;
    }
    for (std::size_t index = 0; index < fields.size(); ++index) {
        if (SameText(fields[index].name, name)) {
            if (lastField)
                lastField->store(static_cast<std::uint32_t>(index), std::memory_order_relaxed);
            return &fields[index].value;
        }
    }
    return nullptr;
}

/// A step of a record, or of a list. `index` is the step read as a whole number, which only a list needs.
template <class Index>
const Value* GetMember(const Value& owner, QStringView name, Index index, std::atomic<std::uint32_t>* lastField)
{
    if (const Record* record = owner.IfRecord())
        return GetField(*record, name, lastField);
    const List* list = owner.IfList();
    return list ? GetItem(*list, index()) : nullptr;
}

/// Calls `visit` with each step of the text while it answers true.
template <class Visit>
void ForEachStep(QStringView text, Visit visit)
{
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
    if (text.isEmpty())
        return;
    m_count = static_cast<std::size_t>(text.count(u'.')) + 1;
    m_steps = std::make_unique<Step[]>(m_count);
    std::size_t index = 0;
    ForEachStep(text, [&](QStringView name) {
        m_steps[index].name = name.toString();
        m_steps[index].index = TryParseWholeNumber(name);
        ++index;
        return true;
    });
}

const Value* Path::FindStepByStep(const Value& data) const
{
    const Value* current = &data;
    for (std::size_t index = 0; index < m_count; ++index) {
        const Step& step = m_steps[index];
        current = GetMember(
            *current, step.name, [&] { return step.index; }, &step.lastField);
        if (!current || current->IsNull())
            return current;
    }
    return current;
}

const Value* Path::Find(const Value& data, QStringView text)
{
    if (text.isEmpty())
        return &data;
    const Value* current = &data;
    ForEachStep(text, [&](QStringView name) {
        current = GetMember(
            *current, name, [name] { return TryParseWholeNumber(name); }, nullptr);
        return current && !current->IsNull();
    });
    return current;
}

} // namespace JsonLogic
