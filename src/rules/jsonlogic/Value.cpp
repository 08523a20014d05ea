#include "rules/jsonlogic/Value.h"

#include "rules/jsonlogic/EvaluationError.h"
#include "rules/jsonlogic/TextTable.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <functional>

using namespace Qt::StringLiterals;
using nlohmann::ordered_json;

namespace JsonLogic {
namespace {

int NestingOf(const Value& value)
{
    if (const List* list = value.IfList())
        return list->nesting;
    const Record* record = value.IfRecord();
    return record ? record->nesting : 0;
}

void CheckNesting(int nesting)
{
    if (nesting > MaxNesting)
        throw EvaluationError(u"The value is nested too deeply"_s);
}

template <class Range, class ToValue = std::identity>
int NestingAround(const Range& members, ToValue toValue = {})
{
    int deepest = 0;
    for (const auto& member : members)
        deepest = std::max(deepest, NestingOf(std::invoke(toValue, member)));
    CheckNesting(deepest + 1);
    return deepest + 1;
}

/// Where a list's items begin in its block: right after the list, at a multiple of the alignment of a value.
constexpr std::size_t ItemsOffset = (sizeof(List) + alignof(Value) - 1) / alignof(Value) * alignof(Value);
static_assert(alignof(List) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__ && ItemsOffset % alignof(List) == 0);

std::size_t BlockBytes(std::size_t count)
{
    return ItemsOffset + count * sizeof(Value);
}

Value MakeList(std::span<Value> items, bool heldInData, std::shared_ptr<const TextTable> texts = nullptr)
{
    ListBuilder list(items.size());
    for (Value& item : items)
        list.Add(std::move(item));
    return list.Finish(heldInData, std::move(texts));
}

Value Convert(const ordered_json& json, int nesting)
{
    if (json.is_boolean())
        return json.get<bool>();
    if (json.is_number())
        return json.get<double>();
    if (json.is_string())
        return QString::fromStdString(json.get_ref<const std::string&>());
    if (!json.is_structured())
        return {};

    CheckNesting(nesting);
    if (json.is_array()) {
        std::vector<Value> items;
        for (const ordered_json& item : json)
            items.push_back(Convert(item, nesting + 1));
        return Value::ArrayOf(std::move(items));
    }
    std::vector<Field> fields;
    for (const auto& [name, member] : json.items())
        fields.push_back({QString::fromStdString(name), Convert(member, nesting + 1)});
    return Value::RecordOf(std::move(fields));
}

} // namespace

List::~List()
{
    for (const Value& item : items)
        item.~Value();
}

ListBuilder::ListBuilder(std::size_t count)
    : m_block(::operator new(BlockBytes(count))),
      m_items(reinterpret_cast<Value*>(static_cast<char*>(m_block) + ItemsOffset)), m_size(count)
{
}

ListBuilder::~ListBuilder()
{
    if (!m_block)
        return;
    for (std::size_t index = 0; index < m_count; ++index)
        m_items[index].~Value();
    ::operator delete(m_block, BlockBytes(m_size));
}

Value ListBuilder::Finish(bool heldInData, std::shared_ptr<const TextTable> texts)
{
    Q_ASSERT(m_count == m_size);
    const std::span<const Value> items(m_items, m_count);
    const int nesting = NestingAround(items);
    const auto* list = new (m_block) List(items, std::move(texts), heldInData, nesting);
    m_block = nullptr;
    return Value(list);
}

void ListBuilder::Destroy(const List* list) noexcept
{
    const std::size_t count = list->items.size();
    list->~List();
    ::operator delete(const_cast<List*>(list), BlockBytes(count));
}

Value Value::ArrayOf(std::vector<Value> items)
{
    return MakeList(items, false);
}

Value Value::ArrayOfMoved(std::span<Value> items)
{
    return MakeList(items, false);
}

Value Value::ListOf(std::vector<Value> items)
{
    return MakeList(items, true);
}

Value Value::TextListOf(const QStringList& texts)
{
    return ListOf(std::vector<Value>(texts.begin(), texts.end()));
}

Value Value::IndexedArrayOf(std::vector<Value> items)
{
    std::shared_ptr<const TextTable> texts;
    if (!items.empty() && std::ranges::all_of(items, &Value::IfText)) {
        std::vector<const QString*> written;
        written.reserve(items.size());
        for (const Value& item : items)
            written.push_back(item.IfText());
        texts = std::make_shared<const TextTable>(written);
    }
    return MakeList(items, false, std::move(texts));
}

Value Value::RecordOf(std::vector<Field> fields)
{
    const int nesting = NestingAround(fields, &Field::value);
    return Value(std::make_shared<const Record>(Record{std::move(fields), nesting}));
}

Value Value::FromJson(const ordered_json& json)
{
    return Convert(json, 1);
}

ordered_json Value::ToJson() const
{
    switch (GetKind()) {
    case Kind::Null: break;
    case Kind::Boolean: return m_scalar.boolean;
    case Kind::Integer: return m_scalar.integer;
    case Kind::Float: return m_scalar.single.number;
    case Kind::Double: return m_scalar.number;
    case Kind::Text: return m_text.toStdString();
    case Kind::List: {
        ordered_json array = ordered_json::array();
        for (const Value& item : IfList()->items)
            array.push_back(item.ToJson());
        return array;
    }
    case Kind::Record: {
        ordered_json object = ordered_json::object();
        for (const Field& field : IfRecord()->fields)
            object[field.name.toStdString()] = field.value.ToJson();
        return object;
    }
    }
    return nullptr;
}

double Value::WidenAsWritten(float number) noexcept
{
    if (!std::isfinite(number))
        return number;
    std::array<char, 48> digits{};
    const auto written = std::to_chars(digits.data(), digits.data() + digits.size(), number);
    double widened = 0;
    std::from_chars(digits.data(), written.ptr, widened);
    return widened;
}

const char* Value::KindName() const
{
    static constexpr std::array Names{"null", "boolean", "integer", "float", "number", "text", "list", "record"};
    return Names.at(static_cast<std::size_t>(m_kind));
}

void Value::ReleaseShared() noexcept
{
    switch (m_kind) {
    case Kind::Text: m_text.~QString(); break;
    case Kind::List:
        if (m_list->owners.fetch_sub(1, std::memory_order_acq_rel) == 1)
            ListBuilder::Destroy(m_list);
        break;
    case Kind::Record: m_record.~shared_ptr(); break;
    default: break;
    }
    m_kind = Kind::Null;
}

const Value* Record::Find(QStringView name) const
{
    const auto found = std::ranges::find_if(fields, [name](const Field& field) { return field.name == name; });
    return found == fields.end() ? nullptr : &found->value;
}

} // namespace JsonLogic
