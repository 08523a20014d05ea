/*
 * Plays journeys through the AR screen while a film, a still or a broken file stands in for the
 * camera. The fixture's helpers open AR, swap the camera file and measure the result: where the
 * car stands in the room, how far it slips on screen and how much light it takes from the table.
 * The swap comes before the car is opened in the tests that need one. The car stays at the world's
 * origin and the room around the camera is moved, turned and scaled instead, so the measurements
 * convert between these two spaces. The tour at the end takes snapshots along the same path.
 */
#include "XrJourney.h"
#include "support/DesignSteps.h"

#include "data/design/Design.h"
#include "platform/device/stereo/HeadTracker.h"
#include "platform/graphics/ShaderNames.h"
#include "platform/graphics/Stage.h"
#include "platform/io/Files.h"
#include "scene/materials/ReflectionController.h"

#include <QBuffer>
#include <QImageReader>
#include <QLineF>

namespace Helvard::Testing {
namespace {

const QString Tabletop = u"tabletopButton"_s;
const QString FullSize = u"fullSizeButton"_s;
// Pinches and drags start here, and on the table the light at this point is expected to be
// unchanged, so it has to stay clear of the car, its shadow and the controls.
constexpr QPointF FreeSpot(195, 560);

class ArJourney : public XrJourney {
protected:
    void EnterAr()
    {
        OpenCar();
        ui.Tap(u"designView/arButton"_s);
    }

    /// The middle of the car as the room has it.
    struct Placement {
        QVector3D spot;
        float yaw = 0;
        float scale = 0;
    };

    // The camera's parent node is the room, and the car sits at the world's origin, so the inverse
    // of the room's matrix turns that origin into the car's spot. Yaw and scale are inverted the
    // same way: a car at 0.15 means a room enlarged by 1 / 0.15, and a world vector of length 1
    // comes out 0.15 long.
    static Placement Car()
    {
        const Graphics::Node& room = *Ar().ArCamera().node->Parent();
        const QMatrix4x4 toRoom = room.WorldMatrix().inverted();
        return {toRoom.map(QVector3D()), room.WorldRotation().conjugated().toEulerAngles().y(),
                toRoom.mapVector({0, 1, 0}).length()};
    }

    /// Pixels between where the car stands on the screen and where its spot of the table is in the film.
    static qreal Slip(QVector3D spot)
    {
        // A second camera is put where the film's camera really was at the current frame, with the
        // field of view that AR uses. It projects the room's spot while the app's camera projects
        // the world's origin, where the car is. With perfect tracking both land on the same pixel.
        const Device::Pose truth = Film::CameraPose(Ar().Session().Frame().number);
        Graphics::Camera filmCamera;
        filmCamera.fieldOfView = Device::ArSettings().fieldOfView;
        filmCamera.node->SetLocalPosition(truth.position);
        filmCamera.node->SetLocalRotation(truth.rotation);
        const QSizeF screen = Graphics::Stage::Instance().ScreenSize();
        return QLineF(filmCamera.Project(spot, screen), Ar().ArCamera().Project({}, screen)).length();
    }

    // The range includes `from` and excludes `to`. The upper bound matters: without it a wait for
    // frames 0 to 45 would end at once on any later frame.
    void WaitForFrame(int from, int to)
    {
        ui.WaitUntil("a frame",
                     [&] { return Ar().Session().Frame().number >= from && Ar().Session().Frame().number < to; });
    }

    /// Two seconds of the sample film, and then two seconds of `frame`.
    void UseFilmEndingIn(const QByteArray& frame)
    {
        const QByteArray film = Files::Read(options.cameraFile).value();
        qsizetype end = 0;
        // Each pass finds the end marker of one JPEG followed by the start marker of the next, and
        // the 2 steps over the end marker only. After 60 passes `end` is the length of the first
        // 60 pictures, so the cut falls between two frames. The film has to be longer than that.
        for (int count = 0; count < 60; ++count)
            end = film.indexOf("\xFF\xD9\xFF\xD8", end) + 2;
        options.cameraFile = temporary.filePath(u"film.mjpeg"_s);
        ASSERT_TRUE(Files::Write(options.cameraFile, film.first(end) + frame.repeated(60)));
    }

