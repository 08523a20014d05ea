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

/// Allocates the block of a list with room for its items after it, and says where that room begins.
template <class Type>
struct ListAllocator {
    using value_type = Type;

    std::size_t itemCount;
    Value** room;

    ListAllocator(std::size_t itemCount, Value** room) : itemCount(itemCount), room(room) {}
    template <class Other>
    ListAllocator(const ListAllocator<Other>& other) : itemCount(other.itemCount), room(other.room)
    {
    }

    static_assert(alignof(Value) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__);

    std::size_t Bytes(std::size_t count) const
    {
        // The room begins at a multiple of the alignment of a value.
        const std::size_t head = (sizeof(Type) * count + alignof(Value) - 1) / alignof(Value) * alignof(Value);
        return head + itemCount * sizeof(Value);
    }

    Type* allocate(std::size_t count)
    {
        static_assert(alignof(Type) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__);
        char* block = static_cast<char*>(::operator new(Bytes(count)));
        *room = reinterpret_cast<Value*>(block + Bytes(count) - itemCount * sizeof(Value));
        return reinterpret_cast<Type*>(block);
    }

    void deallocate(Type* block, std::size_t count) noexcept { ::operator delete(block, Bytes(count)); }

    template <class Other>
    bool operator==(const ListAllocator<Other>& other) const
    {
        return itemCount == other.itemCount;
    }
};

std::shared_ptr<const List> MakeList(std::span<Value> items, bool heldInData,
                                     std::shared_ptr<const TextTable> texts = nullptr)
{
    const int nesting = NestingAround(items);
    Value* room = nullptr;
    // The allocator says where the room is before the list is made in the block, so the list reads it when it is made.
    return std::allocate_shared<const List>(ListAllocator<List>(items.size(), &room), items, std::ref(room),
                                            std::move(texts), heldInData, nesting);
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

List::List(std::span<Value> from, Value* storage, std::shared_ptr<const TextTable> texts, bool heldInData, int nesting)
    : texts(std::move(texts)), heldInData(heldInData), nesting(nesting)
{
    for (std::size_t index = 0; index < from.size(); ++index)
        new (storage + index) Value(std::move(from[index]));
    items = {storage, from.size()};
}

List::~List()
{
    for (const Value& item : items)
        item.~Value();
}

Value Value::ArrayOf(std::vector<Value> items)
{
    return Value(MakeList(items, false));
}

Value Value::ArrayOfMoved(std::span<Value> items)
{
    return Value(MakeList(items, false));
}

Value Value::ListOf(std::vector<Value> items)
{
    return Value(MakeList(items, true));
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
    return Value(MakeList(items, false, std::move(texts)));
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
    case Kind::List: m_list.~shared_ptr(); break;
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
