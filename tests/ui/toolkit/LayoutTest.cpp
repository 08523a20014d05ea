/*
 * Checks how widgets arrange themselves: grid columns for a width, region variants, localized
 * labels and a sliding child, along with the reading of hexadecimal colours. Most of it runs on
 * small scenes given as inline QML, but the grid arithmetic and the colours are tested as plain
 * functions. Simulated time carries the slide from its start to its end.
 */
#include "support/WidgetStage.h"
#include "ui/toolkit/layout/GridScaler.h"
#include "ui/toolkit/layout/SlidingLayoutChanger.h"
#include "ui/toolkit/theme/ZelvorPaletteColor.h"

#include <QSignalSpy>

#include <gmock/gmock.h>

namespace Helvard::UI {
namespace {

class Layout : public testing::Test, protected Testing::WidgetStage {};

TEST_F(Layout, AGridGetsTheColumnsThatThereIsRoomFor)
{
    const GridMeasures grid{.cellSize = {95, 95}, .spacing = {10, 10}};
    // Each column counts with its spacing: 414 / (95 + 10) is 3.9, so three fit, even though four
    // cells with three gaps would need just 410. Equalizing shares what the cells leave over among
    // the columns: (414 - 3 * 95) / 3 = 43. At 200 one column would fit with spacing, but the
    // minimum asks for two, and without spacing they take 190.
    const std::tuple<qreal, GridFit, int, qreal> cases[] = {
        // width, fit, columns, spacing
        {414, {1, 4}, 3, 10},
        {414, {1, 2}, 2, 10},
        {414, {.minimumColumns = 1, .maximumColumns = 4, .elementCount = 2}, 2, 10},
        {414, {.minimumColumns = 1, .maximumColumns = 4, .equalizeSpacing = true}, 3, 43},
        {200, {.minimumColumns = 2, .maximumColumns = 4, .removeSpacing = true}, 2, 0},
    };
    for (const auto& [width, fit, columns, spacing] : cases) {
        const GridMeasures resized = ResizeGridLayoutGroup::Resize(grid, width, fit);
        EXPECT_EQ(resized.columns, columns);
        EXPECT_EQ(resized.spacing.width(), spacing);
    }
}

TEST_F(Layout, AGridScalerFollowsItsWidth)
{
    Open(R"(GridScaler { objectName: "fit"; fitMinimumAmount: true; maxFitAmount: 9; minimumPadding: 4
                         Item {} Item {} Item { objectName: "third" } }
            GridScaler { width: 360; cellSize: Qt.size(100, 100); Item { objectName: "scaled" } })");
    // At first all three items share a row. At 220 two cells, their gap and the padding need 2 *
    // 95 + 8 + 2 * 4 = 206, so the third item wraps to the start of the next row.
    EXPECT_EQ(Get(u"third"_s).position(), QPointF(4 + 2 * (95 + 8), 4));
    Get(u"fit"_s).setWidth(220);
    EXPECT_EQ(Get(u"third"_s).position(), QPointF(4, 4 + 95 + 8));
    // In the grid 360 wide, a cell of 100 shrinks to 100 * 360 / 414.
    EXPECT_NEAR(Get(u"scaled"_s).width(), 86.96, 0.01);
}

TEST_F(Layout, ACountrysVariantWinsOverItsRegions)
{
    // India matches both variants, and asia is listed first in the scene, so a country code beats
    // list order. Finland and a missing country match neither and fall back to the default.
    const std::pair<std::optional<Data::Country>, const char*> cases[] = {
        {Data::Country{{}, u"IND"_s, u"AS"_s}, "india"},
        {Data::Country{{}, u"JPN"_s, u"AS"_s}, "asia"},
        {Data::Country{{}, u"FIN"_s, u"EU"_s}, "usual"},
        {std::nullopt, "usual"},
    };
    for (const auto& [country, shown] : cases) {
        // Set before the scene is opened, so every case starts with a new element that finds its
        // country in place.
        store.UserSettings().country = country;
        Open(R"(RegionSpecificElement { defaultVersion: usual
                    alternatives: [RegionVariant { variantObject: asia; regionCodes: ["AS"] },
                                   RegionVariant { variantObject: india; countryCodes: ["IND"] }]
                    Text { id: usual; text: "usual" } Text { id: asia; text: "asia" }
                    Text { id: india; text: "india" } })");
        EXPECT_THAT(ui.Texts(), testing::ElementsAre(QString::fromLatin1(shown)));
    }
}

TEST_F(Layout, ALocalizedLabelCapitalizesAndFollowsTheLanguage)
{
    Open(
        R"(UiElementLocalizer { localizationKey: "ui-mobile-share-card-hd-image-tip"; capitalizeFirstLetters: true })");
    EXPECT_TRUE(ui.Shows(u"Hd Image"_s));
    // The open label changes without being reopened. A letter after a hyphen stays small, unlike
    // one after a space.
    SetLanguage(u"de"_s);
    EXPECT_TRUE(ui.Shows(u"Hd-bild"_s));
}

TEST_F(Layout, AChildSlidesToTheTop)
{
    Open(
        R"(SlidingLayoutChanger { Item { width: 9; height: 50 } Item { objectName: "second"; width: 9; height: 20 } })");
    auto& changer = Get<SlidingLayoutChanger>();
    const QSignalSpy finished(&changer, &SlidingLayoutChanger::AnimationFinished);
    // The second child starts at 50, below the first; it is caught between 50 and 0 on the way,
    // and the end is signalled once.
    changer.MoveToFirst(&Get(u"second"_s), false);
    time.Advance(0.3);
    EXPECT_THAT(Get(u"second"_s).y(), testing::AllOf(testing::Gt(0), testing::Lt(50)));
    time.Advance(2);
    EXPECT_EQ(Get(u"second"_s).y(), 0);
    EXPECT_EQ(finished.size(), 1);
}

TEST(Palette, ReadsHexadecimalColours)
{
    using namespace ZelvorPaletteColor;
    // The leading # is optional, three digits are doubled to six, and a length such as five gives
    // black.
    EXPECT_EQ(HexToColor(u"#0071b9"_s), GetColor(PaletteColor::Blue, ColorLightness::Base, ColorTheme::Light));
    EXPECT_EQ(HexToColor(u"3e1010"_s), GetColor(PaletteColor::Red, ColorLightness::Background, ColorTheme::Dark));
    EXPECT_EQ(HexToColor(u"abc"_s), QColor(0xaa, 0xbb, 0xcc));
    EXPECT_EQ(HexToColor(u"12345"_s), QColor(Qt::black));
}

} // namespace
} // namespace Helvard::UI
