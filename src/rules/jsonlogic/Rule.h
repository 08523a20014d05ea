#pragma once

#include "rules/jsonlogic/Value.h"

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <vector>

namespace JsonLogic {

class IManageOperators;
class IProcessJsonLogic;
class Rule;

/// The unevaluated arguments of an operator.
using Arguments = std::vector<Rule>;

/// An operator. It decides which of its arguments it evaluates, in which order and against which data.
using Operation =
    std::function<Value(const IProcessJsonLogic& evaluator, const Arguments& arguments, const Value& data)>;

/// A rule as an evaluation tree: its operators looked up, and its constant parts turned into values, once.
class Rule {
public:
    /// Binds the operators that the table holds now; the table must outlive the rule. An unknown operator or an empty
    /// object is an error only when an evaluation reaches it. Throws `EvaluationError` beyond `MaxNesting`.
    Rule(const nlohmann::ordered_json& json, const IManageOperators& operators);

    /// The value of a rule without operators; else null.
    const Value* Constant() const { return m_operation ? nullptr : &m_constant; }

    /// The operator to call with `Children()`. Empty for a constant.
    const Operation& GetOperation() const { return m_operation; }

    /// The items of an array, or the arguments of an operator.
    const Arguments& Children() const { return m_children; }

    /// Whether the rule is written as an array, rather than yielding one.
    bool IsArray() const { return m_isArray; }

private:
    Rule(const nlohmann::ordered_json& json, const IManageOperators& operators, int nesting);

    void CompileArray(const nlohmann::ordered_json& array, const IManageOperators& operators, int nesting);
    void CompileCall(const nlohmann::ordered_json& object, const IManageOperators& operators, int nesting);
    void CompileChildren(const nlohmann::ordered_json& json, const IManageOperators& operators, int nesting);

    Operation m_operation;
    Arguments m_children;
    Value m_constant;
    bool m_isArray = false;
};

} // namespace JsonLogic
