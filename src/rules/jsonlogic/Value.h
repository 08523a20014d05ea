#pragma once

#include "rules/jsonlogic/EvaluationError.h"

#include <QSet>
#include <QString>
#include <QStringList>
#include <nlohmann/json_fwd.hpp>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <new>
#include <span>
#include <vector>

namespace JsonLogic {

class ListBuilder;
class TextTable;
struct List;
struct Field;
struct Record;

/// What a rule takes as data and yields. Immutable, and cheap to copy: copies share their texts, lists and records.
/// Numbers keep their kind, because strict equality tells an integer of the data from a number of the rule.
///
/// The kinds are held in a union of their own rather than a variant, so that a value without a text, a list or a
/// record is made, copied and ended in a few instructions, which the evaluator does for every step of a rule.
class Value {
public:
    enum class Kind : std::uint8_t { Null, Boolean, Integer, Float, Double, Text, List, Record };

    Value() noexcept {}
    Value(bool boolean) noexcept : m_kind(Kind::Boolean) { m_scalar.boolean = boolean; }
    Value(std::int32_t integer) noexcept : m_kind(Kind::Integer) { m_scalar.integer = integer; }
    Value(float number) noexcept : m_kind(Kind::Float)
    {
        m_scalar.single.number = number;
        m_scalar.single.asWritten = WidenAsWritten(number);
    }
    Value(double number) noexcept : m_kind(Kind::Double) { m_scalar.number = number; }
    Value(QString text) noexcept : m_kind(Kind::Text) { new (&m_text) QString(std::move(text)); }
    /// Without this a string literal would become a boolean.
    Value(const void*) = delete;

    Value(const Value& other) { CopyFrom(other); }
    Value(Value&& other) noexcept { MoveFrom(other); }
    Value& operator=(const Value& other)
    {
        if (this != &other) {
            Value copy(other); // `other` may live within this value.
            Release();
            MoveFrom(copy);
        }
        return *this;
    }
    Value& operator=(Value&& other) noexcept
    {
        if (this != &other) {
            Value moved(std::move(other)); // `other` may live within this value.
            Release();
            MoveFrom(moved);
        }
        return *this;
    }
    ~Value() { Release(); }

    /// Makes the value a copy of `other`: at once when it is null, as a slot is that its operator left alone.
    void CopyOver(const Value& other)
    {
        if (IsNull()) [[likely]]
            CopyFrom(other);
        else
            *this = other;
    }

    /// Makes the value a number in place, as an operator does with the slot that it answers in.
    void SetNumber(double number) noexcept
    {
        Release();
        m_kind = Kind::Double;
        m_scalar.number = number;
    }

    /// A list made by a rule. Like the two below, it throws when the result would nest deeper than `MaxNesting`.
    static Value ArrayOf(std::vector<Value> items);
    /// The same, with the items moved out of where they are.
    static Value ArrayOfMoved(std::span<Value> items);
    /// A list held in the data. It differs from an array only in that a negative index reads its first item.
    static Value ListOf(std::vector<Value> items);
    static Value RecordOf(std::vector<Field> fields);
    static Value TextListOf(const QStringList& texts);
    /// An array that will be searched often: when it holds many texts and nothing else, they are indexed.
    static Value IndexedArrayOf(std::vector<Value> items);

    /// Every JSON number becomes a `Double`, every object a record.
    static Value FromJson(const nlohmann::ordered_json& json);
    nlohmann::ordered_json ToJson() const;

    Kind GetKind() const { return m_kind; }
    const char* KindName() const;
    bool IsNull() const { return m_kind == Kind::Null; }

    /// Each is null when the value is of another kind.
    const bool* IfBoolean() const { return m_kind == Kind::Boolean ? &m_scalar.boolean : nullptr; }
    const std::int32_t* IfInteger() const { return m_kind == Kind::Integer ? &m_scalar.integer : nullptr; }
    const float* IfFloat() const { return m_kind == Kind::Float ? &m_scalar.single.number : nullptr; }
    /// A float as the double nearest to its shortest decimal text, rather than to its binary value, so that the float
    /// 110.062 is the 110.062 of a rule. Made once, with the value.
    const double* IfFloatAsWritten() const { return m_kind == Kind::Float ? &m_scalar.single.asWritten : nullptr; }
    const double* IfDouble() const { return m_kind == Kind::Double ? &m_scalar.number : nullptr; }
    const QString* IfText() const { return m_kind == Kind::Text ? &m_text : nullptr; }
    const List* IfList() const { return m_kind == Kind::List ? m_list : nullptr; }
    const Record* IfRecord() const { return m_kind == Kind::Record ? m_record : nullptr; }

    /// How deep a list or a record nests, counting itself; 0 for a value of another kind.
    int Nesting() const;

private:
    friend ListBuilder;

    /// Takes over the one owner that a new list counts.
    explicit Value(const List* list) noexcept : m_kind(Kind::List) { m_list = list; }
    /// Takes over the one owner that a new record counts.
    explicit Value(const Record* record) noexcept : m_kind(Kind::Record) { m_record = record; }

