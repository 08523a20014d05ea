/*
 * Drives the whole path from an opened design to the car on screen, and from a tap on that car to
 * the editor it opens. The tests open a design, sometimes damage its data, build, and then look at
 * the scene, the log, the toast and the app state together. Much of this lives in shared
 * instances, so the fixture sets up a state manager for each test, and helpers reset state or log
 * before each measurement. The tap detector at the end is tested alone, on made-up touch frames.
 */
#include "SampleCar.h"
#include "app/AppController.h"
#include "app/diagnostics/FramerateRecorder.h"
#include "app/diagnostics/QualityController.h"
#include "app/services/OverlayController.h"
#include "app/services/ToastController.h"
#include "app/services/TransitionController.h"
#include "app/states/State.h"
#include "data/materials/Texture.h"
#include "data/models/Model.h"
#include "platform/core/FrameLoop.h"
#include "platform/packages/ContentStore.h"
#include "scene/camera/CameraController.h"
#include "scene/interaction/TapDetector.h"
#include "scene/interaction/TapToEdit.h"
#include "support/TestBackend.h"
#include "support/TestModels.h"

namespace Helvard::Testing {
namespace {

using namespace Controllers;
using AssetDefinitions::MeshDefinition;
using Studio::CarStudio;
using testing::IsEmpty;

// Entering and leaving do nothing, so the app can change state without any screen being built.
class ScreenlessState final : public States::State {
public:
    using State::State;
    void OnStateEnter() override {}
    void OnStateExit() override {}
};

class CarInTheApp : public SampleCar {
protected:
    // The base class has already started the studio when this runs. The root must hold each state
    // that a test can reach, and the app starts in Design, which is also where a failed assembly
    // is expected to leave it.
    CarInTheApp()
    {
        using enum StateType;
        auto root = std::make_unique<ScreenlessState>(Root);
        for (const StateType type : {Design, ProductElevatorSolution, VrEntry, EditWall, EditDoor, EditFloor,
                                     EditCeiling, EditHandrail, EditMirrors, EditCopComponent})
            root->Add<ScreenlessState>(type);
        App().CreateStateManager(std::move(root), Design);
    }

    static AppController& App() { return AppController::Instance(); }
    static StateType Current() { return App().CurrentState().Type(); }

    /// Covers the screen as the screens do before they open a design.
    void CoverScreen()
    {
        OverlayController::Instance().ToggleOverlay(OverlayType::DesignViewTransition, true);
        TransitionController::Instance().FadeToBlack();
        // The fade takes time, so it gets 40 steps to run before the test goes on.
        studio.Step(40);
    }

    // The update flag and the overlay must be off at once, while the fade gets 40 steps to clear.
    // Calling this right after a failed build shows that failures uncover the screen too.
    void ExpectScreenUncovered()
    {
        EXPECT_FALSE(Scene().UpdatingVisualization());
        EXPECT_FALSE(OverlayController::Instance().IsShown(OverlayType::DesignViewTransition));
        studio.Step(40);
        EXPECT_EQ(TransitionController::Instance().CurrentFadeColor().alpha(), 0);
    }