    /// One frame of the film as a still picture, so that only the app can change what is on screen.
    void UseStill()
    {
        // The decoder stops at the end of the first JPEG, so a whole film yields its first frame.
        const QImage still = QImage::fromData(Files::Read(options.cameraFile).value(), "JPEG");
        options.cameraFile = temporary.filePath(u"still.jpg"_s);
        still.save(options.cameraFile);
    }

    /// How much light of the camera's picture the screen shows around a spot of the table.
    static double ShareOfLight(const QImage& screen, QPointF spot)
    {
        // The camera's picture and the screenshot differ in size, so each screen pixel is scaled
        // to its place in the picture. The brightness of 5 by 5 pixels is summed on both sides
        // before dividing, which evens out noise: 1 means untouched, 0.8 means that a fifth of the
        // light is gone. The spot must lie at least 2 pixels inside the screen, and the picture
        // must not be black there.
        const QImage& picture = Ar().ArCamera().background->Image();
        const double toPictureX = static_cast<double>(picture.width()) / screen.width();
        const double toPictureY = static_cast<double>(picture.height()) / screen.height();
        double shown = 0;
        double taken = 0;
        for (int dy = -2; dy <= 2; ++dy) {
            for (int dx = -2; dx <= 2; ++dx) {
                const QPoint pixel = spot.toPoint() + QPoint(dx, dy);
                const QColor inPicture =
                    picture.pixelColor(qFloor(pixel.x() * toPictureX), qFloor(pixel.y() * toPictureY));
                shown += screen.pixelColor(pixel).valueF();
                taken += inPicture.valueF();
            }
        }
        return shown / taken;
    }

