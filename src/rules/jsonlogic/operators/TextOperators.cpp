#include "rules/jsonlogic/Conversions.h"
#include "rules/jsonlogic/operators/Operands.h"
#include "rules/jsonlogic/operators/OperatorGroups.h"

using namespace Qt::StringLiterals;

namespace JsonLogic {
namespace {

Value Cat(const IProcessJsonLogic& evaluator, const Arguments& arguments, const Value& data)
{
    QString joined;
    for (const Rule& argument : arguments)
        joined += TextForm(*Operand(evaluator, argument, data));
    return joined;
}

/// Where a negative offset lands when it is counted back from the end, round and round the text.
qsizetype FromEnd(qsizetype offset, qsizetype size)
{
    return size == 0 ? 0 : (offset % size + size) % size;
}

Value Substr(const IProcessJsonLogic& evaluator, const Arguments& arguments, const Value& data)
{
    const QString text = TextForm(*Operand(evaluator, ArgumentAt(arguments, 0), data));
    qsizetype start = ToWholeNumber(*Operand(evaluator, ArgumentAt(arguments, 1), data));
    if (start < 0)
        start = FromEnd(start, text.size());

    qsizetype length = text.size() - start;
    if (arguments.size() > 2) {
        length = ToWholeNumber(*Operand(evaluator, arguments[2], data));
        if (length < 0)
            length = FromEnd(length, text.size()) - start;
    }
    if (length < 0 || start + length > text.size())
        throw EvaluationError(u"The range of substr lies outside the text '%1'"_s.arg(text));
    return text.sliced(start, length);
}

} // namespace

void AddTextOperators(IManageOperators& table)
{
    table.AddOperator(u"cat"_s, Cat);
    table.AddOperator(u"substr"_s, Substr);
}

} // namespace JsonLogic
