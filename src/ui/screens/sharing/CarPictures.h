#pragma once

#include "data/design/Design.h"

#include <array>
#include <span>
#include <vector>

namespace Helvard::UI {

/// The views of the car that are shown and shared, in their order.
inline constexpr std::array CarViews{Data::ScreenshotType::Front, Data::ScreenshotType::Diagonal,
                                     Data::ScreenshotType::Back};

/// The design's screenshots of those views, up to the first that it lacks, which is logged as an error.
inline std::vector<QImage> CarPictures(const Data::Design& design, std::span<const Data::ScreenshotType> views)
{
    std::vector<QImage> pictures;
    for (const Data::ScreenshotType view : views) {
        std::optional<QImage> picture = design.TryGetScreenshot(view);
        if (!picture)
            break;
        pictures.push_back(std::move(*picture));
    }
    return pictures;
}

} // namespace Helvard::UI
