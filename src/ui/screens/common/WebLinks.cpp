/*
 * Reads the web links from the settings and finds the privacy statement for a country.
 */
#include "ui/screens/common/WebLinks.h"

#include "data/reference/DomainInfo.h"
#include "data/store/IDataContext.h"
#include "platform/core/Settings.h"
#include "platform/core/Text.h"

#include <algorithm>

namespace Helvard::UI {

WebLinks WebLinks::Current()
{
    return Settings::Instance().Section<WebLinks>("links");
}

QString PrivacyStatementAddress(const Data::IDataContext& dataContext, const QString& alpha3)
{
    const std::vector<Data::DomainInfo>& domains = dataContext.DomainInfos();
    auto domain = std::ranges::find(domains, alpha3, &Data::DomainInfo::alpha3);
    // A country listed without a statement counts as not listed. The fallback entry is found by
    // its name, not by its country code.
    if (domain == domains.end() || domain->privacyStatement.isEmpty())
        domain = std::ranges::find(domains, u"global"_s, &Data::DomainInfo::name);
    return domain == domains.end() ? QString() : domain->privacyStatement;
}

} // namespace Helvard::UI
