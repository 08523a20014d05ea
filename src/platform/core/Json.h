#pragma once

#include "platform/core/Failure.h"
#include "platform/core/JsonCodec.h"

#include <nlohmann/json_fwd.hpp>

namespace Helvard::Json {

/// Text that is not well-formed UTF-8 JSON, is nested deeper than `MaximumDepth`, or is of another kind than asked for.
class ParseError : public Failure {
public:
    using Failure::Failure;
};

constexpr std::size_t MaximumDepth = 512;

/// Reads UTF-8 JSON over `value`, a record or any type that a record's field may have. Throws `ParseError`.
///
/// Inside the outermost value it reads as far as it can: a field keeps what it had when its key is missing, or its
/// value is null or of the wrong kind; such a list element is left out; unknown keys are ignored; texts and numbers
/// convert.
template <typename T>
void ReadInto(QByteArrayView json, T& value)
{
    Parse(json, SlotOf(value));
}

/// `ReadInto` a new `T`.
template <typename T>
T Read(QByteArrayView json)
{
    T value{};
    ReadInto(json, value);
    return value;
}

/// `Read`, with nothing in place of a `ParseError`.
template <typename T>
std::optional<T> TryRead(QByteArrayView json)
{
    try {
        return Read<T>(json);
    } catch (const ParseError&) {
        return std::nullopt;
    }
}

/// Compact UTF-8 JSON, keys in declaration order.
template <typename T>
QByteArray Write(const T& value, Absent absent = Absent::WriteEmpty)
{
    Writer writer(absent);
    Codec<T>::Write(writer, value);
    return writer.Result();
}

/// Any JSON value, with the keys of its objects in file order. Include <nlohmann/json.hpp> to work with one.
using Document = nlohmann::ordered_json;

/// Throws `ParseError`.
Document ParseDocument(QByteArrayView json);

/// The same JSON, one member a line and indented by two blanks. Throws `ParseError`.
QByteArray Indent(QByteArrayView json);

} // namespace Helvard::Json