    bool HoldsShared() const { return m_kind >= Kind::Text; }

    void CopyFrom(const Value& other)
    {
        m_kind = other.m_kind;
        if (other.HoldsShared())
            CopySharedFrom(other);
        else
            m_scalar = other.m_scalar;
    }

    void MoveFrom(Value& other) noexcept
    {
        m_kind = other.m_kind;
        if (other.HoldsShared())
            MoveSharedFrom(other);
        else
            m_scalar = other.m_scalar;
    }

    void Release() noexcept
    {
        if (HoldsShared())
            ReleaseShared();
    }

    void CopySharedFrom(const Value& other)
    {
        switch (other.m_kind) {
        case Kind::Text: new (&m_text) QString(other.m_text); break;
        case Kind::List: m_list = other.m_list, AddOwner(*m_list); break;
        case Kind::Record: m_record = other.m_record, AddOwner(*m_record); break;
        default: break;
        }
    }

    void MoveSharedFrom(Value& other) noexcept
    {
        switch (other.m_kind) {
        case Kind::Text: new (&m_text) QString(std::move(other.m_text)); break;
        case Kind::List: m_list = other.m_list; break;
        case Kind::Record: m_record = other.m_record; break;
        default: break;
        }
        // What a text or a pointer leaves behind when it is moved holds nothing, and ending it would do nothing: it is
        // left as it is, and the value is null from now on.
        other.m_kind = Kind::Null;
    }
    void ReleaseShared() noexcept;

    static void AddOwner(const List& list) noexcept;
    static void AddOwner(const Record& record) noexcept;

    static double WidenAsWritten(float number) noexcept;

    struct Single {
        float number;
        double asWritten;
    };
    union Scalar {
        bool boolean;
        std::int32_t integer;
        Single single;
        double number;
    };
    union {
        Scalar m_scalar{};
        QString m_text;
        const List* m_list;
        const Record* m_record;
    };
    Kind m_kind = Kind::Null;
};

/// A list's items live in the same block of memory as the list and its count of owners, so that making a list takes
/// one allocation. The count is the list's own, which makes copying and ending a list one step each.
struct List {
    List(std::span<const Value> items, std::shared_ptr<const TextTable> texts, bool heldInData, int nesting) noexcept
        : items(items), texts(std::move(texts)), heldInData(heldInData), nesting(nesting)
    {
    }
    ~List();
    Q_DISABLE_COPY_MOVE(List)

    std::span<const Value> items;
    /// For an array that will be searched often and holds texts only, its texts by hash; else null.
    std::shared_ptr<const TextTable> texts;
    bool heldInData = false;
    int nesting = 1;
    /// Rules may be asked from more than one thread at once, and the lists of a rule's constants are shared by all
    /// of its evaluations.
    mutable std::atomic<std::int32_t> owners{1};
};

/// The blocks of short lists, which rules make and end in great numbers, kept for the next list of their length on the
/// same thread rather than given back to the heap each time. A block may be given on another thread than the one that
/// took it.
class ListBlocks {
public:
    static void* Take(std::size_t count)
    {
        if (ListBlocks* blocks = s_blocks; blocks && count < Lengths && blocks->m_counts[count] > 0) [[likely]]
            return blocks->m_free[count][--blocks->m_counts[count]];
        return TakeAnew(count);
    }

    static void Give(void* block, std::size_t count) noexcept
    {
        if (ListBlocks* blocks = s_blocks; blocks && count < Lengths && blocks->m_counts[count] < Kept) [[likely]] {
            blocks->m_free[count][blocks->m_counts[count]++] = block;
            return;
        }
        GiveBack(block, count);
    }

private:
    /// Lists of fewer items are kept, at most `Kept` of each length.
    static constexpr std::size_t Lengths = 16;
    static constexpr std::uint8_t Kept = 64;

    struct Owner;

    /// The same, once this thread's blocks are made or when they cannot be.
    static void* TakeAnew(std::size_t count);
    static void GiveBack(void* block, std::size_t count) noexcept;

    /// This thread's blocks once they are made: null before, after the thread's objects have ended, and under a
    /// sanitizer, which is to see each block's use on the heap. A plain value, which stays readable meanwhile.
    static thread_local inline ListBlocks* s_blocks = nullptr;

    std::array<std::array<void*, Kept>, Lengths> m_free{};
    std::array<std::uint8_t, Lengths> m_counts{};
};

/// Makes a list of `count` items, each made right where the list holds it, so that an item that an operator works
/// out is not moved again. A list that is not finished is given back whole.
class ListBuilder {
public:
    explicit ListBuilder(std::size_t count)
        : m_block(ListBlocks::Take(count)),
          m_items(reinterpret_cast<Value*>(static_cast<char*>(m_block) + ItemsOffset)), m_size(count)
    {
    }
    ~ListBuilder()
    {
        if (m_block)
            Abandon();
    }
    Q_DISABLE_COPY_MOVE(ListBuilder)

