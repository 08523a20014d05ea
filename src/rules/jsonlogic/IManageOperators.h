#pragma once

#include "rules/jsonlogic/Rule.h"

#include <QString>

namespace JsonLogic {

/// A table of operators by exact, case-sensitive name.
class IManageOperators {
public:
    virtual ~IManageOperators() = default;

    /// Adds or replaces.
    virtual void AddOperator(const QString& name, Operation operation) = 0;
    /// Throws `EvaluationError` for an unknown name.
    virtual Operation GetOperator(const QString& name) const = 0;
    /// An unknown name is ignored.
    virtual void DeleteOperator(const QString& name) = 0;
};

} // namespace JsonLogic
