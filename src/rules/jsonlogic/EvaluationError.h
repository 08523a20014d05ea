#pragma once

#include <QString>

#include <cstdint>
#include <stdexcept>

namespace JsonLogic {

/// A rule that cannot be evaluated. The evaluator never logs: it throws this and leaves the policy to its caller.
class EvaluationError : public std::runtime_error {
public:
    explicit EvaluationError(const QString& message) : std::runtime_error(message.toStdString()) {}
};

/// An evaluation that would take more than `MaxWork` steps. It ends the evaluation, as any other error does.
class LimitError : public EvaluationError {
public:
    using EvaluationError::EvaluationError;
};

/// How deep a rule, or a value built by one, may nest. It keeps the recursion over either within the stack.
inline constexpr int MaxNesting = 512;

/// How many steps one evaluation may take: the items that it goes through or builds, and the characters of the texts
/// that it builds or searches. The rules of a product take some hundreds, so this bounds the time and the memory of a
/// rule that would never end, such as lists mapped within lists mapped within lists.
inline constexpr std::int64_t MaxWork = 1'000'000;

/// How many steps compiling may take, over all the rules that share one `CompileWork`, such as those of one rules file:
/// the steps of the values that it works out ahead, counted as an evaluation counts them. The values of the lists
/// that the choices of a rule's operators lead to are made when it is compiled, and their number multiplies with each
/// level of such operators; this bounds the time and the memory of that. The rules files of the products take some
/// hundreds.
inline constexpr std::int64_t MaxCompileWork = 1'000'000;

/// The steps left to the compiling of rules that share it.
struct CompileWork {
    std::int64_t left = MaxCompileWork;
};

} // namespace JsonLogic
