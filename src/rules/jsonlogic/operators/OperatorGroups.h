#pragma once

#include "rules/jsonlogic/IManageOperators.h"

namespace JsonLogic {

/// Equality, negation, "and", "or" and "if".
void AddLogicOperators(IManageOperators& table);
/// Arithmetic, order and "within".
void AddNumberOperators(IManageOperators& table);
/// "var", "missing", "missing_some", "local" and "log".
void AddDataOperators(IManageOperators& table);
/// "map", "filter", "reduce", "all", "none", "some", "merge" and "in".
void AddListOperators(IManageOperators& table);
/// "cat" and "substr".
void AddTextOperators(IManageOperators& table);

} // namespace JsonLogic
