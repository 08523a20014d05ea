/*
 * Renders sample cars and judges the pictures by the colours and transparency of single pixels.
 * The fixture takes a picture from a given angle and keeps the camera with it, so that a place in
 * the car can be traced to its pixel; the car has to be built first. Side walls in two contrasting
 * finishes show which wall a pixel belongs to. Further tests check the framing of the screenshots,
 * the card made from them and the capture of a single camera.
 */
#include "SampleCar.h"

#include "app/localization/LocalizationController.h"
#include "scene/screenshots/ScreenshotController.h"
#include "scene/screenshots/Screenshotter.h"
#include "scene/screenshots/ShareImageGenerator.h"

#include <gmock/gmock.h>

namespace Helvard::Testing {
namespace {

using Controllers::ScreenshotController;
using Data::ScreenshotType;
using Studio::CarStudio;

constexpr QSize Picture(300, 400);

class CarPicture : public SampleCar {
protected:
    // Replaces camera and picture together, because ColorAt is right only with the camera that
    // took the picture.
    void Photograph(float yaw)
    {
        camera = CarStudio::OrbitCamera(yaw, 0, Picture, 45);
        picture = CarStudio::Render(camera, Picture);
    }

    /// At a point of the car's box, given from -1 to 1 on each axis.
    QColor ColorAt(QVector3D place) const
    {
        const Graphics::Bounds box = Scene().ReflectionBounds();
        // Scales the place by half the box on each axis. In a car 2.4 m high on a floor at 0, a y
        // of -0.6 gives 1.2 - 0.72 = 0.48 m.
        return picture.pixelColor(camera.Project(box.Center() + box.Extents() * place, Picture).toPoint());
    }

    // The margins between red and blue keep white, grey and steel from passing as either colour.
    static bool IsTerracotta(const QColor& color) { return color.red() > color.blue() + 50; }
    static bool IsPetrolBlue(const QColor& color) { return color.blue() > color.red() + 25; }

