#pragma once

#include <string_view>
#include <tuple>

namespace Helvard::Json {

/// A key of a JSON object and the member of a record that holds its value.
template <typename Record, typename Value>
struct Field {
    std::string_view key;
    Value Record::*member;
};

template <typename Record, typename Value>
Field(std::string_view, Value Record::*) -> Field<Record, Value>;

} // namespace Helvard::Json

/// Declares, in the public part of a record, the fields that `Json::Read` and `Json::Write` map, in the order in which
/// they are written. Each key is the member's name:
///
///     struct Image {
///         QString url;
///         HELVARD_JSON_RECORD(Image, url)
///     };
///
/// A record with a key that cannot be a member's name writes the function out:
///
///     static constexpr auto JsonFields() { return std::tuple{Json::Field{"default", &Option::isDefault}}; }
///
/// A field is a `QString`, `bool`, number, enumeration (as its number), another record, or a `std::vector`, `QList`,
/// `std::optional` or `std::shared_ptr` of one of these.
///
/// The function is a template so that only the files that read or write the record pay for compiling the tuple.
#define HELVARD_JSON_RECORD(Record, ...)                                                                               \
    template <typename Self = Record>                                                                                  \
    static constexpr auto JsonFields()                                                                                 \
    {                                                                                                                  \
        return std::tuple{HELVARD_JSON_EXPAND(HELVARD_JSON_FIELDS(Self, __VA_ARGS__))};                                \
    }

// A macro cannot call itself, so each field defers the next one to a further scan. There are scans for 80 fields.
#define HELVARD_JSON_FIELDS(Record, name, ...)                                                                         \
    ::Helvard::Json::Field{#name, &Record::name} __VA_OPT__(, HELVARD_JSON_NEXT HELVARD_JSON_CALL(Record, __VA_ARGS__))
#define HELVARD_JSON_NEXT() HELVARD_JSON_FIELDS
#define HELVARD_JSON_CALL ()
#define HELVARD_JSON_EXPAND(...) HELVARD_JSON_X16(HELVARD_JSON_X16(HELVARD_JSON_X16(HELVARD_JSON_X16(__VA_ARGS__))))
#define HELVARD_JSON_X16(...) HELVARD_JSON_X4(HELVARD_JSON_X4(HELVARD_JSON_X4(HELVARD_JSON_X4(__VA_ARGS__))))
#define HELVARD_JSON_X4(...) HELVARD_JSON_X1(HELVARD_JSON_X1(HELVARD_JSON_X1(HELVARD_JSON_X1(__VA_ARGS__))))
#define HELVARD_JSON_X1(...) __VA_ARGS__
