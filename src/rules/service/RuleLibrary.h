#pragma once

#include "data/Forward.h"
#include "rules/service/RuleSet.h"

#include <QStringList>

#include <deque>

namespace Helvard::Data {

/// The loaded rule sets, and the choice among them for a product.
class RuleLibrary {
public:
    /// The releases that are assumed until the products have named theirs.
    static QStringList BuiltInReleases();

    /// The last one is the fallback for products whose own release has no rule set.
    const QStringList& CurrentReleases() const { return m_currentReleases; }
    void SetCurrentReleases(QStringList releases) { m_currentReleases = std::move(releases); }

    /// The set of a release that was added first stays in force, so that the rules never change under a design: a
    /// later set of the same release is dropped. False when it was.
    bool Add(RuleSet ruleSet);
    /// One set at most for each release.
    std::size_t Count() const { return m_loadedRules.size(); }

    /// The set of the product's release; else, after a warning, that of the fallback release; else null, which the
    /// caller reports. It lives as long as the library.
    const RuleSet* GetRuleSet(const Product& product) const;
    /// The same without the log lines.
    const RuleSet* FindRuleSet(const Product& product) const;

private:
    QString FallbackRelease() const;
    QString TargetRelease(const Product& product) const;
    const RuleSet* FindRelease(const QString& release) const;

    QStringList m_currentReleases = BuiltInReleases();
    std::deque<RuleSet> m_loadedRules;
};

} // namespace Helvard::Data
