#pragma once

#include "data/Forward.h"

namespace Helvard::Data {
class IDataContext;
} // namespace Helvard::Data

namespace Helvard::UI {

/// What stands between a saved design and its editing. The defaults are those of a design that nothing hinders.
struct DesignValidity {
    bool countryMatches = true;
    bool legacy = false;
    bool editable = true;
};

/// Checks a saved design against the user's country and the selected product, and logs what is amiss.
DesignValidity CheckSavedDesign(const Data::Design& design, const Data::IDataContext& dataContext);

/// Whether the product has every component and finish of the car. The first that it lacks is logged as an error.
bool CheckComponentValidity(const Data::Design& design, const Data::Product& product);

} // namespace Helvard::UI
