#pragma once

#include "data/Forward.h"
#include "data/catalogue/GenericComponent.h"

#include <optional>
#include <vector>

namespace Helvard::UI {

/// What the tabs of the tabbed wall editor offer for the selected wall. All are copies: the catalogue stays as it is.
struct WallTabContents {
    std::vector<Data::GenericComponent> materials;
    /// With deco packages the decorative glass is not among the materials, but split into these two.
    std::optional<Data::GenericComponent> decoGlass;
    std::optional<Data::GenericComponent> fullMirrorGlass;
    /// The user's own finishes from photos.
    Data::GenericComponent custom;

    static WallTabContents For(const Data::IDataContext& dataContext, bool useDecoPackage);
};

} // namespace Helvard::UI
