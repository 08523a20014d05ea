/*
 * Keeps a hash from names to operations, which the constructor fills from the five operator
 * groups. `Default` hands out one shared table, built on first use and const, so operators are
 * added or deleted on a table of one's own.
 */
#include "rules/jsonlogic/EvaluateOperators.h"

#include "rules/jsonlogic/EvaluationError.h"
#include "rules/jsonlogic/operators/OperatorGroups.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace JsonLogic {

EvaluateOperators::EvaluateOperators()
{
    AddDefaultOperations();
}

const EvaluateOperators& EvaluateOperators::Default()
{
    static const EvaluateOperators table;
    return table;
}

bool EvaluateOperators::IsAny(Value::Kind kind, const std::vector<Value>& values)
{
    return std::ranges::find(values, kind, &Value::GetKind) != values.end();
}

void EvaluateOperators::AddOperator(const QString& name, Operation operation)
{
    // `QHash::emplace` replaces the value of an existing key, unlike the standard maps.
    m_registry.emplace(name, std::move(operation));
}

Operation EvaluateOperators::GetOperator(const QString& name) const
{
    // An unknown name yields an empty operation, so one added empty counts as unknown too.
    Operation operation = m_registry.value(name);
    if (!operation)
        throw EvaluationError(u"Unknown operator '%1'"_s.arg(name));
    return operation;
}

void EvaluateOperators::DeleteOperator(const QString& name)
{
    m_registry.remove(name);
}

void EvaluateOperators::AddDefaultOperations()
{
    AddLogicOperators(*this);
    AddNumberOperators(*this);
    AddDataOperators(*this);
    AddListOperators(*this);
    AddTextOperators(*this);
}

} // namespace JsonLogic
