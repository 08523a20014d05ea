#pragma once

#include <QSet>
#include <QString>
#include <QStringList>
#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <memory>
#include <variant>
#include <vector>

namespace JsonLogic {

struct List;
struct Field;
struct Record;

/// What a rule takes as data and yields. Immutable, and cheap to copy: copies share their lists and records.
/// Numbers keep their kind, because strict equality tells an integer of the data from a number of the rule.
class Value {
public:
    enum class Kind { Null, Boolean, Integer, Float, Double, Text, List, Record };

    Value() = default;
    Value(bool boolean) : m_held(boolean) {}
    Value(std::int32_t integer) : m_held(integer) {}
    Value(float number) : m_held(number) {}
    Value(double number) : m_held(number) {}
    Value(QString text) : m_held(std::move(text)) {}
    /// Without this a string literal would become a boolean.
    Value(const void*) = delete;

    /// A list made by a rule. Like the two below, it throws when the result would nest deeper than `MaxNesting`.
    static Value ArrayOf(std::vector<Value> items);
    /// A list held in the data. It differs from an array only in that a negative index reads its first item.
    static Value ListOf(std::vector<Value> items);
    static Value RecordOf(std::vector<Field> fields);
    static Value TextListOf(const QStringList& texts);
    /// An array that will be searched often: when it holds many texts and nothing else, they are indexed.
    static Value IndexedArrayOf(std::vector<Value> items);

    /// Every JSON number becomes a `Double`, every object a record.
    static Value FromJson(const nlohmann::ordered_json& json);
    nlohmann::ordered_json ToJson() const;

    Kind GetKind() const { return static_cast<Kind>(m_held.index()); }
    const char* KindName() const;
    bool IsNull() const { return GetKind() == Kind::Null; }

    /// Each is null when the value is of another kind.
    const bool* IfBoolean() const { return std::get_if<bool>(&m_held); }
    const std::int32_t* IfInteger() const { return std::get_if<std::int32_t>(&m_held); }
    const float* IfFloat() const { return std::get_if<float>(&m_held); }
    const double* IfDouble() const { return std::get_if<double>(&m_held); }
    const QString* IfText() const { return std::get_if<QString>(&m_held); }
    const List* IfList() const { return IfShared<List>(); }
    const Record* IfRecord() const { return IfShared<Record>(); }

private:
    template <class T>
    explicit Value(std::shared_ptr<const T> shared) : m_held(std::move(shared))
    {
    }

    template <class T>
    const T* IfShared() const
    {
        const auto* shared = std::get_if<std::shared_ptr<const T>>(&m_held);
        return shared ? shared->get() : nullptr;
    }

    std::variant<std::monostate, bool, std::int32_t, float, double, QString, std::shared_ptr<const List>,
                 std::shared_ptr<const Record>>
        m_held;
};

struct List {
    std::vector<Value> items;
    /// All the items, when the list is indexed; else empty.
    QSet<QString> textIndex;
    bool heldInData = false;
    int nesting = 1;
};

struct Field {
    QString name;
    Value value;
};

/// Values by exact, case-sensitive name. No two fields have the same name, as no two fields of a type do.
struct Record {
    std::vector<Field> fields;
    int nesting = 1;

    /// Null when there is no such field.
    const Value* Find(QStringView name) const;
};

} // namespace JsonLogic
