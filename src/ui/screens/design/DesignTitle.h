#pragma once

#include <QString>

namespace Helvard::Data {
class IDataContext;
} // namespace Helvard::Data

namespace Helvard::UI {

/// What stands over the car: the current design's `DisplayName`. Throws `Failure` without a current design.
QString DesignTitle(const Data::IDataContext& dataContext);

} // namespace Helvard::UI
