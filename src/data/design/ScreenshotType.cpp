/*
 * Converts screenshot types to their names and back through one table, in which a member's numeric
 * value is its index.
 */
#include "data/design/ScreenshotType.h"

#include "platform/core/Log.h"
#include "platform/core/Text.h"

#include <algorithm>
#include <array>

namespace Helvard::Data {
namespace {

/// In the order of the members' values.
constexpr auto Names =
    std::to_array<QStringView>({u"Front", u"Diagonal", u"Back", u"Specification", u"Preview", u"Unknown"});

} // namespace

QString ToString(ScreenshotType type)
{
    // `at` throws for a value outside the table, such as 6.
    return Names.at(static_cast<std::size_t>(type)).toString();
}

ScreenshotType GetScreenshotTypeEnum(const QString& typeName)
{
    // The whole text must match, letter case included: "Back" is found at index 2, while "back"
    // ends in Unknown.
    const auto match = std::ranges::find(Names, QStringView(typeName));
    if (match != Names.end())
        return static_cast<ScreenshotType>(match - Names.begin());
    Log::Error(u"Could not parse screenshot type of "_s + typeName);
    return ScreenshotType::Unknown;
}

} // namespace Helvard::Data