    // Covers a loss before the car is placed and one after it. The camera file has to end in
    // frames without a marker, so that tracking is found first and then lost.
    void ExpectLosingTheMarkerIsHarmless()
    {
        EnterAr();
        ChooseMode(Tabletop);
        // A surface has to be found first, or the wait for its loss would already be met by the
        // search at the start.
        WaitForSurface();
        WaitForSurface(false);
        EXPECT_TRUE(ui.Shows(u"centerTooltip"_s));
        // Calls the session directly instead of tapping the button, so it is the session itself
        // that must refuse a car without a surface.
        Ar().SetCar();
        EXPECT_FALSE(Ar().CarSet());

        WaitForSurface();
        ui.Tap(u"arView/startButton"_s);
        ui.WaitUntil("the loss", [] { return Ar().LatestState() != Device::ArSessionState::SessionTracking; });
        // Taken after the loss is reported. Five more seconds without tracking must leave the view
        // as it was, with the car still shown and no return to the searching hint.
        const QMatrix4x4 view = Ar().ArCamera().ViewMatrix();
        time.Step(5);
        EXPECT_TRUE(qFuzzyCompare(Ar().ArCamera().ViewMatrix(), view));
        EXPECT_TRUE(SceneManager::Instance().MeshRoot().IsActive());
        EXPECT_FALSE(ui.Shows(u"centerTooltip"_s));
    }
};

TEST_F(ArJourney, TheCarIsPlacedOnTheTableAndStaysThereAsTheCameraMoves)
{
    EnterAr();
    ChooseMode(Tabletop);
    WaitForSurface();
    EXPECT_TRUE(ui.Shows(u"Aim the ring where the car should stand."_s));
    EXPECT_FALSE(SceneManager::Instance().MeshRoot().IsActive());
    EXPECT_FALSE(ui.Shows(u"editButton"_s));

    ui.Tap(u"arView/startButton"_s);
    EXPECT_TRUE(ui.Shows(u"editButton"_s));
    EXPECT_FALSE(ui.Shows(u"startButton"_s));
    const Placement placed = Car();
    EXPECT_NEAR(placed.scale, 0.15, 1e-4);
    // The film's camera points about 11 cm beside the marker's centre, at (0.05, 0, 0.1).
    EXPECT_LT(placed.spot.length(), 1e-3F) << "an aim beside the marker places the car on the marker";

    // Goes through the first half of the film in windows of 45 frames, so the slip is measured
    // from several camera positions and not just where the car was placed.
    for (int frame = 0; frame <= Film::FrameCount / 2; frame += 45) {
        WaitForFrame(frame, frame + 45);
        EXPECT_LT(Slip(placed.spot), 2) << "from frame " << frame;
    }
    EXPECT_NEAR(Car().yaw, placed.yaw, 0.01);

    ui.PressBack();
    ExpectDesignScreen();
}

TEST_F(ArJourney, OnTheTableTheCarIsPinchedAndTurnedWithinItsLimits)
{
    EnterAr();
    PlaceCar(Tabletop);
    const Placement placed = Car();
    // The second that passes lets the change of scale finish before it is read.
    const auto scaleAfterPinch = [&](qreal from, qreal to) {
        ui.Pinch(FreeSpot, from, to);
        time.Advance(1);
        return Car().scale;
    };
    // Spreading the fingers by 100 pixels adds 0.05 to the initial 0.15. At that rate the next 280
    // pixels would give 0.34, so 0.25 is the upper limit.
    EXPECT_NEAR(scaleAfterPinch(40, 140), 0.2, 0.002);
    EXPECT_NEAR(scaleAfterPinch(20, 300), 0.25, 0.002);
    // Closing by 280 pixels takes off about 0.14, which leads from 0.25 only to 0.11. The second
    // pinch would pass below zero and so shows the lower limit of 0.05.
    ui.Pinch(FreeSpot, 300, 20);
    EXPECT_NEAR(scaleAfterPinch(300, 20), 0.05, 0.002);

    const auto turned = [&] {
        time.Advance(1);
        // Euler angles jump at 180 degrees, so the difference is brought into -180 to 180. From
        // 170 to -170 the plain difference is -340, and the remainder is the real turn of 20.
        return std::remainder(Car().yaw - placed.yaw, 360.0F);
    };
    ui.Drag({120, 28}, {200, 28});
    EXPECT_NEAR(turned(), 0, 0.5) << "a drag on the title bar";
    ui.Drag(FreeSpot, FreeSpot + QPointF(60, 0));
    EXPECT_NEAR(turned(), -60, 0.5);
    const QPointF button = ui.CentreOf(ui.Find(u"rotateButton"_s));
    // Starts and ends on the same point, which makes it a hold. The angle is still counted from
    // the first placement: 60 degrees from the drag before and 100 from the button.
    ui.Drag(button, button, 14);
    EXPECT_NEAR(turned(), -160, 0.5) << "half a second on the button";
    EXPECT_LT(Car().spot.distanceToPoint(placed.spot), 1e-4F);
}

TEST_F(ArJourney, AtFullSizeTouchesChangeNothingAndANewModePlacesAnew)
{
    EnterAr();
    PlaceCar(FullSize);
    const Placement placed = Car();
    ui.Pinch(FreeSpot, 40, 240);
    ui.Drag(FreeSpot, FreeSpot + QPointF(90, 0));
    ui.Settle();
    EXPECT_FLOAT_EQ(Car().scale, 1);
    EXPECT_EQ(Car().yaw, placed.yaw);
    // The spot is the middle of the car, so with the doorstep on the marker it lies about 0.7 m
    // away.
    EXPECT_NEAR(Car().spot.length(), 0.7, 0.05) << "the doorstep is on the marker";
    EXPECT_FALSE(ui.Shows(u"rotateButton"_s));

    ui.Tap(u"modeButton"_s);
    EXPECT_FALSE(ui.Shows(u"instructions"_s)) << "they are shown once";
    // Back closes the choice of mode without giving up the car that is already placed.
    ui.PressBack();
    EXPECT_TRUE(Ar().CarSet());
    ui.Tap(u"modeButton"_s);
    PlaceCar(Tabletop);
    EXPECT_NEAR(Car().scale, 0.15, 1e-4);
}

TEST_F(ArJourney, ATapOnThePlacedCarEditsItAndTheDesignIsSavedFromAr)
{
    // A moving film would change the colour behind the wall pixel between the two screenshots.
    UseStill();
    EnterAr();
    PlaceCar(Tabletop);
    ui.Settle();
    // The point is in the car's own full-size coordinates, which hold at table scale too because
    // the room is scaled and not the car.
    const QPoint backWall =
        Ar().ArCamera().Project({0.55F, 1.2F, 0.7F}, Graphics::Stage::Instance().ScreenSize()).toPoint();
    const QColor before = ui.Screenshot().pixelColor(backWall);

    ui.TapAt(backWall);
    WaitForState(StateType::EditWall);
    ui.Settle();
    Press(u"panelingOff"_s);
    Pick(u"LW5"_s);
    CloseEditors(ui);
    EXPECT_TRUE(Ar().CarSet());
    EXPECT_LT(ui.Screenshot().pixelColor(backWall).lightness(), before.lightness() - 40);

    ui.Tap(u"arView/shareButton"_s);
    EXPECT_FALSE(Ar().ArActive());
    // AR may tint the scene to suit the camera's light; all ones is the neutral value that the
    // design screen needs back.
    EXPECT_EQ(Graphics::Stage::Instance().World().Globals().FindVector(Graphics::Global::ColorCorrection),
              QVector4D(1, 1, 1, 1));
    ui.Tap(u"designPage/saveButton"_s);
    FillIn(ui, u"nameField"_s, u"On my desk"_s);
    ui.Tap(u"saveForm/saveButton"_s);
    ui.WaitFor(u"collectionView"_s);
    // After a restart the design can only come from what was saved, not from memory.
    Restart();
    OpenSavedDesign(ui, u"On my desk"_s);
    EXPECT_EQ(Wall(u'C'), u"LW5"_s);
}

TEST_F(ArJourney, ThePlacedCarDarkensTheTableAroundItsFootOnlyThere)
{
    UseStill();
    EnterAr();
    for (const QString& mode : {Tabletop, FullSize}) {
        PlaceCar(mode);
        ui.Settle();
        const QImage screen = ui.Screenshot();
        const Graphics::Bounds car = Controllers::ReflectionController::Instance().ReflectionBox();
        // On the table a hand's width in front of the car's doorstep, towards the camera.
        const QVector3D besideFoot(car.Center().x(), car.min.y(), car.min.z() - 0.3F);
        const QPointF spot = Ar().ArCamera().Project(besideFoot, Graphics::Stage::Instance().ScreenSize());
        // The margin of 2 matches the reach of the samples in `ShareOfLight`, which would
        // otherwise read outside the image.
        ASSERT_TRUE(screen.rect().adjusted(2, 2, -2, -2).contains(spot.toPoint())) << mode.toStdString();
        EXPECT_LT(ShareOfLight(screen, spot), 0.8) << mode.toStdString();
        if (mode == Tabletop) {
            EXPECT_NEAR(ShareOfLight(screen, FreeSpot), 1, 0.05);
        }
        // Reopens the choice of mode, where the next `PlaceCar` begins.
        ui.Tap(u"modeButton"_s);
    }
}

TEST_F(ArJourney, APhotoFinishTakesTheCameraFromAr)
{
    for (const WallEditor editor : {WallEditor::Dropdown, WallEditor::Tabbed}) {
        Open(editor, u"altavo-500"_s, u"N104"_s);
        ui.Tap(u"designView/arButton"_s);
        PlaceCar(Tabletop);
        EditWall(u'C');
        ShowCustomFinishes();
        ui.Tap(u"importButton"_s);
        if (editor == WallEditor::Tabbed) {
            EXPECT_TRUE(Ar().ArActive()) << "this editor asks first";
            ui.Tap(u"arExitPrompt/option1"_s);
        }
        EXPECT_EQ(CurrentState(), StateType::CustomMaterialInputChoice);
        EXPECT_FALSE(Ar().ArActive() || ui.Shows(u"arView"_s));
        EXPECT_TRUE(Controllers::CameraController::Instance().CameraActive());
    }
}

TEST_F(ArJourney, ALostMarkerGoesBackToSearchingOrHoldsTheCarStill)
{
    // These frames decode normally but show no marker, so the camera keeps running while tracking
    // is lost.
    QImage blank(720, 1280, QImage::Format_RGB32);
    blank.fill(Qt::gray);
    QBuffer jpeg;
    blank.save(&jpeg, "JPEG");
    UseFilmEndingIn(jpeg.data());
    ExpectLosingTheMarkerIsHarmless();
}

TEST_F(ArJourney, SoDoesACameraThatStops)
{
    // A JPEG's start and end markers with nothing between them: the film still splits into frames,
    // but these hold no picture.
    UseFilmEndingIn("\xFF\xD8\xFF\xD9");
    ExpectLosingTheMarkerIsHarmless();
}

TEST_F(ArJourney, WithoutACameraOrAGyroscopeBothButtonsAreOff)
{
    options.cameraFile = temporary.filePath(u"missing.mjpeg"_s);
    OpenCar();
    EXPECT_EQ(Ar().LatestState(), Device::ArSessionState::Unsupported);
    EXPECT_FALSE(IsAvailable(u"designView/arButton"_s));
    // Depends on the machine that runs the test, so the expectation follows the gyroscope instead
    // of being fixed.
    EXPECT_EQ(IsAvailable(u"designView/vrButton"_s), Device::HeadTracker::HasGyroscope());
}

TEST_F(ArJourney, EveryWayOutSwitchesArOffAndLeavesItsScreenBehind)
{
    EnterAr();
    ChooseMode(Tabletop);
    // The first press leaves AR for the design screen. The last press of a round keeps the AR
    // screen open, which is where the next round, and the leave button after the loop, start from.
    for (int round = 0; round < 4; ++round) {
        ui.PressBack();
        ExpectDesignScreen();
        ui.Tap(u"designView/arButton"_s);
        EXPECT_FALSE(Controllers::CameraController::Instance().CameraActive());
        ui.PressBack();
    }

    const auto expectOff = [&] {
        EXPECT_FALSE(Ar().ArActive() || ui.Shows(u"arView"_s));
        EXPECT_EQ(Ar().LatestState(), Device::ArSessionState::Ready);
    };
    ui.Tap(u"arView/leaveButton"_s);
    ui.Tap(u"leavePrompt/changeProduct"_s);
    EXPECT_EQ(CurrentState(), StateType::ProductElevatorSolution);
    EXPECT_FALSE(Controllers::CameraController::Instance().CameraActive());
    expectOff();

    OpenPredesign(u"altavo-500"_s, u"U201"_s);
    ExpectDesignScreen();
    ui.Tap(u"designView/arButton"_s);
    PlaceCar(Tabletop);
    ui.Tap(u"editButton"_s);
    ui.Tap(u"editMenu/shareButton"_s);
    EXPECT_EQ(CurrentState(), StateType::LocalDesign);
    expectOff();
}

TEST_F(ArJourney, ALinkAsksOnTheDesignScreenWithArSwitchedOff)
{
    EnterAr();
    PlaceCar(Tabletop);
    OpenLink(u"https://helvard.example/#/edit/FIN/altavo-500/U204"_s);
    ui.WaitFor(u"designView/leavePrompt"_s);
    EXPECT_FALSE(Ar().ArActive() || ui.Shows(u"arView"_s));
    // The link's design must not replace the current one until the user agrees to leave; only then
    // does the baseline change.
    EXPECT_EQ(CurrentDesign().baselineId, u"birch");

    ui.Tap(u"designView/leavePrompt/exit"_s);
    WaitForState(StateType::Design);
    WaitForCar();
    EXPECT_EQ(CurrentDesign().baselineId, u"works");
}

TEST_F(ArJourney, EachButtonSaysWhatItDoesAndOneLeadsBackToTheCarOnScreen)
{
    EnterAr();
    PlaceCar(Tabletop);
    for (const QString& name : {u"Back to the 3D view"_s, u"Place again"_s, u"VR viewer"_s, u"Leave the design"_s,
                                u"Turn the car"_s, u"Save"_s}) {
        EXPECT_TRUE(ui.Shows(u"arView/"_s + name)) << name.toStdString();
    }

    ui.Tap(u"arView/Back to the 3D view"_s);
    ExpectDesignScreen();
    EXPECT_FALSE(ui.Shows(u"leavePrompt"_s));
    ui.Tap(u"designView/arButton"_s);
    ChooseMode(FullSize);
    ui.Tap(u"arView/Leave the design"_s);
    EXPECT_TRUE(ui.Shows(u"leavePrompt"_s));
}

TEST_F(ArJourney, TheInstructionsOfferTheMarkerToSaveForPrinting)
{
    const QDir home(temporary.filePath(u"home"_s));
    ASSERT_TRUE(QDir().mkpath(home.path()));
    // The guard reads the real value as it is created, so it has to come before the variable is
    // changed. It also restores it when an assertion ends the test early.
    const auto restoreHome = qScopeGuard([realHome = qgetenv("HOME")] { qputenv("HOME", realHome); });
    qputenv("HOME", home.path().toUtf8());
    EnterAr();
    ui.Tap(u"saveMarkerButton"_s);
    ui.Settle();
    EXPECT_EQ(ui.FindAll(u"shareSheet/sharedPicture"_s).size(), 1U);
    ui.PressBack();
    ui.Settle();
    EXPECT_FALSE(ui.Shows(u"shareSheet/saveHereButton"_s)) << "the back key closes the sheet";
    EXPECT_TRUE(ui.Shows(u"instructions"_s)) << "and only it";

    ui.Tap(u"saveMarkerButton"_s);
    ui.Settle();
    ui.Tap(u"shareSheet/saveHereButton"_s);
    ui.Tap(u"shareSheet/doneButton"_s);
    ui.Settle();
    const QFile saved(home.filePath(u"ar-marker.svg"_s));
    ASSERT_TRUE(saved.exists());
    // Files in Qt's resources are read-only and `QFile::copy` carries permissions over, so a plain
    // copy would fail here.
    EXPECT_TRUE(saved.permissions().testFlag(QFile::WriteOwner)) << "the user can change or delete the copy";
    QImageReader marker(saved.fileName());
    EXPECT_EQ(marker.size(), QImageReader(u":/packaged/ar-marker.svg"_s).size());
    EXPECT_FALSE(marker.read().isNull());

    ui.Tap(u"instructions"_s);
    ui.Tap(Tabletop);
    WaitForSurface();
}

// GoogleTest names the suite after this class, so a filter can run the snapshots apart from the
// journeys.
class ArTour : public ArJourney {};

TEST_F(ArTour, FromTheInstructionsToThePlacedCar)
{
    EnterAr();
    Snap(u"ar-instructions"_s);
    ui.Tap(u"saveMarkerButton"_s);
    ui.Settle();
    Snap(u"ar-marker"_s);
    ui.PressBack();
    ui.Tap(u"instructions"_s);
    Snap(u"ar-mode"_s);
    ui.Tap(Tabletop);
    WaitForSurface();
    // A fixed window of the film keeps the camera's view nearly the same from one run to the next.
    WaitForFrame(130, 140);
    Snap(u"ar-surface"_s);
    ui.Tap(u"arView/startButton"_s);
    Snap(u"ar-tabletop"_s);
    ui.Pinch(FreeSpot, 40, 140);
    ui.Drag(FreeSpot, FreeSpot + QPointF(30, 0));
    WaitForFrame(130, 140);
    ui.Tap(u"editButton"_s);
    Snap(u"ar-edit"_s);
    ui.PressBack();
    ui.Tap(u"modeButton"_s);
    PlaceCar(FullSize);
    WaitForFrame(45, 55);
    Snap(u"ar-full-size"_s);
}

TEST_F(ArTour, Searching)
{
    // A plain surface without a marker keeps AR searching for as long as the snapshot needs.
    QImage table(720, 1280, QImage::Format_RGB32);
    table.fill(QColor(0xC9, 0xA6, 0x7C));
    options.cameraFile = temporary.filePath(u"table.png"_s);
    table.save(options.cameraFile);
    EnterAr();
    ChooseMode(Tabletop);
    Snap(u"ar-searching"_s);
    EXPECT_FALSE(IsAvailable(u"arView/startButton"_s));
}

} // namespace
} // namespace Helvard::Testing
