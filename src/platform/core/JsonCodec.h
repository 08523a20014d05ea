#pragma once

// How each kind of field is read and written. Use it through Json.h.

#include "platform/core/JsonRecord.h"

#include <QList>
#include <QScopedValueRollback>
#include <QString>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace Helvard::Json {

/// What is written for a null text, an empty optional or a null pointer.
enum class Absent {
    /// The empty text, or the record with every field empty.
    WriteEmpty,
    /// Nothing: the key is left out.
    Omit,
};

using Scalar = std::variant<bool, std::int64_t, double, std::string_view>;

/// A scalar as another kind. A field keeps its value when there is no sensible conversion.
QString ToText(const Scalar& scalar);
std::optional<double> ToNumber(const Scalar& scalar);

/// Appends compact JSON to a buffer.
class Writer {
public:
    explicit Writer(Absent absent) : m_absent(absent) {}

    bool OmitsAbsent() const { return m_absent == Absent::Omit; }
    const QByteArray& Result() const { return m_json; }

    void Open(char bracket);
    void Close(char bracket) { m_json += bracket; }
    void Key(std::string_view key);
    void Value(const QString& text);
    void Value(bool flag);
    void Value(std::int64_t number);
    void Value(float number);
    void Value(double number);

private:
    void Separate();

    Absent m_absent;
    QByteArray m_json;
};

struct Reader;

/// A place for the parser to put a value. Without a reader the value is skipped.
struct Slot {
    void* object = nullptr;
    const Reader* reader = nullptr;
};

/// How one type takes values from the parser. What it cannot take is null.
struct Reader {
    void (*scalar)(void* object, const Scalar& value) = nullptr;
    Slot (*member)(void* object, std::string_view key) = nullptr;
    void (*clear)(void* object) = nullptr;
    Slot (*append)(void* object) = nullptr;
    void (*dropLast)(void* object) = nullptr;
    /// For an optional or a pointer: makes the value, which `held` reads.
    void* (*engage)(void* object) = nullptr;
    const Reader* held = nullptr;
};

template <typename T>
concept Record = requires
{
    T::JsonFields();
};
template <typename T>
concept Number = std::is_arithmetic_v<T> || std::is_enum_v<T>;

template <typename T>
struct Codec;

template <typename T>
Slot SlotOf(T& value)
{
    return {&value, &Codec<T>::Reading};
}

template <typename T>
bool IsAbsent(const T& value)
{
    if constexpr (std::is_same_v<T, QString>)
        return value.isNull();
    else if constexpr (requires { Codec<T>::Make; })
        return !value;
    else
        return false;
}

template <>
struct Codec<QString> {
    static void Take(void* object, const Scalar& value) { *static_cast<QString*>(object) = ToText(value); }
    static void Write(Writer& writer, const QString& text) { writer.Value(text); }
    static constexpr Reader Reading{.scalar = Take};
};

template <Number T>
struct Codec<T> {
    using Stored = typename std::conditional_t<std::is_enum_v<T>, std::underlying_type<T>, std::type_identity<T>>::type;

    static void Take(void* object, const Scalar& value)
    {
        using Limits = std::numeric_limits<Stored>;
        const auto* whole = std::get_if<std::int64_t>(&value);
        const std::optional<double> number = ToNumber(value);
        if (std::is_same_v<Stored, std::int64_t> && whole)
            *static_cast<T*>(object) = static_cast<T>(*whole);
        else if (number && *number >= double(Limits::lowest()) && *number < double(Limits::max()) + 1)
            *static_cast<T*>(object) = static_cast<T>(static_cast<Stored>(*number));
    }

    static void Write(Writer& writer, T value)
    {
        if constexpr (std::is_floating_point_v<T> || std::is_same_v<T, bool>)
            writer.Value(value);
        else
            writer.Value(static_cast<std::int64_t>(value));
    }

    static constexpr Reader Reading{.scalar = Take};
};

template <Record T>
struct Codec<T> {
    static Slot Member(void* object, std::string_view key)
    {
        static constexpr auto Fields = T::JsonFields();
        Slot slot;
        const auto take = [&](const auto& field) {
            if (field.key == key)
                slot = SlotOf(static_cast<T*>(object)->*field.member);
            return slot.object != nullptr;
        };
        std::apply([&](const auto&... field) { (take(field) || ...); }, Fields);
        return slot;
    }

    static void Write(Writer& writer, const T& record)
    {
        const auto write = [&]<typename Value>(std::string_view key, const Value& value) {
            if (writer.OmitsAbsent() && IsAbsent(value))
                return;
            writer.Key(key);
            Codec<Value>::Write(writer, value);
        };
        writer.Open('{');
        std::apply([&](const auto&... field) { (write(field.key, record.*field.member), ...); }, T::JsonFields());
        writer.Close('}');
    }

    static constexpr Reader Reading{.member = Member};
};

template <typename List>
struct ListCodec {
    static void Clear(void* object) { static_cast<List*>(object)->clear(); }
    static Slot Append(void* object) { return SlotOf(static_cast<List*>(object)->emplace_back()); }
    static void DropLast(void* object) { static_cast<List*>(object)->pop_back(); }

    static void Write(Writer& writer, const List& list)
    {
        writer.Open('[');
        for (const auto& element : list)
            Codec<typename List::value_type>::Write(writer, element);
        writer.Close(']');
    }

    static constexpr Reader Reading{.clear = Clear, .append = Append, .dropLast = DropLast};
};

template <typename T>
struct Codec<std::vector<T>> : ListCodec<std::vector<T>> {
};
template <typename T>
struct Codec<QList<T>> : ListCodec<QList<T>> {
};

template <typename Holder, typename T>
struct HolderCodec {
    static void* Make(void* object)
    {
        Holder& holder = *static_cast<Holder*>(object);
        if constexpr (std::is_same_v<Holder, std::optional<T>>) {
            return &holder.emplace();
        } else {
            const auto value = std::make_shared<T>();
            holder = value;
            return value.get();
        }
    }

    static void Write(Writer& writer, const Holder& holder)
    {
        if (holder)
            return Codec<T>::Write(writer, *holder);

        // The empty form of a record that points to its own kind would never end.
        thread_local bool writingEmpty = false;
        if (writingEmpty) {
            writer.Open('{');
            return writer.Close('}');
        }
        const QScopedValueRollback writing(writingEmpty, true);
        Codec<T>::Write(writer, T{});
    }

    static constexpr Reader Reading{.engage = Make, .held = &Codec<T>::Reading};
};

template <typename T>
struct Codec<std::optional<T>> : HolderCodec<std::optional<T>, T> {
};
template <typename T>
struct Codec<std::shared_ptr<T>> : HolderCodec<std::shared_ptr<T>, std::remove_const_t<T>> {
};

/// Parses `json` into the slot. Throws `ParseError`, also when the slot cannot take the outermost value.
void Parse(QByteArrayView json, Slot slot);

} // namespace Helvard::Json
