/*
 * Reads JSON text in two ways. `Parse` streams parser events into existing objects: `SlotFiller`
 * keeps the open containers on a stack and the slot for the next value beside it, and passes over
 * inner values that have no fitting slot. `ParseDocument` builds a whole document instead, which
 * `Indent` prints again. Malformed text and nesting beyond `MaximumDepth` end in a `ParseError`
 * either way.
 */
#include "platform/core/Json.h"

#include <nlohmann/json.hpp>

namespace Helvard::Json {
namespace {

[[noreturn]] void RejectNesting()
{
    throw ParseError(u"JSON is nested more than %1 deep"_s.arg(MaximumDepth));
}

/// Takes the parser's events straight into records, without a document in between.
class SlotFiller final : public nlohmann::json_sax<nlohmann::json> {
public:
    explicit SlotFiller(Slot root) : m_next(root) {}

    bool null() override { return Skip(); }
    bool binary(binary_t&) override { return Skip(); }
    bool boolean(bool value) override { return Put(value); }
    bool number_integer(number_integer_t value) override { return Put(value); }
    bool number_float(number_float_t value, const string_t&) override { return Put(value); }
    bool string(string_t& value) override { return Put(std::string_view(value)); }

    bool number_unsigned(number_unsigned_t value) override
    {
        // 2^63 - 1 stays an integer; 2^63 does not fit and goes on as a double.
        return std::in_range<std::int64_t>(value) ? Put(static_cast<std::int64_t>(value))
                                                  : Put(static_cast<double>(value));
    }

    bool start_object(std::size_t) override { return Open(Accept(&Reader::member)); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }

    bool start_array(std::size_t) override
    {
        const Slot list = Accept(&Reader::append);
        // The array replaces what the list held before instead of adding to it.
        if (list.reader)
            list.reader->clear(list.object);
        return Open(list);
    }

    bool key(string_t& key) override
    {
        // A skipped object has an empty slot on the stack, so its keys find none and everything
        // below it is skipped as well.
        const Slot record = m_open.back();
        m_next = record.reader ? record.reader->member(record.object, key) : Slot{};
        return true;
    }

    bool parse_error(std::size_t, const std::string&, const nlohmann::json::exception& error) override
    {
        throw ParseError(QString::fromUtf8(error.what()).left(300));
    }

private:
    /// The slot of the value that begins now, or none when its type has no such `operation`.
    template <typename Operation>
    Slot Accept(Operation Reader::*operation)
    {
        const Slot parent = m_open.empty() ? Slot{} : m_open.back();
        const bool inList = parent.reader && parent.reader->append;
        // A list makes its new element first, because the value needs a place to go; `dropLast`
        // takes it back below when the kind does not fit.
        const Slot slot = inList ? parent.reader->append(parent.object) : std::exchange(m_next, {});

        if (slot.reader && slot.reader->*operation)
            return slot;
        // The type cannot take the value itself but holds one that can. It is engaged only once
        // the kind is known to fit, so a wrong value leaves it as it was.
        if (slot.reader && slot.reader->held && slot.reader->held->*operation)
            return {slot.reader->engage(slot.object), slot.reader->held};
        if (inList)
            parent.reader->dropLast(parent.object);
        Skip();
        return {};
    }

    bool Skip()
    {
        if (m_open.empty())
            throw ParseError(u"The JSON value is not of the expected kind"_s);
        m_next = {};
        return true;
    }

    bool Put(const Scalar& value)
    {
        if (const Slot slot = Accept(&Reader::scalar); slot.reader)
            slot.reader->scalar(slot.object, value);
        return true;
    }

    bool Open(Slot slot)
    {
        if (m_open.size() >= MaximumDepth)
            RejectNesting();
        // Empty slots are pushed too, so that each `Close` matches its `Open` and skipped nesting
        // counts towards the limit.
        m_open.push_back(slot);
        return true;
    }

    bool Close()
    {
        m_open.pop_back();
        return true;
    }

    std::vector<Slot> m_open;
    Slot m_next;
};

/// Copying and printing a document recurse, so one that is too deep is never built.
void CheckNesting(QByteArrayView json)
{
    // Signed, since stray closing brackets take it below zero; those are left for the parser to
    // reject.
    std::ptrdiff_t depth = 0;
    bool inText = false;
    // Brackets within texts do not count. A backslash there skips the next character, so in "a\"["
    // the escaped quote does not end the text.
    for (qsizetype i = 0; i < json.size(); ++i) {
        const char character = json[i];
        if (character == '"')
            inText = !inText;
        else if (inText)
            i += character == '\\' ? 1 : 0;
        else if (character == ']' || character == '}')
            --depth;
        else if ((character == '[' || character == '{') && std::cmp_greater(++depth, MaximumDepth))
            RejectNesting();
    }
}

} // namespace

void Parse(QByteArrayView json, Slot slot)
{
    SlotFiller filler(slot);
    // The result needs no check: the handlers return true or throw.
    nlohmann::json::sax_parse(json.begin(), json.end(), &filler);
}

Document ParseDocument(QByteArrayView json)
{
    CheckNesting(json);
    try {
        return Document::parse(json.begin(), json.end());
    } catch (const Document::exception& error) {
        throw ParseError(QString::fromUtf8(error.what()).left(300));
    }
}

QByteArray Indent(QByteArrayView json)
{
    return QByteArray::fromStdString(ParseDocument(json).dump(2));
}

} // namespace Helvard::Json
