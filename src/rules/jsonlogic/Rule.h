#pragma once

#include "rules/jsonlogic/Value.h"

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <memory>
#include <vector>

namespace JsonLogic {

class IManageOperators;
class IProcessJsonLogic;
class Path;
class Rule;
struct Evaluation;

/// The unevaluated arguments of an operator, with what the operator worked out about them once, when the rule was
/// compiled.
struct Arguments : std::vector<Rule> {
    using std::vector<Rule>::vector;

    /// Set by the operator's `specialize`, and read only by the native that it chose.
    std::shared_ptr<const void> compiled;
};

/// An operator. It decides which of its arguments it evaluates, in which order and against which data.
using Operation =
    std::function<Value(const IProcessJsonLogic& evaluator, const Arguments& arguments, const Value& data)>;

/// An operator of the table's own set, as the evaluator calls it. It answers a reference to its result: a constant of
/// the rule, a value within the data, a value that lives as long as the program, or `slot`, where it puts what it
/// makes. So no result is copied on its way up the tree.
using Native = const Value& (*)(const Arguments& arguments, const Value& data, Value& slot, Evaluation& evaluation);

/// The Operation of a native operator, which a rule calls directly rather than through the Operation.
struct NativeOperation {
    Native native;
    /// Whether the operator reads its constant arguments as paths into the data, which a rule then splits once.
    bool readsPaths = false;
    /// Whether it is "var", which the evaluator reads in place when it is given just a constant path.
    bool isVariable = false;
    /// A native that does the same for these compiled arguments in fewer steps, or null; asked once, by the rule. It
    /// may leave what it worked out in `arguments.compiled`.
    Native (*specialize)(Arguments& arguments) = nullptr;

    Value operator()(const IProcessJsonLogic& evaluator, const Arguments& arguments, const Value& data) const;
};

/// A rule as an evaluation tree: its operators looked up, its constant parts turned into values and the paths of its
/// variables split, once.
class alignas(64) Rule {
public:
    /// Binds the operators that the table holds now; the table must outlive the rule. An unknown operator or an empty
    /// object is an error only when an evaluation reaches it. Throws `EvaluationError` beyond `MaxNesting`.
    Rule(const nlohmann::ordered_json& json, const IManageOperators& operators);
    /// A rule is moved, never copied: what its operators worked out may point to its parts, which a move leaves where
    /// they are.
    Rule(Rule&&) noexcept = default;
    Rule& operator=(Rule&&) noexcept = default;
    Rule(const Rule&) = delete;
    Rule& operator=(const Rule&) = delete;
    ~Rule() = default;

    /// The value of a rule without operators; else null.
    const Value* Constant() const { return m_form == Form::Constant ? &m_constant : nullptr; }

    /// The operator to call with `Children()`. Empty for a constant.
    const Operation& GetOperation() const;

    /// The operator's native form, when it is one of the table's own; else null.
    Native GetNative() const { return m_native; }

    /// The items of an array, or the arguments of an operator.
    const Arguments& Children() const { return m_children; }

    /// Hands the arguments over to the operator around this one, for a `specialize` that does in one step what the two
    /// do in two. The rule is left without them, for the operator to drop.
    Arguments TakeChildren() { return std::move(m_children); }

    /// Whether the rule is written as an array, rather than yielding one.
    bool IsArray() const { return m_isArray; }

    /// The split form of a constant that an operator reads as a path; else null.
    const Path* GetPath() const { return m_rare ? m_rare->path.get() : nullptr; }

    /// The path of a "var" with one constant name and no default; else null.
    const Path* VariablePath() const { return m_form == Form::Variable ? m_variable : nullptr; }

private:
    enum class Form : std::uint8_t { Constant, Variable, Native, Call };

    struct Compilation;

    /// What an evaluation reads only of an operator that is not one of the table's own, and of a name that a "var"
    /// with a default or a "missing" reads as a path: kept apart, so that the rules that an evaluation goes through
    /// lie closer together.
    struct Rare {
        Operation operation;
        std::shared_ptr<const Path> path;
    };

    Rare& RareParts();

    Rule(const nlohmann::ordered_json& json, Compilation& compilation, int nesting);

    void CompileArray(const nlohmann::ordered_json& array, Compilation& compilation, int nesting);
    void CompileCall(const nlohmann::ordered_json& object, Compilation& compilation, int nesting);
    void CompileChildren(const nlohmann::ordered_json& json, Compilation& compilation, int nesting);
    void Bind(Operation operation, Compilation& compilation);
    void Fold(Compilation& compilation);

    // What an evaluation reads of every operator and variable comes first, in the first line of the cache that the
    // rule begins, so that most steps of an evaluation read one line of each rule that they reach.
    Form m_form = Form::Constant;
    bool m_isArray = false;
    Native m_native = nullptr;
    /// The path of `VariablePath`, held by the name's rule.
    const Path* m_variable = nullptr;
    Arguments m_children;
    Value m_constant;
    std::shared_ptr<Rare> m_rare;
};

} // namespace JsonLogic
