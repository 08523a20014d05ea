/*
 * Keeps two separate records of a design's screenshots: the file names in `imagePathPairs`, which
 * are stored with the design, and the images in `m_cachedScreenshots`, which stay in memory.
 * Changing one does not update the other. Both hold one entry for a type when filled through the
 * methods here, as adding a type again replaces its entry.
 */
#include "data/design/Design.h"

#include "platform/core/Log.h"
#include "platform/core/Text.h"

#include <algorithm>
#include <utility>

namespace Helvard::Data {

void Design::AddImagePath(ScreenshotType type, const QString& path)
{
    const QString typeName = Data::ToString(type);
    const auto pair = std::ranges::find(imagePathPairs, typeName, &ImagePathPair::type);
    if (pair == imagePathPairs.end())
        imagePathPairs.push_back({typeName, path});
    else
        pair->path = path;
}

std::vector<ImagePathPair> Design::GetLegacyImagePaths() const
{
    // The names are built from the current id, so "A" gives "A-0.png" for the front and
    // "A-spec.png" for the specification. Giving the design another id changes the answer.
    return {{Data::ToString(ScreenshotType::Front), id + u"-0.png"_s},
            {Data::ToString(ScreenshotType::Diagonal), id + u"-1.png"_s},
            {Data::ToString(ScreenshotType::Back), id + u"-2.png"_s},
            {Data::ToString(ScreenshotType::Preview), id + u"-preview.png"_s},
            {Data::ToString(ScreenshotType::Specification), id + u"-spec.png"_s}};
}

bool Design::HasScreenshot(ScreenshotType type) const
{
    return m_cachedScreenshots.contains(type);
}

std::optional<QImage> Design::TryGetScreenshot(ScreenshotType type) const
{
    if (const auto shot = m_cachedScreenshots.find(type); shot != m_cachedScreenshots.end())
        return shot->second;
    Log::Error(u"Failed to get screenshot %1 for %2"_s.arg(Data::ToString(type), id));
    return std::nullopt;
}

std::optional<Design::Screenshots> Design::TryGetScreenshots(const std::vector<ScreenshotType>& types) const
{
    Screenshots shots;
    for (const ScreenshotType type : types) {
        std::optional<QImage> shot = TryGetScreenshot(type);
        // The first missing type ends the search, so one error line is logged and the images
        // gathered so far are dropped.
        if (!shot)
            return std::nullopt;
        shots.emplace(type, std::move(*shot));
    }
    return shots;
}

std::vector<ScreenshotType> Design::GetMissingScreenshots() const
{
    using enum Data::ScreenshotType;
    // This order is also the order of the result, as erasing keeps the remaining types in
    // sequence.
    std::vector missing{Back, Diagonal, Front, Specification, Preview};
    std::erase_if(missing, [this](ScreenshotType type) { return HasScreenshot(type); });
    return missing;
}

void Design::AddScreenshot(ScreenshotType type, QImage shot)
{
    m_cachedScreenshots.insert_or_assign(type, std::move(shot));
    // The count is taken after the insertion; replacing an image leaves it unchanged.
    Log::Info(u"Added %1 screenshot (%2 loaded)"_s.arg(Data::ToString(type)).arg(m_cachedScreenshots.size()));
}

void Design::SetScreenshots(Screenshots shots)
{
    m_cachedScreenshots = std::move(shots);
}

void Design::ClearScreenshots()
{
    m_cachedScreenshots.clear();
}

} // namespace Helvard::Data