    // Returns the first model with a mesh for the chosen component that fits the design's car
    // shape; a mesh that lists no shapes fits any. It reads the open design, so call Open first.
    // The reference is to the product's own model, so a change to it affects the next build.
    Data::Model& ModelOf(const QString& type) const
    {
        const QString component = Choice(type).component;
        for (const auto& [id, model] : product->Models()) {
            for (const Data::MeshPtr& mesh : model->meshes) {
                if (mesh->component.contains(component) &&
                    (mesh->carShapes.isEmpty() || mesh->carShapes.contains(design->carShape)))
                    return *model;
            }
        }
        throw Failure(u"No model shows "_s + component);
    }
};

TEST_F(CarInTheApp, ANewerRebuildReplacesOneThatStillWaits)
{
    int rebuilds = 0;
    // Serves as the connection's context. It is declared after the counter and so destroyed before
    // it, which ends the connection while the counter still exists.
    QObject listener;
    QObject::connect(&Scene(), &SceneManager::OnVisualizationUpdated, &listener, [&] { ++rebuilds; });
    CoverScreen();
    Open("metro");
    Scene().UpdateState(true);
    studio.Step();
    // Without this the first rebuild might already be over, and the single update counted below
    // would prove nothing about replacing it.
    ASSERT_TRUE(Scene().UpdatingVisualization());

    Open("tide");
    Scene().UpdateState(false);
    studio.Settle();

    EXPECT_EQ(rebuilds, 1);
    // The floor's width tells which design won: 1.6 belongs to the second one.
    EXPECT_NEAR(Scene().GetGeometryBoundsOf(Type::Floor).Size().x(), 1.6, 0.01);
    ExpectScreenUncovered();

    Scene().Unload3DView();
    EXPECT_THAT(Scene().CurrentVisuals(), IsEmpty());
    // Unloading empties the containers under the mesh root but need not remove the containers
    // themselves.
    for (const Graphics::NodePtr& container : Scene().MeshRoot().Children())
        EXPECT_THAT(container->Children(), IsEmpty());
}

TEST_F(CarInTheApp, AFailedBlueprintLeadsBackToTheProducts)
{
    CoverScreen();
    Open("metro").carShape = u"ROUND"_s;

    EXPECT_FALSE(studio.Build());
    EXPECT_TRUE(ToastController::Instance().IsShowing(MessageId::GenericError));
    // A car shape without a blueprint leads out of the design altogether, whereas a failure in
    // assembly, tested next, stays in Design.
    EXPECT_EQ(Current(), StateType::ProductElevatorSolution);
    EXPECT_TRUE(log.Has(LogLevel::Exception, u"ROUND"_s));
    ExpectScreenUncovered();
}

TEST_F(CarInTheApp, AFailedAssemblyIsReported)
{
    CoverScreen();
    Open("metro");
    // The floor's model stays in the product and the design still chooses the floor, but the
    // meshes for it are gone, so the failure comes only when the car is put together.
    std::erase_if(ModelOf(Type::Floor).meshes,
                  [](const Data::MeshPtr& mesh) { return mesh->component.contains(u"FLOOR"); });

    EXPECT_FALSE(studio.Build());
    EXPECT_TRUE(log.Has(LogLevel::Error, u"Exception while trying to create 3D visualization: "_s));
    EXPECT_TRUE(ToastController::Instance().IsShowing(MessageId::GenericError));
    EXPECT_EQ(Current(), StateType::Design);
    ExpectScreenUncovered();
}

TEST_F(CarInTheApp, ACarWhoseObjectsCannotAllBeMadeLeavesTheOneBeforeOnScreen)
{
    Open("metro");
    ASSERT_TRUE(studio.Build());
    // These pointers are compared with the list after the failed build, so the very same objects
    // must remain, not equal ones made anew.
    const std::vector<Object*> before = Scene().CurrentVisuals();
    const Graphics::Bounds floor = Scene().GetGeometryBoundsOf(Type::Floor);

    // The walls of the wide car come from a package in which wall B is too small to be cut into panels.
    TestBackend backend;
    backend.PutContent({{u"broken/Cabin_WIDE.glb"_s, TriangleModel().replace("\"Wall\"", "\"WallB_WIDE\"")}});
    Packages::ContentStore::Instance().UpdateCatalogue(backend.Url(u"/mobileApp/Android"_s));
    // Must come before the lookup below, which picks the model by the design's component and car
    // shape.
    Open("birch");
    ModelOf(Type::WallB).file.url = u"broken/Cabin_WIDE.glb"_s;

    EXPECT_FALSE(studio.Build(false));
    EXPECT_TRUE(log.Has(LogLevel::Error, u"Exception while trying to create 3D visualization: "_s));
    EXPECT_TRUE(ToastController::Instance().IsShowing(MessageId::GenericError));
    EXPECT_EQ(Current(), StateType::Design);
    EXPECT_EQ(Scene().CurrentVisuals(), before);
    // Being listed is not enough: a failed build could leave the old objects in the list but
    // switched off.
    for (const Object* object : before)
        EXPECT_TRUE(object->SceneNode().IsActiveInHierarchy()) << object->ToString().toStdString();
    EXPECT_EQ(Scene().GetGeometryBoundsOf(Type::Floor), floor);
}

TEST_F(CarInTheApp, AMissingOrDamagedModelLeavesTheRestOfTheCar)
{
    Open("works");
    // A texture file that does exist, so the third round fails on what the file holds and not on
    // its absence.
    const QString notAModel = product->textures.front()->file->url;
    for (const QString& file : {u"models/missing.glb"_s, QString(), notAModel}) {
        // Each round starts with an empty log, or the error of the round before would satisfy the
        // check.
        log.Clear();
        ModelOf(Type::Handrail).file.url = file;

        ASSERT_TRUE(studio.Build());
        EXPECT_TRUE(log.Has(LogLevel::Error, u"Failed to fetch file"_s));
        EXPECT_TRUE(Scene().GetVisualOfType(Type::Handrail)->IsPlaceholder());
        EXPECT_FALSE(Scene().GetVisualOfType(Type::WallC)->IsPlaceholder());
        // The placeholder counts towards the bounds of the car and must not stretch them.
        EXPECT_LT(Scene().MeshBoundaries().Size().length(), 5);
    }
}

TEST_F(CarInTheApp, AnExtraFeatureRebuildsOnlyWhenItChanges)
{
    Open("metro");
    ASSERT_TRUE(studio.Build());
    const QString feature = u"247-emergency-communications"_s;
    // Drops the messages of the first build, so the count of one below covers the feature's
    // rebuild alone.
    log.Clear();

    Scene().SetExtraFeature(feature, true);
    studio.Settle();
    // The second call changes nothing: it logs an error, adds no duplicate to the design and
    // starts no further rebuild.
    Scene().SetExtraFeature(feature, true);

    EXPECT_THAT(design->extraFeatures, testing::ElementsAre(feature));
    EXPECT_EQ(log.Messages(LogLevel::Log).count(u"3D visuals updated"_s), 1);
    EXPECT_TRUE(log.Has(LogLevel::Error, feature + u" True but it had already the feature"_s));
}

TEST_F(CarInTheApp, ALowFrameRateIsReportedOnceForEach3DView)
{
    const FramerateRecorder recorder;
    QualityController quality;
    quality.SetThrowErrorOnLowFPS(true);
    const auto warnings = [&] { return log.Messages(LogLevel::Warning).filter(u"Showing fps warning toast"_s).size(); };
    // Runs five seconds' worth of frames at the given rate, 55 steps at 11 frames a second and 45
    // at 9, and returns how many warnings were logged in that time.
    const auto warningsAt = [&](int framesPerSecond) {
        log.Clear();
        FrameLoop::Instance().SetTargetFrameRate(framesPerSecond);
        studio.Step(5 * framesPerSecond);
        return warnings();
    };
    Open("metro");
    ASSERT_TRUE(studio.Build());

    EXPECT_EQ(warningsAt(11), 0);
    EXPECT_EQ(warningsAt(9), 1);
    EXPECT_TRUE(ToastController::Instance().IsShowing(MessageId::FrameRateWarning));
    // Building with false does not count as a new view, so even 5 frames a second brings no second
    // warning. Building with true further down does, and the warning may come once more.
    ASSERT_TRUE(studio.Build(false));
    EXPECT_EQ(warningsAt(5), 0);
    // At 5 frames a second, the new view's watch may already warn while the reflection is drawn.
    log.Clear();
    ASSERT_TRUE(studio.Build(true));
    studio.Step(25);
    EXPECT_EQ(warnings(), 1);
}

TEST_F(CarInTheApp, TheWallsInFrontOfTheCameraHide)
{
    Open("metro");
    ASSERT_TRUE(studio.Build());

    // Wall A faces negative z and wall B positive x, so a camera at (3, 1, -4) looks through both
    // and hides groups a and b. The last position is inside the car, where nothing hides.
    for (const auto& [position, expected] : std::vector<std::pair<QVector3D, QString>>{
             {{0, 1, -20}, u"a"_s}, {{3, 1, -4}, u"ab"_s}, {{-3, 5, 4}, u"cd"_s}, {{0.3F, 1.6F, 0.8F}, u""_s}}) {
        const Graphics::Camera camera;
        camera.node->SetWorldPosition(position);
        Scene().SetCurrentCamera(&camera);
        studio.Step();
        // The camera ends with this round of the loop, so the scene must let go of its pointer
        // first.
        Scene().SetCurrentCamera(nullptr);

        for (const Object* object : Scene().CurrentVisuals()) {
            const QString& group = object->MeshDefinition()->HideGroup();
            // The check for an empty group is needed because a string contains the empty string,
            // which would make each object without a group count as hidden.
            const bool hidden = !group.isEmpty() && expected.contains(group);
            EXPECT_EQ(object->Layer(), hidden ? Graphics::HiddenLayer : 0) << object->ToString().toStdString();
            // A hidden object loses its collider as well as its layer, which is what lets a tap
            // pass through it.
            EXPECT_NE(object->ColliderOn(), hidden);
        }
    }
}

TEST_F(CarInTheApp, ATapReachesThroughTheHiddenFrontToThePartUnderIt)
{
    Open("metro");
    ASSERT_TRUE(studio.Build());
    CameraController& orbit = CameraController::Instance();
    orbit.SetCameraActive(true);
    orbit.SetTargetAngles({0, 0});
    // Gives the camera time to reach the target angles, since the taps are projected through its
    // current pose.
    studio.Step(60);
    // Goes back to Design before each tap, so the state returned comes from this tap and not from
    // the one before. The point in the scene is projected onto a screen of 390 by 844 and then
    // cast back from there.
    const auto tap = [&](QVector3D point) {
        App().SetState(StateType::Design);
        TapToEdit::CheckRaycast(orbit.MainCamera().Project(point, {390, 844}), *design);
        return Current();
    };
    const auto middleOf = [](const QString& type) { return Scene().GetGeometryBoundsOf(type).Center(); };

    EXPECT_EQ(tap(middleOf(Type::Floor)), StateType::EditFloor);
    EXPECT_EQ(tap(middleOf(Type::Mirror)), StateType::EditMirrors);
    EXPECT_EQ(tap({0, 0.4F, 1.05F}), StateType::EditWall);
    EXPECT_EQ(Data::DataStore::Instance().SelectedComponentType(), Type::WallC);
    EXPECT_EQ(tap({0.55F, 2, 0.5F}), StateType::EditWall);
    EXPECT_EQ(Data::DataStore::Instance().SelectedComponentType(), Type::WallB);
    // A point well above the car hits nothing, so no editor opens.
    EXPECT_EQ(tap({0, 4, 0}), StateType::Design);
}

TEST_F(CarInTheApp, WhichEditorOpensDependsOnProductAndCarType)
{
    struct Case {
        bool wallSelector;
        QString carType, type, component;
        StateType state;
        QString wall;
    };
    Open("metro");
    Data::DataStore& store = Data::DataStore::Instance();
    // The product's wall selector, the car type and the tapped part decide together. A tap on wall
    // A, for instance, opens the door editor with the selector, but without it the wall editor on
    // wall C.
    for (const Case& c : std::vector<Case>{
             {true, u"SINGLE"_s, Type::WallA, {}, StateType::EditDoor, {}},
             {false, u"SINGLE"_s, Type::WallA, {}, StateType::EditWall, Type::WallC},
             {false, u"TTC"_s, Type::WallB, {}, StateType::EditWall, Type::WallD},
             {true, u"SINGLE"_s, Type::DecoPackage, {}, StateType::EditWall, Type::WallC},
             {true, u"SINGLE"_s, u"-1"_s, u"block-c"_s, StateType::EditWall, Type::WallC},
             {true, u"TTC"_s, u"-1"_s, u"block-c"_s, StateType::EditDoor, {}},
             {true, u"TTC"_s, u"-1"_s, u"blocks"_s, StateType::Design, {}},
             {true, u"TTC"_s, Type::BufferRail, {}, StateType::Design, {}},
         }) {
        App().SetState(StateType::Design);
        // Cleared for each case, so an empty `wall` in the table means that opening the editor
        // selected nothing.
        store.SetSelectedComponentType({});
        product->wallEditor.wallSelector = c.wallSelector;
        design->carType = c.carType;

        TapToEdit::OpenEditor(c.type, c.component, *design);
        EXPECT_EQ(Current(), c.state) << (c.type + c.component).toStdString();
        EXPECT_EQ(store.SelectedComponentType(), c.wall);
    }

    EXPECT_TRUE(TapToEdit::AcceptsTaps());
    App().SetState(StateType::VrEntry);
    EXPECT_FALSE(TapToEdit::AcceptsTaps());
}

TEST(TapDetector, ADragAPinchAndAPressOnTheUiAreNoTaps)
{
    using UI::TouchPhase;
    const auto finger = [](TouchPhase phase, qreal x, bool overUi = false) {
        return UI::Touch{0, phase, {x, 0}, {}, overUi};
    };
    // Each inner list holds the touches of one frame. A new detector takes each sequence, so no
    // gesture carries over into the next.
    const auto endsInTap = [](const std::vector<std::vector<UI::Touch>>& frames) {
        TapDetector detector;
        return std::ranges::any_of(frames, [&](const auto& touches) { return detector.Update(touches).has_value(); });
    };
    const UI::Touch down = finger(TouchPhase::Began, 0);

    // A finger may drift a little: ending 4 away from where it began is still a tap, ending 5 away
    // is not.
    EXPECT_TRUE(endsInTap({{down}, {finger(TouchPhase::Moved, 2)}, {finger(TouchPhase::Ended, 4)}}));
    EXPECT_FALSE(endsInTap({{down}, {finger(TouchPhase::Ended, 5)}}));
    EXPECT_FALSE(endsInTap({{down}, {finger(TouchPhase::Canceled, 0)}}));
    EXPECT_FALSE(endsInTap({{finger(TouchPhase::Began, 0, true)}, {finger(TouchPhase::Ended, 0, true)}}));
    // A second finger in any frame spoils the gesture, even though the remaining one lifts exactly
    // where it went down.
    EXPECT_FALSE(endsInTap(
        {{down}, {finger(TouchPhase::Stationary, 0), finger(TouchPhase::Ended, 90)}, {finger(TouchPhase::Ended, 0)}}));
}

} // namespace
} // namespace Helvard::Testing