    void Add(const Value& item) { new (m_items + m_count++) Value(item); }
    void Add(Value&& item) { new (m_items + m_count++) Value(std::move(item)); }
    /// A null item, for the caller to write where the list holds it.
    Value& AddNull() { return *new (m_items + m_count++) Value(); }

    /// The list, once all its items are added. Throws when it would nest deeper than `MaxNesting`.
    Value Finish(bool heldInData = false, std::shared_ptr<const TextTable> texts = nullptr);
    /// The list as an array of a rule, put in `slot` in place of what it held.
    void FinishIn(Value& slot) { FinishArrayIn(slot, NestingOfItems()); }
    /// The same for an array whose nesting the caller worked out as it added the items.
    void FinishArrayIn(Value& slot, int nesting)
    {
        if (nesting > MaxNesting) [[unlikely]]
            ThrowTooDeep();
        const auto* list = new (m_block) List({m_items, m_count}, nullptr, false, nesting);
        m_block = nullptr;
        slot.Release();
        slot.m_kind = Value::Kind::List;
        slot.m_list = list;
    }

    /// Ends a list whose last owner has gone.
    static void Destroy(const List* list) noexcept
    {
        const std::size_t count = list->items.size();
        list->~List();
        ListBlocks::Give(const_cast<List*>(list), count);
    }

    /// The bytes of the block of a list of `count` items.
    static std::size_t BlockBytes(std::size_t count) { return ItemsOffset + count * sizeof(Value); }

private:
    /// Where a list's items begin in its block: right after the list, at a multiple of the alignment of a value.
    static constexpr std::size_t ItemsOffset = (sizeof(List) + alignof(Value) - 1) / alignof(Value) * alignof(Value);
    static_assert(alignof(List) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__ && ItemsOffset % alignof(List) == 0);

    /// The nesting of a list of the items added. Throws when it would nest deeper than `MaxNesting`.
    int NestingOfItems() const;

    /// Ends the items added so far, and gives the block back.
    void Abandon() noexcept;
    [[noreturn]] static void ThrowTooDeep();

    void* m_block = nullptr;
    Value* m_items = nullptr;
    std::size_t m_size = 0;
    std::size_t m_count = 0;
};

inline List::~List()
{
    for (const Value& item : items)
        item.~Value();
}

inline void Value::AddOwner(const List& list) noexcept
{
    list.owners.fetch_add(1, std::memory_order_relaxed);
}

struct Field {
    QString name;
    Value value;
};

/// Values by exact, case-sensitive name. No two fields have the same name, as no two fields of a type do.
///
/// Like a list's items, a record's fields live in the same block of memory as the record and its count of owners, right
/// after it, so that a field is found at a known place from the record, without first reading where its fields are.
struct Record {
    Record(std::span<const Field> fields, std::uint64_t nameLengths, int nesting) noexcept
        : fields(fields), nameLengths(nameLengths), nesting(nesting)
    {
    }
    ~Record();
    Q_DISABLE_COPY_MOVE(Record)

    /// Makes a record of the fields, which it takes over. Throws when it would nest deeper than `MaxNesting`.
    static const Record* Make(std::vector<Field> fields);
    /// Ends a record whose last owner has gone.
    static void Destroy(const Record* record) noexcept;

    /// Null when there is no such field.
    const Value* Find(QStringView name) const;

    /// Whether a field may have a name of this length.
    bool MayName(QStringView name) const { return nameLengths >> (static_cast<std::size_t>(name.size()) % 64) & 1U; }

    /// The field that begins `offset` bytes after the first, found from the record itself; null past the last field.
    /// The offset is one that a field was found at.
    const Field* FieldAt(std::size_t offset) const
    {
        return offset < fields.size() * sizeof(Field)
                   ? reinterpret_cast<const Field*>(reinterpret_cast<const char*>(this) + FieldsOffset + offset)
                   : nullptr;
    }

    std::span<const Field> fields;
    /// A bit for the length of each field name, counted round 64, so that a name of a length that no field has is told
    /// missing without going through the fields, as the variables of a question that its data leaves out are.
    std::uint64_t nameLengths = 0;
    int nesting = 1;
    /// Records are shared by threads as lists are.
    mutable std::atomic<std::int32_t> owners{1};

    /// Where a record's fields begin in its block.
    static const std::size_t FieldsOffset;
};

inline const std::size_t Record::FieldsOffset = (sizeof(Record) + alignof(Field) - 1) / alignof(Field) * alignof(Field);

inline void Value::AddOwner(const Record& record) noexcept
{
    record.owners.fetch_add(1, std::memory_order_relaxed);
}

inline int Value::Nesting() const
{
    if (m_kind == Kind::List)
        return m_list->nesting;
    return m_kind == Kind::Record ? m_record->nesting : 0;
}

} // namespace JsonLogic