    Graphics::Camera camera;
    QImage picture;
};

TEST_F(CarPicture, WallBIsOnTheRightFromTheDoorAndOnTheLeftFromBehind)
{
    Open("tide");
    Choice(Type::WallB).finish = "LP5";
    Choice(Type::WallD).finish = "LP4";
    ASSERT_TRUE(studio.Build());

    // From behind, the sides swap in the picture while the finishes stay on their walls, so a
    // mirrored car would fail.
    for (const float yaw : {0.0F, 180.0F}) {
        Photograph(yaw);
        const QVector3D onB(1, -0.6F, 0.1F);
        const bool onTheRight = camera.Project(onB, Picture).x() > Picture.width() / 2.0;
        EXPECT_EQ(onTheRight, yaw == 0);
        EXPECT_PRED1(IsTerracotta, ColorAt(onB));
        EXPECT_PRED1(IsPetrolBlue, ColorAt({-1, -0.6F, 0.1F}));
    }
}

TEST_F(CarPicture, AnAllSteelCarIsSeenFromWithinAndIsNotBlackFromAnySide)
{
    Open("metro");
    Choice(Type::WallC).finish = "F";
    ASSERT_TRUE(studio.Build());

    // Pairs each angle with a place on the wall that it looks at: 0 with the back, 90 with wall B,
    // 180 with the front and 270 with wall D.
    const std::vector<std::pair<float, QVector3D>> farWalls{
        {0, {0.1F, -0.5F, 1}}, {90, {1, -0.5F, 0.1F}}, {180, {0.2F, -0.5F, -1}}, {270, {-1, 0.4F, 0.1F}}};
    for (const auto& [yaw, place] : farWalls) {
        Photograph(yaw);
        // Full opacity at the far wall shows that something is drawn there. The lightness range
        // excludes black as well as glaring white.
        EXPECT_EQ(ColorAt(place).alpha(), 255) << yaw;
        EXPECT_THAT(ColorAt(place).lightness(), testing::AllOf(testing::Gt(95), testing::Lt(240))) << yaw;
    }
}

TEST_F(CarPicture, TheMirrorShowsTheSideWallOppositeTheEye)
{
    Open("meadow");
    Choice(Type::WallB).finish = "LP5";
    Choice(Type::WallD).finish = "LP4";
    ASSERT_TRUE(studio.Build());

    // A yaw of 90 faces wall B, so at 50 the eye is nearer wall D and the mirror at the back shows
    // wall B. At -50 it is the other way round.
    Photograph(50);
    EXPECT_PRED1(IsTerracotta, ColorAt({0.5F, 0.3F, 1}));
    Photograph(-50);
    EXPECT_PRED1(IsPetrolBlue, ColorAt({-0.5F, 0.3F, 1}));
}

TEST_F(CarPicture, ScreenshotsFrameTheWholeCarWithoutHalfTransparentPixels)
{
    const Controllers::LocalizationController localization;
    Open("skyline");
    ASSERT_TRUE(studio.Build());

    const auto shots = ScreenshotController::TakeScreenshots();
    for (const ScreenshotType type :
         {ScreenshotType::Front, ScreenshotType::Diagonal, ScreenshotType::Back, ScreenshotType::Preview}) {
        const QImage& shot = shots.at(type);
        QRect car;
        int translucent = 0;
        // Sampling each third pixel in both directions reads about a ninth of the picture.
        for (int y = 0; y < shot.height(); y += 3) {
            for (int x = 0; x < shot.width(); x += 3) {
                const int alpha = qAlpha(shot.pixel(x, y));
                // Fully opaque pixels extend the rectangle around the car, and uniting it with an
                // empty QRect changes nothing. An alpha of 1 still counts as transparent.
                car |= alpha == 255 ? QRect(x, y, 1, 1) : QRect();
                translucent += alpha > 1 && alpha < 255 ? 1 : 0;
            }
        }
        EXPECT_EQ(translucent, 0);
        // With steps of 3, an opaque sample in the outermost row or column fails this. So does a
        // shot without any opaque pixel, since contains is false for a null rectangle.
        EXPECT_TRUE(shot.rect().adjusted(3, 3, -3, -3).contains(car));
        EXPECT_GT(car.height(), shot.height() * 2 / 3);
    }
    EXPECT_NE(shots.at(ScreenshotType::Front), shots.at(ScreenshotType::Back));

    // The window's sky is the only blue in these pictures.
    const QImage& card = shots.at(ScreenshotType::Specification);
    const QImage hd = ShareImageGenerator::GenerateHDImage(shots.at(ScreenshotType::Front));
    EXPECT_PRED1(IsPetrolBlue, card.pixelColor(480, 560));
    EXPECT_PRED1(IsPetrolBlue, hd.pixelColor(800, 580));
    EXPECT_EQ(ScreenshotController::GetDefaultScreenshot(ScreenshotType::Specification).size(), card.size());
}

TEST_F(CarPicture, TheCardNeedsAFrontCameraAndTakesNoneOfItsOwn)
{
    const Controllers::LocalizationController localization;
    Open("skyline");
    ASSERT_TRUE(studio.Build());

    // The second entry asks for a card of 32 by 32 pixels, a request that must have no effect but
    // a warning.
    const std::vector<Controllers::ScreenshotCameraSettings> cameras{
        {.type = ScreenshotType::Front, .resolution = {32, 32}},
        {.type = ScreenshotType::Specification, .resolution = {32, 32}}};
    // The card is composed from the front picture at a size of its own, hence wider than the 32
    // pixels asked for.
    EXPECT_GT(ScreenshotController::TakeScreenshotsWith(cameras).at(ScreenshotType::Specification).width(), 32);
    EXPECT_TRUE(log.Has(LogLevel::Warning, u"Don't take separate shots"_s));
    // The last entry alone leaves the card without a front picture to be made from.
    EXPECT_ANY_THROW(ScreenshotController::TakeScreenshotsWith(std::span(cameras).last(1)));
}

TEST_F(CarPicture, ACameraThatIsOffCanStillBeCaptured)
{
    Graphics::StageCamera idle;
    idle.clearColor = Qt::red;
    // With no layers nothing is drawn, so the picture consists of the clear colour alone.
    idle.layers = 0;
    // Without a target there is nothing to read the picture from.
    EXPECT_ANY_THROW(Screenshotter::Capture(idle));

    idle.target = Graphics::Texture::RenderTarget({8, 4});
    const QImage copy = Screenshotter::Capture(idle);
    EXPECT_EQ(copy.size(), QSize(8, 4));
    // Red proves that the capture rendered the camera and did not just copy a blank target.
    EXPECT_EQ(copy.pixelColor(4, 2), QColor(Qt::red));
}

} // namespace
} // namespace Helvard::Testing
