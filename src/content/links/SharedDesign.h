#pragma once

#include "data/Forward.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace Helvard::Content {

/// A design that was shared through the back end, made the user's own. Null when the text is no design.
Data::DesignPtr ReadSharedDesign(const QByteArray& json);

/// Makes it the user's country and gives its name; nothing when no country has the code.
std::optional<QString> SwitchToCountry(const QString& alpha3);

} // namespace Helvard::Content
