/*
 * Drives the stereo view from the design screen into the car and back, with mouse moves turning
 * the head and a held finger walking it. StartStereo needs the design screen to be showing, so the
 * tests open a car first. What the user would see is measured from screenshots: SeenAt hangs a
 * coloured probe before the head and finds it again in each eye's half of the picture. The other
 * tests cover leaving, switches that overlap and the way to and from AR, and the tour at the end
 * only takes pictures.
 */
#include "XrJourney.h"

#include "app/services/TransitionController.h"
#include "platform/graphics/ShaderNames.h"
#include "platform/graphics/Stage.h"
#include "platform/ui/Screen.h"
#include "scene/materials/ReflectionController.h"

#include <QTest>

namespace Helvard::Testing {
namespace {

/// In the development host, where the mouse stands in for the gyroscope.
class StereoJourney : public XrJourney {
protected:
    // Set in the constructor, so that the option is in place before a test body starts the app.
    StereoJourney() { options.setup = Setup::DevelopmentHost; }

    void StartStereo()
    {
        ui.Tap(u"designView/vrButton"_s);
        ui.Tap(u"vrEntryView/startButton"_s);
        WaitForStereo();
    }

    static const Graphics::Node& Head() { return *Vr().CardboardCamera().node; }

    // Turns the head by a mouse move. The leave event and the move to a fixed start come first, so
    // that the distance counts from (100, 200) and not from where the previous call ended. A test
    // below expects 225 pixels to turn the head 90 degrees, which is 0.4 degrees per pixel.
    void MoveMouse(QPoint by)
    {
        const QPoint start(100, 200);
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(&UI::Window::Instance(), &leave);
        QTest::mouseMove(&UI::Window::Instance(), start);
        QTest::mouseMove(&UI::Window::Instance(), start + by);
        time.Step();
    }

    void HoldFinger(QPointF point, int frames) { ui.Drag(point, point, frames - 1); }

    /// How far right of its lens's axis each eye shows a point in front of the head, in pixels.
    std::array<double, 2> SeenAt(QVector3D fromHead)
    {
        // Unlit, so that the light in the car can't change the colour by which the probe is found.
        auto magenta = std::make_shared<Graphics::Material>(Graphics::Shader::Unlit);
        magenta->SetColor(Graphics::Property::BaseColor, Qt::magenta);
        const Graphics::NodePtr probe = Graphics::Node::Create({}, &Graphics::Stage::Instance().World().Root());
        probe->SetMesh(Graphics::Mesh::Box(Graphics::Bounds::FromCenterAndSize({}, {0.012F, 0.012F, 0.001F})));
        probe->SetMaterials({magenta});
        probe->SetWorldPosition(Head().WorldMatrix().map(fromHead));
        time.Step();
        const QImage screen = ui.Screenshot();
        // The probe leaves the scene before the next call adds its own; two at once would blur the
        // mean position.
        probe->Detach();

        std::array<double, 2> sum{};
        std::array<int, 2> count{};
        const int half = screen.width() / 2;
        for (int y = 0; y < screen.height(); ++y) {
            for (int x = 0; x < screen.width(); ++x) {
                // Magenta has full blue and no green, so 255 > 0 + 128 holds, while white or grey,
                // with blue equal to green, never passes.
                if (const QRgb pixel = screen.pixel(x, y); qBlue(pixel) > qGreen(pixel) + 128) {
                    // Counts from the middle of the screen to the centre of the pixel. The left
                    // half of the picture goes to index 0, the right half to index 1.
                    sum.at(x / half) += x + 0.5 - half;
                    ++count.at(x / half);
                }
            }
        }
        // The lens axes lie LensOffset to either side of the middle, so a left mean of exactly
        // -LensOffset becomes 0. An eye that doesn't show the probe divides zero by zero, and the
        // resulting NaN fails the caller's EXPECT_NEAR.
        return {sum[0] / count[0] + LensOffset, sum[1] / count[1] - LensOffset};
    }

