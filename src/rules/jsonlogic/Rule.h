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
/// compiled. They own their rules, which stay where they are made however the arguments are moved, since what an
/// operator works out may point to them.
class Arguments {
public:
    Arguments() = default;
    Arguments(Arguments&& other) noexcept { TakeFrom(other); }
    Arguments& operator=(Arguments&& other) noexcept;
    Arguments(const Arguments&) = delete;
    Arguments& operator=(const Arguments&) = delete;
    ~Arguments() { Release(); }

    std::size_t size() const { return m_size; }
    bool empty() const { return m_size == 0; }
    Rule* data() { return m_items; }
    const Rule* data() const { return m_items; }
    Rule* begin() { return m_items; }
    Rule* end();
    const Rule* begin() const { return m_items; }
    const Rule* end() const;
    Rule& operator[](std::size_t index);
    const Rule& operator[](std::size_t index) const;
    Rule& front() { return *m_items; }
    const Rule& front() const { return *m_items; }
    Rule& back();
    const Rule& back() const;

    /// Makes room for `count` rules, which must come before the first is added.
    void reserve(std::size_t count);
    /// Adds a rule in the room made for it.
    void push_back(Rule&& rule);
    void clear();

    /// Set by the operator's `specialize`, and read only by the native that it chose.
    std::shared_ptr<const void> compiled;

private:
    void TakeFrom(Arguments& other) noexcept;
    void Release() noexcept;

    Rule* m_items = nullptr;
    std::uint32_t m_size = 0;
    std::uint32_t m_capacity = 0;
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
    /// Whether the operator answers one of its branches as "if" does: the second argument of a pair whose first holds,
    /// else the last of an odd number, else null.
    bool choosesBranch = false;
    /// Whether the operator evaluates each argument once, in order, against its own data, and its value depends on
    /// theirs alone. When each argument is a constant or a choice among constants, there are few values that it can
    /// have, which the rule works out when it is compiled.
    bool eager = false;

    Value operator()(const IProcessJsonLogic& evaluator, const Arguments& arguments, const Value& data) const;
};

/// A rule as an evaluation tree: its operators looked up, its constant parts turned into values and the paths of its
/// variables split, once. All that an evaluation reads of a rule lies in its one line of the cache: what it is, and
/// either its constant or its operator and arguments.
class alignas(64) Rule {
public:
    /// Binds the operators that the table holds now; the table must outlive the rule. An unknown operator or an empty
    /// object is an error only when an evaluation reaches it. Throws `EvaluationError` beyond `MaxNesting`, and
    /// `LimitError` when the work that it shares with other rules runs out.
    Rule(const nlohmann::ordered_json& json, const IManageOperators& operators, CompileWork& work);
    /// The same for a rule that has `MaxCompileWork` to itself.
    Rule(const nlohmann::ordered_json& json, const IManageOperators& operators);
    /// A rule is moved, never copied: what its operators worked out may point to its parts, which a move leaves where
    /// they are.
    Rule(Rule&& other) noexcept;
    Rule& operator=(Rule&& other) noexcept;
    Rule(const Rule&) = delete;
    Rule& operator=(const Rule&) = delete;
    ~Rule() { EndForm(); }

    /// The value of a rule without operators; else null.
    const Value* Constant() const { return m_form == Form::Constant ? &m_constant : nullptr; }

    /// The operator to call with `Children()`. Empty for a constant.
    const Operation& GetOperation() const;

    /// The operator's native form, when it is one of the table's own; else null.
    Native GetNative() const { return m_form == Form::Constant ? nullptr : m_operator.native; }

    /// The items of an array, or the arguments of an operator; none for another constant.
    const Arguments& Children() const
    {
        if (m_form != Form::Constant)
            return m_operator.arguments;
        return m_rare ? m_rare->items : NoArguments;
    }

    /// Hands the arguments over to the operator around this one, for a `specialize` that does in one step what the two
    /// do in two. The rule is left without them, for the operator to drop.
    Arguments TakeChildren() { return m_form == Form::Constant ? Arguments() : std::move(m_operator.arguments); }

    /// Whether the rule is written as an array, rather than yielding one.
    bool IsArray() const { return m_isArray; }

    /// The split form of a constant that an operator reads as a path; else null.
    const Path* GetPath() const { return m_rare ? m_rare->path.get() : nullptr; }

    /// The path of a "var" with one constant name and no default; else null.
    const Path* VariablePath() const { return m_form == Form::Variable ? m_operator.variable : nullptr; }

private:
    enum class Form : std::uint8_t { Constant, Variable, Native, Call };

    struct Compilation;

    /// What an evaluation reads only of an operator that is not one of the table's own, and of a name that a "var"
    /// with a default or a "missing" reads as a path: kept apart, so that the rules that an evaluation goes through
    /// lie closer together.
    struct Rare {
        Operation operation;
        std::shared_ptr<const Path> path;
        /// The items of an array of constants, as an operator may read them.
        Arguments items;
    };

    /// What a rule of any form but `Constant` holds.
    struct Operator {
        Native native = nullptr;
        /// The path of `VariablePath`, held by the name's rule.
        const Path* variable = nullptr;
        Arguments arguments;
    };

    static inline const Arguments NoArguments{};

    Rare& RareParts();

    Rule(const nlohmann::ordered_json& json, Compilation& compilation, int nesting);
    /// A constant, for the values that an operator is worked out for when the rule is compiled.
    explicit Rule(Value constant) { m_constant = std::move(constant); }

    /// Adds the constants that the rule can answer, when it is one or a choice among them; else answers false.
    bool AddChoices(std::vector<const Value*>& constants) const;
    /// Has an eager operator answer one of its values worked out for the choices of its arguments, when there are few.
    void ChooseAmongValues(const Operation& operation, Compilation& compilation);

    /// Ends what the form holds.
    void EndForm() noexcept;
    /// Makes the rule an operator without arguments, of the form `Call` until it is bound.
    void BecomeOperator();
    void BecomeConstant(Value constant);

    void CompileArray(const nlohmann::ordered_json& array, Compilation& compilation, int nesting);
    void CompileCall(const nlohmann::ordered_json& object, Compilation& compilation, int nesting);
    void CompileChildren(const nlohmann::ordered_json& json, Compilation& compilation, int nesting);
    void Bind(Operation operation, Compilation& compilation);
    void Fold(Compilation& compilation);

    Form m_form = Form::Constant;
    bool m_isArray = false;
    /// The one that `m_form` says.
    union {
        Value m_constant{};
        Operator m_operator;
    };
    std::unique_ptr<Rare> m_rare;
};

static_assert(sizeof(Rule) == 64);

inline Rule* Arguments::end()
{
    return m_items + m_size;
}

inline const Rule* Arguments::end() const
{
    return m_items + m_size;
}

inline Rule& Arguments::operator[](std::size_t index)
{
    return m_items[index];
}

inline const Rule& Arguments::operator[](std::size_t index) const
{
    return m_items[index];
}

inline Rule& Arguments::back()
{
    return m_items[m_size - 1];
}

inline const Rule& Arguments::back() const
{
    return m_items[m_size - 1];
}

} // namespace JsonLogic
