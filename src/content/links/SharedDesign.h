#pragma once

#include "data/Forward.h"
#include "data/reference/Country.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace Helvard::Content {

/// A design that was shared through the back end, made the user's own. Null when the text is no design.
Data::DesignPtr ReadSharedDesign(const QByteArray& json);

/// The country of that ISO alpha-3 code in the user's market; in the marine market that is the marine pseudo-country
/// alone, whose code may come in any case. Nothing for any other code.
std::optional<Data::Country> CountryOfUsersMarket(const QString& alpha3);
/// Makes it the user's country, and saves the user's settings.
void MakeUsersCountry(const Data::Country& country);

} // namespace Helvard::Content