    static constexpr double PixelsPerMetre = UI::Screen::Dpi / 0.0254;
    static constexpr double LensOffset = 0.03 * PixelsPerMetre;
};

TEST_F(StereoJourney, EachEyeSeesTheCarFromItsOwnPlaceThroughItsLens)
{
    OpenCar();
    StartStereo();
    EXPECT_TRUE(UI::Screen::IsLandscape());
    EXPECT_TRUE(UI::Screen::NeverSleeps());
    EXPECT_FALSE(SceneManager::Instance().OcclusionComponentsOn());
    // A map that arrives late has the reflection drawn again.
    Controllers::ReflectionController::Instance().FlushAndRender();
    // The reflection is drawn over several frames, so the check that follows has to wait for its
    // end.
    ui.WaitUntil("the reflection", [] { return !Controllers::ReflectionController::Instance().IsRendering(); });
    EXPECT_FALSE(SceneManager::Instance().OcclusionComponentsOn()) << "the reflection leaves the occlusion boxes off";
    // Inside the car, at eye height in the middle of its width, with the back wall across the car.
    const Graphics::Bounds car = SceneManager::Instance().MeshBoundaries();
    EXPECT_FLOAT_EQ(Head().WorldPosition().y(), 1.6F);
    EXPECT_NEAR(Head().WorldPosition().x(), car.Center().x(), 1e-4F);
    EXPECT_GT(Head().WorldPosition().z(), car.min.z() + 0.2F) << "the head is not inside the car";
    // The head looks along +z, from near the car's min.z to the back wall at max.z.
    EXPECT_LT((Head().Forward() - QVector3D(0, 0, 1)).length(), 1e-4F);
    EXPECT_GT(car.max.z() - Head().WorldPosition().z(), 0.75F * car.Size().z()) << "the back wall is too near";

    // Turns a distance on the screen into the tangent of the angle at which the lens shows it. For
    // r = 0.5 the polynomial gives 0.5 * (1 + 0.11025 + 0.00975) = 0.56.
    const auto throughLens = [](double pixels) {
        const double r = pixels / PixelsPerMetre / 0.042;
        return r * (1 + 0.441 * r * r + 0.156 * r * r * r * r);
    };
    for (const QVector3D point : {QVector3D(0, 0, 0.25F), QVector3D(0, 0, 0.5F), QVector3D(0.3F, 0, 0.5F)}) {
        const auto [left, right] = SeenAt(point);
        // The eyes sit 0.03 m to either side of the head. The point (0.3, 0, 0.5) is therefore
        // expected at 0.33 / 0.5 = 0.66 for the left eye and at 0.27 / 0.5 = 0.54 for the right.
        EXPECT_NEAR(throughLens(left), (point.x() + 0.03) / point.z(), 0.006);
        EXPECT_NEAR(throughLens(right), (point.x() - 0.03) / point.z(), 0.006);
    }
}

TEST_F(StereoJourney, TheUserLooksAroundWalksUpToTheLimitAndReturns)
{
    OpenCar();
    StartStereo();
    const QVector3D start = Head().WorldPosition();
    const QImage ahead = ui.Screenshot();
    MoveMouse({225, 50});
    EXPECT_LT((Head().WorldRotation().toEulerAngles() - QVector3D(20, 90, 0)).length(), 0.1F);
    // The first look aside may keep the picture for a few frames, while the programs that it needs are tried.
    ui.WaitUntil(
        "the picture to turn with the head", [&] { return ui.Screenshot() != ahead; }, 1);

    // The head now faces +x, and although it also looks down by 20 degrees, the walk stays level.
    HoldFinger({400, 200}, 15);
    EXPECT_LT(Head().WorldPosition().distanceToPoint(start + QVector3D(0.5F, 0, 0)), 0.01F);
    // At 0.5 m in 15 frames, 120 more would make 4 m, so the limit is expected to end the walk.
    // The tolerance of 0.04 m is a little more than one frame's step of about 0.033 m.
    HoldFinger({400, 200}, 120);
    const Graphics::Bounds car = SceneManager::Instance().MeshBoundaries();
    const float limit = 3 * std::max(car.Extents().x(), car.Extents().y());
    EXPECT_THAT(Head().WorldPosition().distanceToPoint(car.Center()),
                testing::AllOf(testing::Lt(limit), testing::Gt(limit - 0.04F)));
    EXPECT_TRUE(log.Has(LogLevel::Log, u"Hit bounds"_s));

    MoveMouse({450, 0});
    const QVector3D end = Head().WorldPosition();
    // One touch serves two checks: held on the button it must not move the head, and released it
    // leaves stereo.
    HoldFinger(ui.CentreOf(ui.Find(u"stereoOverlay/exitButton"_s)), 10);
    EXPECT_EQ(Head().WorldPosition(), end) << "a finger on a control does not walk";
    WaitForState(StateType::Design);
    WaitForCar();
    EXPECT_FALSE(UI::Screen::IsLandscape() || UI::Screen::NeverSleeps());
    ExpectDesignScreen();
}

TEST_F(StereoJourney, SwitchesThatOvertakeEachOtherEndInTheLastOne)
{
    OpenCar();
    for (const double seconds : {0.5, 2.5}) {
        ui.Tap(u"designView/vrButton"_s);
        ui.Tap(u"vrEntryView/startButton"_s);
        // Leaves without waiting for stereo, so that the way back begins at two different moments
        // of the way in.
        time.Advance(seconds);
        Vr().DeactivateVR();
        WaitForState(StateType::Design);
        WaitForCar();
        ExpectDesignScreen();
    }

    StartStereo();
    ui.PressBack();
    OpenPredesign(u"altavo-500"_s, u"U201"_s);
    // Nothing waits for the design screen between the back key and the next design. The three
    // seconds afterwards give a late switch time to show itself as a landscape screen or a
    // leftover fade.
    time.Advance(3);
    EXPECT_FALSE(UI::Screen::IsLandscape());
    EXPECT_EQ(Controllers::TransitionController::Instance().CurrentFadeColor().alpha(), 0);
    ExpectDesignScreen();
}

TEST_F(StereoJourney, TheEntryScreenAndArLeadToEachOther)
{
    OpenCar();
    ui.Tap(u"designView/vrButton"_s);
    EXPECT_TRUE(ui.Shows(u"vrEntryView/In your room"_s) && ui.Shows(u"vrEntryView/Leave"_s));
    for (int round = 0; round < 3; ++round) {
        // On the entry screen the back key leads to AR, whereas the screen's own back button,
        // tapped at the end, leads to the design.
        ui.PressBack();
        EXPECT_TRUE(Ar().ArActive());
        EXPECT_FALSE(Controllers::CameraController::Instance().CameraActive());
        ui.Tap(u"arView/vrButton"_s);
        EXPECT_FALSE(Ar().ArActive());
    }
    ui.Tap(u"vrEntryView/leaveButton"_s);
    EXPECT_FALSE(ui.Shows(u"leavePrompt/changeProduct"_s));
    ui.PressBack();
    ui.Tap(u"vrEntryView/backButton"_s);
    ExpectDesignScreen();
}

class StereoTour : public StereoJourney {};

TEST_F(StereoTour, FromTheEntryIntoTheCarAndOutOfItsDoor)
{
    OpenCar();
    ui.Tap(u"designView/vrButton"_s);
    Snap(u"stereo-entry"_s);
    ui.Tap(u"vrEntryView/startButton"_s);
    WaitForStereo();
    Snap(u"stereo-start"_s);
    MoveMouse({110, 50});
    Snap(u"stereo-inside"_s);
    MoveMouse({300, 0});
    HoldFinger({400, 200}, 80);
    // At 0.4 degrees per pixel this is a half turn, to look back after the walk.
    MoveMouse({450, -20});
    Snap(u"stereo-outside"_s);
}

} // namespace
} // namespace Helvard::Testing
