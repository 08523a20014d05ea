/*
 * Turns the bytes of a rules file into compiled rules and answers lookups by rule type. The
 * constructor checks the size, parses, compiles each top-level key as one rule and then fills a
 * table indexed by type, so that a later lookup is one array access.
 */
#include "rules/service/RuleSet.h"

#include "platform/core/Failure.h"
#include "platform/core/Json.h"
#include "platform/core/Log.h"

#include <nlohmann/json.hpp>

namespace Helvard::Data {
namespace {

/// The rules of the list questions, which throw when their rule is missing.
constexpr std::array ListRules{
    RuleType::laminateLists, RuleType::wallPanels,      RuleType::signalizationPositions,   RuleType::handrails,
    RuleType::bufferRails,   RuleType::accessoriesEdit, RuleType::signalizationCopDisplays, RuleType::buttonOptions};

} // namespace

RuleSet::RuleSet(QByteArray rawJson, QString release) : m_release(std::move(release)), m_rawJson(std::move(rawJson))
{
    // Checked before parsing, so an oversized file never costs the memory of a parsed document;
    // exactly 1048576 bytes still pass.
    if (m_rawJson.size() > MaximumFileBytes)
        throw Failure(u"%1 is larger than %2 bytes"_s.arg(FilePath()).arg(MaximumFileBytes));
    const nlohmann::ordered_json document = Json::ParseDocument(m_rawJson);
    if (!document.is_object())
        throw Failure(u"%1 is not a JSON object"_s.arg(FilePath()));
    // One budget runs through all rules of the file, so many small rules count together.
    JsonLogic::CompileWork work;
    for (const auto& [header, rule] : document.items()) {
        const QString name = QString::fromStdString(header);
        m_rules.try_emplace(name, name, rule, work);
    }
    for (std::size_t type = 0; type < RuleTypeCount; ++type) {
        const auto found = m_rules.find(Data::ToString(static_cast<RuleType>(type)));
        // A moved std::map hands over its nodes, so these pointers stay right when the set is
        // moved. A type that the file lacks stays null, which FindRule passes on.
        m_byType[type] = found == m_rules.end() ? nullptr : &found->second;
    }
}

QString RuleSet::FileNameFor(const QString& release)
{
    return u"rules_%1.json"_s.arg(release);
}

const ProductRule* RuleSet::GetRule(RuleType ruleType) const
{
    const ProductRule* rule = FindRule(ruleType);
    if (!rule)
        Log::Error(u"Couldn't find a rule under the header %1"_s.arg(Data::ToString(ruleType)));
    return rule;
}

const ProductRule* RuleSet::FindRule(RuleType ruleType) const
{
    return m_byType.at(static_cast<std::size_t>(ruleType));
}

QStringList RuleSet::MissingListRules() const
{
    QStringList missing;
    for (const RuleType type : ListRules) {
        if (!FindRule(type))
            missing.append(Data::ToString(type));
    }
    return missing;
}

} // namespace Helvard::Data
