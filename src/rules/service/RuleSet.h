#pragma once

#include "rules/service/ProductRule.h"
#include "rules/service/RuleType.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <array>
#include <map>

namespace Helvard::Data {

/// The rules file of one product release, compiled.
class RuleSet {
public:
    /// The largest rules file that is read. The files of the products are some kilobytes; a file much larger than
    /// that is no rules file, and reading it would take the memory of the device.
    static constexpr qsizetype MaximumFileBytes = 1024 * 1024;

    /// Takes UTF-8. Throws unless the text is one JSON object of bounded depth and size whose rules compile within
    /// `MaxCompileWork` steps in all.
    RuleSet(QByteArray rawJson, QString release);
    /// Moved only: it points into its own rules.
    RuleSet(RuleSet&&) noexcept = default;
    RuleSet& operator=(RuleSet&&) noexcept = default;
    RuleSet(const RuleSet&) = delete;
    RuleSet& operator=(const RuleSet&) = delete;
    ~RuleSet() = default;

    /// "rules_<release>.json", on the asset web server and in the rules folder alike.
    static QString FileNameFor(const QString& release);

    const QString& Release() const { return m_release; }
    QString FilePath() const { return FileNameFor(m_release); }
    const QByteArray& RawJson() const { return m_rawJson; }
    QString ToString() const { return m_release; }

    /// Null, after an error line, when the file lacks the rule.
    const ProductRule* GetRule(RuleType ruleType) const;
    /// The same without the error line.
    const ProductRule* FindRule(RuleType ruleType) const;

    /// The rules that a list question asks and that the file lacks. A list question cannot do without its rule, so a
    /// file that lacks any of them is no rules file of a release, such as an error or a maintenance page that was
    /// answered as a success.
    QStringList MissingListRules() const;

private:
    QString m_release;
    QByteArray m_rawJson;
    std::map<QString, ProductRule> m_rules;
    /// The rules that the questions ask, by their type, so that a question looks up no name.
    std::array<const ProductRule*, RuleTypeCount> m_byType{};
};

} // namespace Helvard::Data
