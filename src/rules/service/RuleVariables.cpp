/*
 * Finds which variables of a rule a data object does not supply. The constructor walks the rule
 * for its variable names, writes them into a small JSON query, parses that back and keeps a path
 * for each name. Each check then resolves paths against the object. For records, whatever follows
 * from the field names alone is kept in a layout under a mutex and reused while the fields stay
 * the same.
 */
#include "rules/service/RuleVariables.h"

#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "rules/jsonlogic/TextCompare.h"

#include <QSet>
#include <nlohmann/json.hpp>

using nlohmann::ordered_json;

namespace Helvard::Data {
namespace {

// A name that is not a string becomes its JSON text, so the number 1 is looked up as "1". Null
// becomes empty text, which the query leaves out.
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
    // The value under "var" is walked too, so a name that is itself computed adds the variables it
    // reads. Arrays need no branch above, as find() on them answers end().
    for (const ordered_json& child : node)
        GetVariablesForRule(child, variables);
}

QString GetValidationQueryForRule(const ordered_json& rule)
{
    QStringList variables;
    GetVariablesForRule(rule, variables);
    // Null and empty QStrings compare equal, so this drops both. The names a, empty, b.c and a
    // thus give {"missing":["a", "b.c"]}.
    variables.removeAll(QString());
    variables.removeDuplicates();
    for (QString& variable : variables)
        variable = u'"' + variable + u'"';
    return uR"({"missing":[%1]})"_s.arg(variables.join(u", "));
}

/// The names that the warning shows: all of them, or the first and how many others there are.
QString Shown(const QStringList& names)
{
    if (names.size() <= RuleVariables::MostNamed)
        return names.join(u", ");
    return u"%1 and %2 more"_s.arg(names.first(RuleVariables::MostNamed).join(u", "))
        .arg(names.size() - RuleVariables::MostNamed);
}

} // namespace

RuleVariables::RuleVariables(const ordered_json& rule)
{
    const QString query = GetValidationQueryForRule(rule);
    ordered_json parsed;
    try {
        parsed = Json::ParseDocument(query.toUtf8());
    } catch (const std::exception& error) {
        // Kept instead of thrown: construction succeeds, and HasMissingVariables logs this text at
        // each call and reports nothing missing.
        m_queryError = u"Data validation query failed for: %1\n\n%2"_s.arg(query, QString::fromUtf8(error.what()));
        return;
    }
    const auto names = parsed.find("missing");
    if (names == parsed.end() || !names->is_array()) {
        m_queryError = u"Data validation query failed for: %1\n\nIt names no list of variables"_s.arg(query);
        return;
    }
    m_variables.emplace();
    for (const ordered_json& name : *names) {
        // A variable whose quotes made something else of it is its JSON text, and looked up as a name.
        const QString text = QString::fromStdString(name.is_string() ? name.get<std::string>() : name.dump());
        // Without a dot this is -1, for which left() returns the whole text: "car.width" has the
        // field "car", while "car" is itself the field.
        const qsizetype dot = text.indexOf(u'.');
        m_variables->push_back(
            {.name = text, .path = JsonLogic::Path(text), .field = text.left(dot), .isField = dot < 0});
        m_names.append(text);
    }
}

QStringList RuleVariables::HasMissingVariables(const JsonLogic::Value& parameters, RuleType type) const
{
    if (!m_variables) {
        Log::Error(m_queryError);
        return {};
    }
    const QStringList missing = Missing(parameters);
    if (!missing.isEmpty())
        Log::Warning(
            u"Not all variables are implemented for %1 rule. Missing: %2"_s.arg(ToString(type), Shown(missing)));
    return missing;
}

QStringList RuleVariables::Missing(const JsonLogic::Value& parameters) const
{
    if (parameters.IsNull())
        return m_names;
    const JsonLogic::Record* record = parameters.IfRecord();
    if (!record) {
        QStringList missing;
        for (const Variable& variable : *m_variables) {
            if (!variable.path.Find(parameters))
                missing.append(variable.name);
        }
        return missing;
    }

    // Held until the return, because another thread checking the same rule could otherwise replace
    // the layout while it is read below.
    const std::scoped_lock lock(m_mutex);
    if (!m_hasLayout || !HasLayoutFields(*record))
        LearnLayout(*record);
    if (m_layout.within.empty())
        return m_layout.missing;
    // In the order of the rule's variables, as the two kinds interleave.
    QStringList missing;
    std::size_t absent = 0;
    // Merges two ascending lists of places. With the variables a, b.x and c and a record that
    // holds only an empty b, absent is 0 and 2 and within is 1, so the result is a, b.x, c.
    for (const std::size_t index : m_layout.within) {
        for (; absent < m_layout.absent.size() && m_layout.absent[absent] < index; ++absent)
            missing.append(m_layout.missing[static_cast<qsizetype>(absent)]);
        const Variable& variable = (*m_variables)[index];
        if (!variable.path.Find(parameters))
            missing.append(variable.name);
    }
    for (; absent < m_layout.absent.size(); ++absent)
        missing.append(m_layout.missing[static_cast<qsizetype>(absent)]);
    return missing;
}

bool RuleVariables::HasLayoutFields(const JsonLogic::Record& record) const
{
    const QStringList& fields = m_layout.fields;
    if (std::ssize(record.fields) != fields.size())
        return false;
    for (qsizetype index = 0; index < fields.size(); ++index) {
        // The layout holds each name that it learnt, so a name with the same characters in the same place is that name.
        const QString& name = record.fields[static_cast<std::size_t>(index)].name;
        const QString& known = fields[index];
        // Equal pointers and sizes prove equal text, so characters are compared only for names of
        // the same length in different storage.
        if (name.size() != known.size() || (name.constData() != known.constData() && !JsonLogic::SameText(name, known)))
            return false;
    }
    return true;
}

void RuleVariables::LearnLayout(const JsonLogic::Record& record) const
{
    m_layout = {};
    // The views borrow the record's names, which is fine only because the set ends with this call;
    // the layout takes QStrings of its own.
    QSet<QStringView> fields;
    for (const JsonLogic::Field& field : record.fields) {
        m_layout.fields.append(field.name);
        fields.insert(field.name);
    }
    for (std::size_t index = 0; index < m_variables->size(); ++index) {
        const Variable& variable = (*m_variables)[index];
        if (!fields.contains(variable.field)) {
            m_layout.missing.append(variable.name);
            m_layout.absent.push_back(index);
        } else if (!variable.isField) {
            // A variable that is just a field of the record goes into neither list, as the field's
            // presence already answers for it.
            m_layout.within.push_back(index);
        }
    }
    m_hasLayout = true;
}

} // namespace Helvard::Data
