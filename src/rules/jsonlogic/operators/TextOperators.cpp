#include "rules/jsonlogic/Conversions.h"
#include "rules/jsonlogic/Evaluation.h"
#include "rules/jsonlogic/operators/OperatorGroups.h"

#include <array>
#include <vector>

using namespace Qt::StringLiterals;

namespace JsonLogic {
namespace {

const Value& Cat(const Arguments& arguments, const Value& data, Value& slot, Evaluation& evaluation)
{
    // The parts first, so that the text is made in one piece. Most are texts already, and are not copied.
    constexpr std::size_t InPlace = 8;
    std::array<QString, InPlace> nearby;
    std::vector<QString> farther(arguments.size() > InPlace ? arguments.size() : 0);
    QString* const parts = farther.empty() ? nearby.data() : farther.data();
    qsizetype size = 0;
    for (std::size_t index = 0; index < arguments.size(); ++index) {
        Value argumentSlot;
        const Value& part = Evaluate(arguments.data()[index], data, argumentSlot, evaluation);
        const QString* text = part.IfText();
        parts[index] = text ? *text : TextForm(part);
        size += parts[index].size();
    }
    evaluation.Spend(static_cast<std::size_t>(size));
    if (arguments.size() == 1) {
        slot = std::move(parts[0]);
        return slot;
    }
    QString joined;
    joined.reserve(size);
    for (std::size_t index = 0; index < arguments.size(); ++index)
        joined.append(parts[index]);
    slot = std::move(joined);
    return slot;
}

/// Where a negative offset lands when it is counted back from the end, round and round the text.
qsizetype FromEnd(qsizetype offset, qsizetype size)
{
    return size == 0 ? 0 : (offset % size + size) % size;
}

const Value& Substr(const Arguments& arguments, const Value& data, Value& slot, Evaluation& evaluation)
{
    const QString text = TextForm(Evaluate(ArgumentAt(arguments, 0), data, slot, evaluation));
    qsizetype start = ToWholeNumber(Evaluate(ArgumentAt(arguments, 1), data, slot, evaluation));
    if (start < 0)
        start = FromEnd(start, text.size());

    qsizetype length = text.size() - start;
    if (arguments.size() > 2) {
        length = ToWholeNumber(Evaluate(arguments[2], data, slot, evaluation));
        if (length < 0)
            length = FromEnd(length, text.size()) - start;
    }
    if (length < 0 || start + length > text.size())
        throw EvaluationError(u"The range of substr lies outside the text '%1'"_s.arg(text));
    slot = text.sliced(start, length);
    return slot;
}

} // namespace

void AddTextOperators(IManageOperators& table)
{
    table.AddOperator(u"cat"_s, NativeOperation{Cat});
    table.AddOperator(u"substr"_s, NativeOperation{Substr});
}

} // namespace JsonLogic
