#pragma once

#include "rules/jsonlogic/Rule.h"
#include "rules/jsonlogic/Value.h"

namespace JsonLogic {

/// What an operator evaluates its arguments with.
class IProcessJsonLogic {
public:
    virtual ~IProcessJsonLogic() = default;

    /// Throws `EvaluationError`.
    virtual Value Apply(const Rule& rule, const Value& data) const = 0;
};

} // namespace JsonLogic
