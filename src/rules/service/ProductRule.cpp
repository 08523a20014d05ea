/*
 * Compiles one rule and evaluates it against a parameter record. Evaluate builds on
 * EvaluateUnsanitized and turns whatever is not a boolean, failures included, into the caller's
 * default, logging the reason.
 */
#include "rules/service/ProductRule.h"

#include "platform/core/Failure.h"
#include "platform/core/Log.h"
#include "rules/jsonlogic/Conversions.h"
#include "rules/jsonlogic/EvaluationError.h"
#include "rules/service/RulesEvaluator.h"

using JsonLogic::EvaluationError;
using JsonLogic::LimitError;
using JsonLogic::TextForm;
using JsonLogic::Value;

namespace Helvard::Data {

// The tree and the variables are both drawn from the same JSON, so they describe the same rule.
ProductRule::ProductRule(QString name, const nlohmann::ordered_json& rule, JsonLogic::CompileWork& work)
    : m_name(std::move(name)), m_tree(RulesEvaluator().Compile(rule, work)), m_variables(rule)
{
}

Value ProductRule::EvaluateUnsanitized(const Value& parameters, const Value& pastLimit) const
{
    try {
        return RulesEvaluator().Apply(m_tree, parameters);
    } catch (const LimitError& error) {
        Log::Error(u"Couldn't evaluate rule %1: %2"_s.arg(m_name, QString::fromUtf8(error.what())));
        return pastLimit;
    } catch (const EvaluationError& error) {
        // The text is built once, so the log and the exception say the same.
        const QString message = u"Couldn't evaluate rule %1: %2"_s.arg(m_name, QString::fromUtf8(error.what()));
        Log::Error(message);
        throw Failure(message);
    }
}

bool ProductRule::Evaluate(const Value& parameters, bool defaultValue) const
{
    QString problem;
    try {
        // Null is passed as the answer past a limit, so such a rule reaches the null case below
        // and gets the default.
        const Value result = EvaluateUnsanitized(parameters, Value());
        // Only a real boolean counts. A rule that answers 1 gets the default, even if that is
        // false.
        if (const bool* answer = result.IfBoolean())
            return *answer;
        problem = result.IsNull() ? u"Evaluation resulted in null object for %1"_s.arg(m_name)
                                  : u"Evaluation resulted in wrong type for %1(Result: %2 Expected: boolean"_s.arg(
                                        m_name, QLatin1StringView(result.KindName()));
    } catch (const Failure&) {
        // The cause has already been logged, so this line adds only the default and the
        // parameters.
        problem = u"Couldn't evaluate rule %1"_s.arg(m_name);
    }
    Log::Error(u"%1 using default %2 (Params: %3)"_s.arg(problem, TextForm(defaultValue), TextForm(parameters)));
    return defaultValue;
}

} // namespace Helvard::Data
