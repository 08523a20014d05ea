#pragma once

#include "rules/jsonlogic/EvaluateOperators.h"
#include "rules/jsonlogic/JsonLogicEvaluator.h"

namespace Helvard::Data {

/// The evaluator of all product rules.
inline const JsonLogic::JsonLogicEvaluator& RulesEvaluator()
{
    static const JsonLogic::JsonLogicEvaluator evaluator(JsonLogic::EvaluateOperators::Default());
    return evaluator;
}

} // namespace Helvard::Data
