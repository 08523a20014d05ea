#pragma once

#include "platform/core/JsonRecord.h"

#include <QString>

namespace Helvard::Data {

/// The maker's web presence in a country. The record named "global" serves the countries without one of their own.
struct DomainInfo {
    /// A web address.
    QString privacyStatement;
    QString alpha3;
    QString name;

    HELVARD_JSON_RECORD(DomainInfo, privacyStatement, alpha3, name)
};

} // namespace Helvard::Data
