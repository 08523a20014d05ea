#include "platform/core/Text.h"
#include "support/TestPaths.h"

#include <QImage>

#include <gmock/gmock.h>

namespace Helvard::Sample {
namespace {

/// A wall's chart in the sample's light map of a ceiling in the wide car: the end wall's, or the side wall's.
class WallLight {
public:
    WallLight(const QString& ceiling, bool side)
        : m_map(Testing::SampleFolder() + u"/content/light-maps/WIDE/"_s + ceiling + u"-fffffe.png"_s),
          m_left(side ? ChartSize : 0)
    {
    }

    [[nodiscard]] bool IsNull() const { return m_map.isNull(); }

    /// The light at a share of the wall's width from its corner, and of its height from the ceiling.
    [[nodiscard]] int At(float across, float down) const
    {
        const auto texel = [](float share) { return Margin + int(share * (ChartSize - 2 * Margin - 1)); };
        return qGreen(m_map.pixel(m_left + texel(across), ChartSize + texel(down)));
    }

private:
    static constexpr int ChartSize = 96;
    static constexpr int Margin = 4;

    QImage m_map;
    int m_left;
};

// Spots and lensed strips alike light a wall most a little below the ceiling, and less along the ceiling's edge,
// into the corners and towards the floor.
TEST(LightMap, EveryLuminaireLeavesTheCeilingsEdgeTheCornersAndTheFootOfAWallDarker)
{
    for (const QString& ceiling : {u"VZ80"_s, u"VZ94"_s}) {
        for (const bool side : {false, true}) {
            SCOPED_TRACE((ceiling + (side ? u" side wall"_s : u" end wall"_s)).toStdString());
            const WallLight wall(ceiling, side);
            ASSERT_FALSE(wall.IsNull());
            int brightest = 0;
            for (const float down : {0.05f, 0.1f, 0.15f, 0.2f, 0.3f})
                brightest = std::max(brightest, wall.At(0.5f, down));
            EXPECT_LT(wall.At(0.5f, 0), brightest - 20);
            EXPECT_LT(wall.At(0, 0.1f), brightest - 20);
            EXPECT_LT(wall.At(0.5f, 1), brightest * 3 / 4);
        }
    }
}

} // namespace
} // namespace Helvard::Sample
