/*
 * Makes the shared values out of items, fields and JSON, turns them back into JSON, and ends them
 * when their last owner goes. Lists are built through `ListBuilder`, which places the items in one
 * block behind the `List`; `Record::Make` lays out fields the same way. Both work out the nesting
 * from the depths their members already store, before the list or record itself is constructed, so
 * one that is too deep is never shared. Blocks of lists pass through the per-thread `ListBlocks`,
 * whose slow paths and ending are here, while records use the heap directly.
 */
#include "rules/jsonlogic/Value.h"

#include "rules/jsonlogic/EvaluationError.h"
#include "rules/jsonlogic/TextTable.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <unordered_map>

using namespace Qt::StringLiterals;
using nlohmann::ordered_json;

namespace JsonLogic {
namespace {

[[noreturn]] void ThrowNestedTooDeeply()
{
    throw EvaluationError(u"The value is nested too deeply"_s);
}

void CheckNesting(int nesting)
{
    // A depth of exactly `MaxNesting` still passes.
    if (nesting > MaxNesting)
        ThrowNestedTooDeeply();
}

// Reads only the depth stored in each member, so one pass is enough and nothing recurses. Members
// of depths 0, 2 and 1 give 3; an empty range, or one of plain values, gives 1.
template <class Range, class ToValue = std::identity>
int NestingAround(const Range& members, ToValue toValue = {})
{
    int deepest = 0;
    for (const auto& member : members)
        deepest = std::max(deepest, std::invoke(toValue, member).Nesting());
    CheckNesting(deepest + 1);
    return deepest + 1;
}

#if defined(__SANITIZE_ADDRESS__)
#define HELVARD_SANITIZED_HEAP
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define HELVARD_SANITIZED_HEAP
#endif
#endif

Value MakeList(std::span<Value> items, bool heldInData, std::shared_ptr<const TextTable> texts = nullptr)
{
    ListBuilder list(items.size());
    // Moving leaves the texts, lists and records of the caller's span null. Should `Finish` throw,
    // the builder's destructor ends the moved items and gives the block back.
    for (Value& item : items)
        list.Add(std::move(item));
    return list.Finish(heldInData, std::move(texts));
}

/// The name of a field of a record made from JSON, as a text over characters that are kept as long as the program runs,
/// as the program's own texts are. A field so named is found as a field named by the program is: by where its name's
/// characters lie, without reading them (see `Path`). The names kept are bounded; a name past that is an ordinary text,
/// which is found by its characters.
QString FieldName(const std::string& name)
{
    constexpr std::size_t MostNames = 4096;
    constexpr qsizetype MostCharacters = 64 * 1024;
    struct Kept {
        std::mutex mutex;
        std::unordered_map<std::string, QString> names;
        /// The characters of the names, never given back.
        std::deque<std::u16string> characters;
        qsizetype characterCount = 0;
    };
    // Never ended: records made from JSON may outlive the objects of the program.
    static Kept& kept = *new Kept;

    // Held from the search to the insertion, so that two threads cannot both keep the same name.
    const std::scoped_lock lock(kept.mutex);
    if (const auto found = kept.names.find(name); found != kept.names.end())
        return found->second;
    QString text = QString::fromStdString(name);
    // Only new names are bounded: one that is already kept was answered above, even when the table
    // is full.
    if (kept.names.size() >= MostNames || kept.characterCount + text.size() > MostCharacters)
        return text;
    // A deque never relocates its elements when it grows at the end, so the pointer taken below
    // stays valid even for a short string whose characters lie inside the string object.
    const std::u16string& characters = kept.characters.emplace_back(reinterpret_cast<const char16_t*>(text.utf16()),
                                                                    static_cast<std::size_t>(text.size()));
    kept.characterCount += text.size();
    QString stable = QString::fromRawData(reinterpret_cast<const QChar*>(characters.data()), text.size());
    kept.names.emplace(name, stable);
    return stable;
}

// `nesting` is the depth that this value has if it is an array or an object, counted from 1 at the
// root.
Value Convert(const ordered_json& json, int nesting)
{
    if (json.is_boolean())
        return json.get<bool>();
    // Integers become doubles too, so one beyond 2^53 may lose its last digits.
    if (json.is_number())
        return json.get<double>();
    if (json.is_string())
        return QString::fromStdString(json.get_ref<const std::string&>());
    if (!json.is_structured())
        return {};

    // Checked on the way down, which bounds the recursion itself; the check made while building a
    // list or record comes only after its members are converted.
    CheckNesting(nesting);
    if (json.is_array()) {
        std::vector<Value> items;
        for (const ordered_json& item : json)
            items.push_back(Convert(item, nesting + 1));
        return Value::ArrayOf(std::move(items));
    }
    std::vector<Field> fields;
    for (const auto& [name, member] : json.items())
        fields.push_back({FieldName(name), Convert(member, nesting + 1)});
    return Value::RecordOf(std::move(fields));
}

} // namespace

/// Ends this thread's blocks when the thread ends; a list ended after that goes to the heap.
struct ListBlocks::Owner {
    // `Ended` is kept apart from `Unmade` so that a list ended late in the thread's life does not
    // make the blocks a second time.
    enum class State : std::uint8_t { Unmade, Made, Ended };

