#pragma once

#include <QString>

#include <stdexcept>

namespace JsonLogic {

/// A rule that cannot be evaluated. The evaluator never logs: it throws this and leaves the policy to its caller.
class EvaluationError : public std::runtime_error {
public:
    explicit EvaluationError(const QString& message) : std::runtime_error(message.toStdString()) {}
};

/// How deep a rule, or a value built by one, may nest. It keeps the recursion over either within the stack.
inline constexpr int MaxNesting = 512;

} // namespace JsonLogic
