#include "rules/service/RuleVariables.h"

#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "rules/jsonlogic/Conversions.h"
#include "rules/jsonlogic/EvaluationError.h"
#include "rules/jsonlogic/ObjectExtensions.h"
#include "rules/service/RulesEvaluator.h"

#include <nlohmann/json.hpp>

using nlohmann::ordered_json;

namespace Helvard::Data {
namespace {

QString VariableText(const ordered_json& name)
{
    if (name.is_null())
        return {};
    return QString::fromStdString(name.is_string() ? name.get<std::string>() : name.dump(2));
}

void GetVariablesForRule(const ordered_json& node, QStringList& variables)
{
    if (!node.is_structured())
        return;
    if (const auto name = node.find("var"); name != node.end())
        variables.append(VariableText(*name));
    for (const ordered_json& child : node)
        GetVariablesForRule(child, variables);
}

QString GetValidationQueryForRule(const ordered_json& rule)
{
    QStringList variables;
    GetVariablesForRule(rule, variables);
    variables.removeAll(QString());
    variables.removeDuplicates();
    for (QString& variable : variables)
        variable = u'"' + variable + u'"';
    return uR"({"missing":[%1]})"_s.arg(variables.join(u", "));
}

} // namespace

RuleVariables::RuleVariables(const ordered_json& rule)
{
    const QString query = GetValidationQueryForRule(rule);
    try {
        m_query = RulesEvaluator().Compile(Json::ParseDocument(query.toUtf8()));
    } catch (const std::exception& error) {
        m_queryError = u"Data validation query failed for: %1\n\n%2"_s.arg(query, QString::fromUtf8(error.what()));
    }
}

QStringList RuleVariables::HasMissingVariables(const JsonLogic::Value& parameters, RuleType type) const
{
    if (!m_query) {
        Log::Error(m_queryError);
        return {};
    }
    QStringList missing;
    try {
        const JsonLogic::Value answer = RulesEvaluator().Apply(*m_query, parameters);
        for (const JsonLogic::Value& name : JsonLogic::ObjectExtensions::MakeEnumerable(answer))
            missing.append(JsonLogic::TextForm(name));
    } catch (const JsonLogic::EvaluationError&) {
        Log::Error(u"Couldn't evaluate rule, using default [](Params: %1)"_s.arg(JsonLogic::TextForm(parameters)));
        return {};
    }
    if (!missing.isEmpty()) {
        Log::Warning(
            u"Not all variables are implemented for %1 rule. Missing: %2"_s.arg(ToString(type), missing.join(u", ")));
    }
    return missing;
}

} // namespace Helvard::Data
