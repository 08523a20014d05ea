#pragma once

#include <QString>

namespace Helvard::Data {
class IDataContext;
} // namespace Helvard::Data

namespace Helvard::UI {

/// What stands over the car: "theme, name" for a predesign, the name alone for the user's own design.
/// Throws `Failure` without a current design.
QString DesignTitle(const Data::IDataContext& dataContext);

} // namespace Helvard::UI
