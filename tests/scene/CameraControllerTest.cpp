/*
 * Drives the camera controller in a real window, from finger gestures and focus requests to the
 * pixels on the screen. The fixture sets up a stage with a wall, a reflection probe and a QML
 * view; tests change the scene or the camera, step the clock, and then compare target angles and
 * zoom, projected positions or screenshot colours. Camera moves take time, so what is shown is
 * checked after the clock has advanced, while targets can mostly be read at once. A render counter
 * shows when the scene was drawn.
 */
#include "scene/camera/CameraController.h"

#include "platform/core/Guard.h"
#include "platform/graphics/ShaderNames.h"
#include "platform/graphics/Stage.h"
#include "scene/materials/ReflectionController.h"
#include "support/Geometry.h"
#include "support/TestWindow.h"

#include <gtest/gtest.h>

namespace Helvard::Controllers {
namespace {

using Graphics::Bounds;
using Testing::IsAt;

/// The 3D view with a panel over the bottom of the window, and a red wall at the back of the car.
class CameraControllerTest : public testing::Test, public Testing::TestWindow {
protected:
    CameraControllerTest()
    {
        // The wall fills only the upper half of the car's height of 2.4. A point at height 1.8
        // therefore lies on it, and one at 0.6 looks past it to the light background.
        wall->SetMesh(Graphics::Mesh::Box({{-0.8F, 1.2F, 0.7F}, {0.8F, 2.4F, 0.72F}}));
        wall->SetMaterials({std::make_shared<Graphics::Material>()});
        wall->Materials()[0]->SetColor(Graphics::Property::BaseColor, Qt::red);
        reflections.SetReflectionBoxSize({{-0.8F, 0, -0.7F}, {0.8F, 2.4F, 0.7F}});
        // The name is ignored and the current value of `component` returned, so a test moves the
        // component by setting that field.
        camera.SetBoundsSource([this](const QString&) { return component; });
        camera.SetCameraActive(true);
        camera.ResetZoom(true);
        Connect(&camera.MainCamera(), &Graphics::StageCamera::OnCameraPostRender, &camera, [this] { ++renders; });
        time.Step();
    }

    // Offsets count from the middle of the car at height 1.2. The box is stored in `component`
    // before the focus is asked for, as the bounds source reads it from there.
    bool FocusAt(QVector3D fromCentre, bool ignoreConstraints = false)
    {
        component = Bounds::FromCenterAndSize(QVector3D(0, 1.2F, 0) + fromCentre, {0.2F, 1, 0.2F});
        return camera.FocusOnComponentType("type", ignoreConstraints);
    }

    /// Where the box appears on the screen.
    QRectF ShownOf(const Bounds& box)
    {
        // Uniting rectangles skips null ones, so each corner is given a tiny size; as a bare point
        // it would be left out.
        QRectF shown;
        for (const QVector3D corner : box.Corners())
            shown |= QRectF(camera.MainCamera().Project(corner, window.size()), QSizeF(0.001, 0.001));
        return shown;
    }

    // Reads the window's own picture, with everything the UI has composed, not just what the stage
    // has drawn.
    QColor ShownAt(QVector3D point)
    {
        return ui.Screenshot().pixelColor(camera.MainCamera().Project(point, window.size()).toPoint());
    }

