#pragma once

#include "platform/core/JsonRecord.h"

#include <QString>

namespace Helvard::Data {
class IDataContext;
} // namespace Helvard::Data

namespace Helvard::UI {

/// The maker's web pages: the section "links" of the settings.
struct WebLinks {
    QString legalNotice;
    QString appUpdate;
    QString contactPage;

    static WebLinks Current();

    HELVARD_JSON_RECORD(WebLinks, legalNotice, appUpdate, contactPage)
};

/// The address of the statement for that country code, else of the global one; empty when there is neither.
QString PrivacyStatementAddress(const Data::IDataContext& dataContext, const QString& alpha3);

} // namespace Helvard::UI
