/*
 * Chooses the compiled rules for a product: its target release is worked out, looked up by exact
 * name among the loaded sets, and replaced by the last current release when no set matches. Sets
 * are only appended to a deque, which leaves its elements in place, so pointers handed out earlier
 * survive later additions.
 */
#include "rules/service/RuleLibrary.h"

#include "data/IHelvardIdentifiable.h"
#include "data/catalogue/Product.h"
#include "platform/core/Log.h"

#include <algorithm>

namespace Helvard::Data {

QStringList RuleLibrary::BuiltInReleases()
{
    return {u"R19.2"_s, u"R20.1"_s, u"R20.2"_s, u"R21.1"_s};
}

bool RuleLibrary::Add(RuleSet ruleSet)
{
    if (std::ranges::find(m_loadedRules, ruleSet.Release(), &RuleSet::Release) != m_loadedRules.end())
        return false;
    m_loadedRules.push_back(std::move(ruleSet));
    return true;
}

const RuleSet* RuleLibrary::GetRuleSet(const Product& product) const
{
    const QString target = TargetRelease(product);
    if (const RuleSet* own = FindRelease(target))
        return own;

    const RuleSet* fallback = FindRelease(FallbackRelease());
    if (fallback) {
        Log::Warning(u"Couldn't find ruleset for %1 (%2) using fallback %3"_s.arg(
            product.id, target.isEmpty() ? u"Unknown target set"_s : target, FallbackRelease()));
    }
    return fallback;
}

const RuleSet* RuleLibrary::FindRuleSet(const Product& product) const
{
    const RuleSet* own = FindRelease(TargetRelease(product));
    return own ? own : FindRelease(FallbackRelease());
}

QString RuleLibrary::FallbackRelease() const
{
    return m_currentReleases.isEmpty() ? QString() : m_currentReleases.last();
}

QString RuleLibrary::TargetRelease(const Product& product) const
{
    if (!product.productRelease.isEmpty())
        return product.productRelease;
    if (!product.releases.empty())
        return product.releases.front().id;
    // With neither field filled, the fallback counts as the product's own release only if the
    // product lists it; otherwise the empty text misses, and GetRuleSet takes the fallback with a
    // warning.
    return FindById(product.productReleases, FallbackRelease()) ? FallbackRelease() : QString();
}

const RuleSet* RuleLibrary::FindRelease(const QString& release) const
{
    const auto found = std::ranges::find(m_loadedRules, release, &RuleSet::Release);
    // An empty name matches nothing, not even a set added under one.
    return release.isEmpty() || found == m_loadedRules.end() ? nullptr : &*found;
}

} // namespace Helvard::Data
