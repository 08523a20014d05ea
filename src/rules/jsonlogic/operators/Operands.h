#pragma once

#include "rules/jsonlogic/EvaluationError.h"
#include "rules/jsonlogic/IProcessJsonLogic.h"

#include <vector>

namespace JsonLogic {

/// Throws `EvaluationError` when the operator was given too few arguments.
inline const Rule& ArgumentAt(const Arguments& arguments, std::size_t index)
{
    if (index >= arguments.size())
        throw EvaluationError(QStringLiteral("An operator has too few arguments"));
    return arguments[index];
}

inline std::vector<Value> EvaluateAll(const IProcessJsonLogic& evaluator, const Arguments& arguments, const Value& data)
{
    std::vector<Value> values;
    values.reserve(arguments.size());
    for (const Rule& argument : arguments)
        values.push_back(evaluator.Apply(argument, data));
    return values;
}

/// An evaluated argument. A constant is read in place: half of all operands are constants, and copying one costs more
/// than most operators do.
class Operand {
public:
    Operand(const IProcessJsonLogic& evaluator, const Rule& rule, const Value& data)
        : m_constant(rule.Constant()), m_result(m_constant ? Value() : evaluator.Apply(rule, data))
    {
    }

    const Value& operator*() const { return m_constant ? *m_constant : m_result; }
    const Value* operator->() const { return &**this; }

private:
    const Value* m_constant;
    Value m_result;
};

} // namespace JsonLogic
