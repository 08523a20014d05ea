/*
 * Builds texts for "cat" and cuts them for "substr", and lets other operators read a join through
 * `JoinedText` without making a `QString` of it. `Cat` serves every "cat" rule and hands longer
 * argument lists to `CatAsTheyCome`. `Join` repeats the same conversion and the same charge to the
 * evaluation, so a change to how parts are joined has to be made in all three.
 */
#include "rules/jsonlogic/Conversions.h"
#include "rules/jsonlogic/Evaluation.h"
#include "rules/jsonlogic/operators/OperatorGroups.h"

#include <algorithm>
#include <array>

using namespace Qt::StringLiterals;

namespace JsonLogic {
namespace {

/// Joins the parts as they come, for more of them than `Cat` gathers.
const Value& CatAsTheyCome(const Arguments& arguments, const Value& data, Value& slot, Evaluation& evaluation)
{
    QString joined;
    for (const Rule& argument : arguments) {
        Value argumentSlot;
        const Value& part = Evaluate(argument, data, argumentSlot, evaluation);
        if (const QString* text = part.IfText())
            joined += *text;
        else
            joined += TextForm(part);
    }
    evaluation.Spend(static_cast<std::size_t>(joined.size()));
    slot = std::move(joined);
    return slot;
}

/// The parts of a short join are gathered first, so that the text is made once, at its full length.
const Value& Cat(const Arguments& arguments, const Value& data, Value& slot, Evaluation& evaluation)
{
    constexpr std::size_t Gathered = 4;
    if (arguments.size() > Gathered)
        return CatAsTheyCome(arguments, data, slot, evaluation);
    // `parts` points at texts that may live in `partSlots` or `forms`, so each part has a slot of
    // its own and both arrays must last until the copying below is done.
    std::array<Value, Gathered> partSlots;
    std::array<QString, Gathered> forms;
    std::array<const QString*, Gathered> parts{};
    qsizetype size = 0;
    for (std::size_t index = 0; index < arguments.size(); ++index) {
        const Value& part = Evaluate(arguments.data()[index], data, partSlots[index], evaluation);
        const QString* text = part.IfText();
        if (!text) {
            forms[index] = TextForm(part);
            text = &forms[index];
        }
        parts[index] = text;
        size += text->size();
    }
    evaluation.Spend(static_cast<std::size_t>(size));

    // The characters start out unset. The loop fills them exactly, because `size` is the sum of
    // the same lengths that it copies.
    QString joined(size, Qt::Uninitialized);
    QChar* end = joined.data();
    for (std::size_t index = 0; index < arguments.size(); ++index)
        end = std::copy_n(parts[index]->constData(), parts[index]->size(), end);
    slot = std::move(joined);
    return slot;
}

/// Where a negative offset lands when it is counted back from the end, round and round the text.
qsizetype FromEnd(qsizetype offset, qsizetype size)
{
    // The remainder of a negative offset is zero or negative, hence the added size: in 10
    // characters, -3 gives 7, -12 gives 8 and -10 gives 0. An empty text has no remainder to take.
    return size == 0 ? 0 : (offset % size + size) % size;
}

const Value& Substr(const Arguments& arguments, const Value& data, Value& slot, Evaluation& evaluation)
{
    // Held apart from `slot`, which the next arguments overwrite.
    const QString text = TextForm(Evaluate(ArgumentAt(arguments, 0), data, slot, evaluation));
    qsizetype start = ToWholeNumber(Evaluate(ArgumentAt(arguments, 1), data, slot, evaluation));
    if (start < 0)
        start = FromEnd(start, text.size());

    qsizetype length = text.size() - start;
    if (arguments.size() > 2) {
        length = ToWholeNumber(Evaluate(arguments[2], data, slot, evaluation));
        // A negative length marks where the range ends: for "jsonlogic", 1 and -5, the end is 4
        // and the length 4 - 1 = 3, which gives "son". An end before the start leaves the length
        // negative and throws below.
        if (length < 0)
            length = FromEnd(length, text.size()) - start;
    }
    if (length < 0 || start + length > text.size())
        throw EvaluationError(u"The range of substr lies outside the text '%1'"_s.arg(text));
    slot = text.sliced(start, length);
    return slot;
}

} // namespace

// Comparing with `Cat` alone is enough, since `CatAsTheyCome` is only ever called from it and
// never registered.
bool IsJoin(const Rule& rule)
{
    return rule.GetNative() == Cat;
}

void Join(const Rule& rule, const Value& data, Evaluation& evaluation, JoinedText& joined)
{
    for (const Rule& argument : rule.Children()) {
        Value partSlot;
        const Value& part = Evaluate(argument, data, partSlot, evaluation);
        if (const QString* text = part.IfText())
            joined.Append(*text);
        else
            joined.Append(TextForm(part));
    }
    // Counts all that `joined` holds, so it must come in empty for the charge to equal that of
    // "cat".
    evaluation.Spend(static_cast<std::size_t>(joined.View().size()));
}

void JoinedText::Grow(qsizetype size)
{
    // At least doubles, so that many small appends copy little: 100 characters held and 300 more
    // make 400, above 2 * 128.
    m_capacity = std::max(size, 2 * m_capacity);
    auto grown = std::make_unique_for_overwrite<QChar[]>(static_cast<std::size_t>(m_capacity));
    std::copy_n(m_characters, m_size, grown.get());
    // Frees the former heap block, from which `m_characters` may just have been copied, so it has
    // to follow the copy.
    m_heap = std::move(grown);
    m_characters = m_heap.get();
}

void AddTextOperators(IManageOperators& table)
{
    table.AddOperator(u"cat"_s, NativeOperation{Cat});
    table.AddOperator(u"substr"_s, NativeOperation{Substr});
}

} // namespace JsonLogic