    // Must be declared before `wall`, which is created under the stage's root node.
    Graphics::Stage stage;
    ReflectionController reflections;
    CameraController camera;
    Graphics::NodePtr wall = Graphics::Node::Create({}, &stage.World().Root());
    Bounds component;
    int renders = 0;
    // The MouseArea stands for the panel and takes touches from y = 700 down to the bottom at 844;
    // gestures that start below 700 pixels belong to the UI.
    std::unique_ptr<QQuickItem> view = Show(R"(import QtQuick
        import Helvard.Platform
        Item {
            SceneViewport { anchors.fill: parent }
            MouseArea { y: 700; width: 390; height: 144 }
        })");
};

TEST_F(CameraControllerTest, TheWindowShowsTheSceneAndDrawsItOnlyWhenItChanges)
{
    time.Advance(2);
    EXPECT_LT(ShownAt({0, 1.8F, 0.7F}).green(), 90);
    EXPECT_GT(ShownAt({0, 0.6F, 0.7F}).green(), 200);

    // Counting starts after the scene has settled: five idle steps draw nothing, and one change of
    // colour draws exactly once in the next five.
    renders = 0;
    time.Step(5);
    EXPECT_EQ(renders, 0);
    wall->Materials()[0]->SetColor(Graphics::Property::BaseColor, Qt::green);
    time.Step(5);
    EXPECT_EQ(renders, 1);
    EXPECT_LT(ShownAt({0, 1.8F, 0.7F}).red(), 90);

    // The wall is green by now, so much red at this point means that the background shows and the
    // wall is not drawn.
    camera.SetCameraActive(false);
    reflections.FlushAndRender();
    time.Step(3);
    EXPECT_GT(ShownAt({0, 1.8F, 0.7F}).red(), 200) << "a probe must not switch an inactive camera on";
}

TEST_F(CameraControllerTest, TheCameraDrawsAgainWhenTheMapsThatItDrewWithoutHaveArrived)
{
    time.Advance(2);
    QImage blue(1024, 1024, QImage::Format_RGB32);
    blue.fill(Qt::blue);
    // Covers the wall's half with negative x, slightly nearer to the camera, so the two sampled
    // points at x = -0.4 and 0.4 fall on different materials.
    const Graphics::NodePtr left = Graphics::Node::Create({}, &stage.World().Root());
    left->SetMesh(Graphics::Mesh::Box({{-0.8F, 1.2F, 0.68F}, {0, 2.4F, 0.69F}}));
    left->SetMaterials({std::make_shared<Graphics::Material>()});
    for (const Graphics::NodePtr& node : {wall, left}) {
        Graphics::Material& material = *node->Materials()[0];
        material.SetColor(Graphics::Property::BaseColor, Qt::white);
        // Each pass makes a texture of its own, so there are two large maps to bring in and not
        // one shared by both.
        material.SetTexture(Graphics::Property::BaseMap, Graphics::Texture::FromImage(blue));
    }
    // Counts how many of the two show their map. A white surface still without one has nearly
    // equal channels and does not reach the margin of 80.
    const auto blueOnes = [&] {
        const auto isBlue = [](const QColor& color) {
            return color.blue() > std::max(color.red(), color.green()) + 80;
        };
        return (isBlue(ShownAt({-0.4F, 1.8F, 0.68F})) ? 1 : 0) + (isBlue(ShownAt({0.4F, 1.8F, 0.7F})) ? 1 : 0);
    };

    renders = 0;
    time.Step();
    EXPECT_EQ(renders, 1);
    EXPECT_EQ(blueOnes(), 1) << "two such maps are too much for one frame";
    time.Step(3);
    // One more drawing brings the second map, after which the camera rests again; a count of 4
    // would mean that it draws on every step.
    EXPECT_EQ(renders, 2);
    EXPECT_EQ(blueOnes(), 2);
}

TEST_F(CameraControllerTest, ACameraSwitchedOnAgainShowsNothingOfItsLastPictureWhileItsProgramsWait)
{
    time.Advance(2);
    ASSERT_GT(ShownAt({0, 1.8F, 0.7F}).red(), 200);
    camera.SetCameraActive(false);
    time.Step();
    ASSERT_EQ(stage.ScreenPicture(), nullptr);

    // Maps of kinds that the scene has not drawn with yet, so more programs than a frame may try.
    QImage blue(16, 16, QImage::Format_RGB32);
    blue.fill(Qt::blue);
    const Graphics::TexturePtr map = Graphics::Texture::FromImage(blue);
    wall->Materials()[0]->SetColor(Graphics::Property::BaseColor, Qt::white);
    wall->Materials()[0]->SetTexture(Graphics::Property::BaseMap, map);
    // Each strip uses another kind of map, which makes four kinds with the wall's base map. They
    // lie at heights 0.2 to 0.3, clear of the sampled point at 1.8.
    for (const std::string_view property :
         {Graphics::Property::BumpMap, Graphics::Property::RoughnessMap, Graphics::Property::MetallicMap}) {
        const Graphics::NodePtr strip = Graphics::Node::Create({}, &stage.World().Root());
        strip->SetMesh(Graphics::Mesh::Box({{-0.8F, 0.2F, 0.68F}, {0.8F, 0.3F, 0.69F}}));
        strip->SetMaterials({std::make_shared<Graphics::Material>()});
        strip->Materials()[0]->SetTexture(property, map);
    }
    // Reads the stage's picture directly and projects with that picture's size, which need not be
    // the size of the window.
    const auto drawnAt = [&](QVector3D point) {
        const QImage picture = stage.SceneRenderer().ReadBack(stage.ScreenPicture());
        return picture.pixelColor(camera.MainCamera().Project(point, picture.size()).toPoint());
    };
    camera.SetCameraActive(true);
    time.Step();
    // Without an unfinished picture at this moment the next check would prove nothing, so the test
    // stops here if everything was drawn at once.
    ASSERT_FALSE(stage.IsDrawnWhole());
    EXPECT_GT(drawnAt({0, 1.8F, 0.7F}).green(), 200) << "the red wall from before";

    ASSERT_TRUE(time.StepUntil([&] { return stage.IsDrawnWhole(); }, 5));
    EXPECT_GT(drawnAt({0, 1.8F, 0.7F}).blue(), 200);
}

TEST_F(CameraControllerTest, OverlappingProbeRendersEndOnceWithAReflectionDrawnAFaceAFrame)
{
    int finished = 0;
    Connect(&reflections, &ReflectionController::ProbeFinished, &camera, [&] { ++finished; });
    reflections.FlushAndRender();
    time.Step(2);
    // The second request comes two steps into the first and starts the cube over. Had the first
    // run on at a face a step, it would have ended within the next five steps, where `finished`
    // must still be 0.
    reflections.FlushAndRender();
    EXPECT_TRUE(camera.MainCamera().paused);

    time.Step(Graphics::Texture::CubeFaces - 1);
    EXPECT_EQ(finished, 0);
    EXPECT_TRUE(reflections.IsRendering());
    EXPECT_FALSE(stage.World().Globals().FindTexture(Graphics::Global::Reflection)) << "a half-drawn cube is not shown";

    // The sixth face completes the cube: only now is the reflection published and the main camera
    // released, with one signal for both requests.
    time.Step(1);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(camera.MainCamera().paused);
    EXPECT_TRUE(stage.World().Globals().FindTexture(Graphics::Global::Reflection));
}

TEST_F(CameraControllerTest, FingersTurnAndZoomWithinLimitsUnlessTheyStartOnTheUi)
{
    const QVector2D start = camera.TargetAngles();
    // Both gestures start on the MouseArea and end on the scene. Where a finger goes down decides,
    // so neither angles nor zoom may change.
    ui.Drag({100, 750}, {300, 300});
    ui.DragTwo({100, 750, 100, 760}, {200, 600, 200, 300});
    EXPECT_EQ(camera.TargetAngles(), start);
    EXPECT_EQ(camera.TargetZoom(), 5);

    // 200 pixels to the right turn by 50 degrees, a quarter of a degree for each pixel. At that
    // rate 500 pixels down would give 125, but the tilt stops at 20.
    ui.Drag({100, 100}, {300, 600});
    EXPECT_NEAR(camera.TargetAngles().x(), start.x() + 50, 0.5);
    EXPECT_NEAR(camera.TargetAngles().y(), 20, 0.1) << "dragging down looks from above, up to the limit";

    // Zero is the hard case: a zoom that was only multiplied by the ratio of the pinch would stay
    // there.
    camera.SetTargetZoom(0);
    ui.Pinch({195, 400}, 200, 100);
    EXPECT_GT(camera.TargetZoom(), CameraRig::NearestZoom) << "a pinch takes the camera out of the very centre";
    camera.SetTargetZoom(CameraRig::FarthestZoom - 1);
    ui.Pinch({195, 400}, 200, 100);
    // The tilt still stood at its limit of 20. With no further drag it has to come down to the
    // lower limit that holds at this distance.
    time.Advance(1);
    EXPECT_EQ(camera.TargetZoom(), CameraRig::FarthestZoom);
    EXPECT_LT(camera.TargetAngles().y(), 19) << "farther away, the camera may look down less";

    camera.SetTargetZoom(2);
    ui.Pinch({195, 400}, 150, 250);
    const float closer = camera.TargetZoom();
    ui.Pinch({195, 400}, 250, 150);
    EXPECT_LT(closer, 2);
    EXPECT_NEAR(camera.TargetZoom(), 2, 0.001) << "apart and back again";
}

TEST_F(CameraControllerTest, FocusTakesTheShorterWayAndLooksAtTheComponent)
{
    camera.SetCameraActive(false);
    // Starting yaw, the component's offset from the middle of the car, and the yaw expected as
    // target.
    struct Case {
        float from;
        QVector3D place;
        float yaw;
    };
    // Angles are not wrapped to one turn. An offset of (1, 0, 1) lies at 45 degrees, but from 350
    // the way to 405 is 55 degrees and the way back to 45 is 305. From 10, -45 is likewise nearer
    // than 315. From 180 both ways are equal, and 360 is taken.
    for (const auto& [from, place, yaw] :
         {Case{350, {1, 0, 1}, 405}, Case{10, {-1, 0, 1}, -45}, Case{180, {0, 0, 1}, 360}, Case{40, {0.2F, 1, 0}, 0}}) {
        camera.SetTargetAngles({from, 0});
        EXPECT_TRUE(FocusAt(place));
        EXPECT_NEAR(camera.TargetAngles().x(), yaw, 0.01);
    }
    // Reads the angles left by the last case, the one high up, so that case has to stay last.
    EXPECT_LT(camera.TargetAngles().y(), -15) << "it looks up at a ceiling";

    // The same place gave a yaw of 0 in the loop; without the constraints the camera turns to
    // where it really lies, at 90.
    FocusAt({0.2F, 1, 0}, true);
    EXPECT_NEAR(camera.TargetAngles().x(), 90, 0.01);
    // With empty bounds there is nothing to look at, and both calls report that by returning
    // false.
    component = {};
    EXPECT_FALSE(camera.FocusOnComponentType("type"));
    EXPECT_FALSE(camera.ZoomOnComponentType("type"));
}

TEST_F(CameraControllerTest, AZoomFramesTheComponentInThePartOfThePictureAboveThePanel)
{
    camera.SetCameraActive(false);
    FocusAt({0.8F, 0, 0});
    camera.FocusOnComponentType("type", false, true);
    EXPECT_TRUE(camera.ZoomOnComponentType("type"));
    time.Advance(3);
    // 422 is half of the window's height of 844: with no panel open the component is centred in
    // the whole picture.
    EXPECT_NEAR(ShownOf(component).center().y(), 422, 1);
    EXPECT_NEAR(ShownOf(component).height(), 0.85 * 844, 2) << "the component takes most of the picture's height";

    camera.PlayVerticalOpenAnimation();
    // Only the upper 422 pixels stay free, so the centre moves to 211 and the height shrinks to
    // 0.85 of 422, about 359.
    camera.SetFreeHeight(0.5F);
    time.Advance(3);
    EXPECT_NEAR(ShownOf(component).center().y(), 211, 1);
    EXPECT_NEAR(ShownOf(component).height(), 0.85 * 422, 2);
    camera.SetFreeHeight(0.6F);
    time.Advance(3);
    // The free part is now 506 pixels high. Filling 0.85 of it leaves 0.075 above and below, about
    // 38 pixels, so the lower edge lies near 468.
    EXPECT_NEAR(ShownOf(component).bottom(), 0.6 * 844 - 0.075 * 0.6 * 844, 2) << "it follows the panel";

    camera.SetCameraActive(true);
    ui.Pinch({195, 200}, 100, 150);
    const float zoom = camera.TargetZoom();
    // Earlier a new free height framed the component again; after a pinch it must leave the zoom
    // alone.
    camera.SetFreeHeight(0.5F);
    EXPECT_EQ(camera.TargetZoom(), zoom) << "the user's zoom stays";
}

TEST_F(CameraControllerTest, TheEditMenuMovesThePictureUpAndRaysFollowIt)
{
    camera.SetCameraActive(false);
    camera.PlayVerticalOpenAnimation();
    // The same reset gives a zoom of 5 with the menu closed, so a larger value comes from the
    // opened menu.
    camera.ResetZoom(true);
    time.Advance(2);
    EXPECT_GT(camera.TargetZoom(), 5);

    const QVector3D centre = camera.TargetPosition();
    const QPointF shown = camera.MainCamera().Project(centre, window.size());
    EXPECT_LT(shown.y(), 300);
    // Projecting the centre and sending a ray back through that pixel must meet again. If only one
    // of the two took the shifted picture into account, the ray would miss the centre.
    const Graphics::Ray ray = camera.GetCameraRay(shown);
    EXPECT_LT(centre.distanceToLine(ray.origin, ray.direction), 0.005F);
}

} // namespace
} // namespace Helvard::Controllers