    Owner() { s_blocks = new ListBlocks; }
    ~Owner()
    {
        for (std::size_t count = 0; count < Lengths; ++count) {
            for (std::uint8_t index = 0; index < s_blocks->m_counts[count]; ++index)
                ::operator delete(s_blocks->m_free[count][index]);
        }
        delete s_blocks;
        // With the pointer null, `Take` and `Give` fall through to the heap for the rest of the
        // thread.
        s_blocks = nullptr;
        s_state = State::Ended;
    }
    Q_DISABLE_COPY_MOVE(Owner)

    /// Makes this thread's blocks, unless they have ended already; answers whether they are there.
    static bool Make()
    {
#ifdef HELVARD_SANITIZED_HEAP
        return false;
#else
        if (s_state == State::Unmade) {
            s_state = State::Made;
            // Constructed when control first passes here on each thread, which also schedules its
            // destructor for the thread's end.
            thread_local const Owner owner;
        }
        return s_blocks != nullptr;
#endif
    }

    static thread_local inline State s_state = State::Unmade;
};

void* ListBlocks::TakeAnew(std::size_t count)
{
    // Also reached when the blocks exist but hold none of this length, or the list is too long to
    // be kept. `Take` is retried only just after the blocks were made, so the two cannot call each
    // other endlessly.
    if (!s_blocks && Owner::Make())
        return Take(count);
    return ::operator new(ListBuilder::BlockBytes(count));
}

void ListBlocks::GiveBack(void* block, std::size_t count) noexcept
{
    if (!s_blocks && Owner::Make()) {
        Give(block, count);
        return;
    }
    ::operator delete(block);
}

void ListBuilder::Abandon() noexcept
{
    // Only the items added so far exist, but the block was sized for all of them. With 2 of 5
    // added, two are ended and the block goes back as one of length 5.
    for (std::size_t index = 0; index < m_count; ++index)
        m_items[index].~Value();
    ListBlocks::Give(m_block, m_size);
}

void ListBuilder::ThrowTooDeep()
{
    ThrowNestedTooDeeply();
}

int ListBuilder::NestingOfItems() const
{
    // `Destroy` gives the block back under the number of items in the list, so that number must be
    // the one the block was taken for.
    Q_ASSERT(m_count == m_size);
    return NestingAround(std::span<const Value>(m_items, m_count));
}

Value ListBuilder::Finish(bool heldInData, std::shared_ptr<const TextTable> texts)
{
    const std::span<const Value> items(m_items, m_count);
    // May throw, and so comes while `m_block` is still set: the destructor then cleans up.
    const int nesting = NestingOfItems();
    const auto* list = new (m_block) List(items, std::move(texts), heldInData, nesting);
    // The list owns the block and its items from here on; left set, the destructor would end them
    // a second time.
    m_block = nullptr;
    return Value(list);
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
    // `all_of` is true of an empty range, hence the separate test. A single item that is not a
    // text leaves the array without a table.
    if (!items.empty() && std::ranges::all_of(items, &Value::IfText)) {
        std::vector<const QString*> written;
        written.reserve(items.size());
        for (const Value& item : items)
            written.push_back(item.IfText());
        // The pointers lead into `items`, so the table is built before `MakeList` moves the texts
        // away.
        texts = std::make_shared<const TextTable>(written);
    }
    return MakeList(items, false, std::move(texts));
}

Value Value::RecordOf(std::vector<Field> fields)
{
    return Value(Record::Make(std::move(fields)));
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
    // The float's binary value, not its written form: 0.1f goes out as about 0.10000000149.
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

// `to_chars` gives the shortest digits that read back as the same float, and `from_chars` takes
// the double nearest to them. So 0.1f becomes "0.1" and then the double 0.1, where a plain cast
// would give about 0.10000000149.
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
    // The names stand in the order of `Kind`, so a change to either must be made in both.
    return Names.at(static_cast<std::size_t>(m_kind));
}

void Value::ReleaseShared() noexcept
{
    switch (m_kind) {
    case Kind::Text: m_text.~QString(); break;
    case Kind::List:
        // The one owner left is this value, which no other thread can copy from meanwhile: it ends the list without
        // the costlier step of counting down.
        if (m_list->owners.load(std::memory_order_acquire) == 1 ||
            m_list->owners.fetch_sub(1, std::memory_order_acq_rel) == 1)
            ListBuilder::Destroy(m_list);
        break;
    case Kind::Record:
        // `fetch_sub` answers the count before the step, so 1 means this was the last owner.
        // Acquiring makes what other threads did before letting go visible before the record is
        // ended.
        if (m_record->owners.load(std::memory_order_acquire) == 1 ||
            m_record->owners.fetch_sub(1, std::memory_order_acq_rel) == 1)
            Record::Destroy(m_record);
        break;
    default: break;
    }
    // Makes a further release, such as the destructor's, do nothing.
    m_kind = Kind::Null;
}

const Record* Record::Make(std::vector<Field> fields)
{
    static_assert(alignof(Record) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__ && alignof(Field) <= alignof(Record));
    // Throws before the block is allocated, so there is nothing to free.
    const int nesting = NestingAround(fields, &Field::value);
    std::uint64_t nameLengths = 0;
    // Names of 3 and of 67 characters both set bit 3, so a set bit means only that a name may be
    // there.
    for (const Field& field : fields)
        nameLengths |= std::uint64_t{1} << (static_cast<std::size_t>(field.name.size()) % 64);
    void* block = ::operator new(FieldsOffset + fields.size() * sizeof(Field));
    auto* placed = reinterpret_cast<Field*>(static_cast<char*>(block) + FieldsOffset);
    // Moving a field cannot throw, so every field is placed once the first is.
    for (std::size_t index = 0; index < fields.size(); ++index)
        new (placed + index) Field(std::move(fields[index]));
    return new (block) Record({placed, fields.size()}, nameLengths, nesting);
}

Record::~Record()
{
    // The fields were placed by hand in the record's block, so they are ended by hand; `Destroy`
    // frees the memory afterwards.
    for (const Field& field : fields)
        field.~Field();
}

void Record::Destroy(const Record* record) noexcept
{
    record->~Record();
    ::operator delete(const_cast<Record*>(record));
}

const Value* Record::Find(QStringView name) const
{
    // Most useful for absent names; a length that shares its bit with a field's still goes through
    // the comparison below.
    if (!MayName(name))
        return nullptr;
    const auto found = std::ranges::find_if(fields, [name](const Field& field) { return field.name == name; });
    return found == fields.end() ? nullptr : &found->value;
}

} // namespace JsonLogic
