/*
 * Turns photos into custom finishes for walls, single panels and floors, and checks the design,
 * the stored files and the rendered car. The usual path is Open, an editor, StartPhotoFinish, the
 * camera or the gallery, then CropAndChooseType and NameAndStore, which yields the id that the
 * design then carries. Pictures and options have to be in place before Open when the app needs
 * them at its start. Further tests cover the crop's gestures, the gallery's folders, unreadable or
 * very large photos and leaving halfway, and a tour takes pictures of the steps.
 */
#include "FinishMaking.h"
#include "app/persistence/DataPaths.h"
#include "app/services/ToastController.h"
#include "data/catalogue/Product.h"
#include "data/constants/ComponentTypes.h"
#include "data/materials/Texture.h"
#include "data/store/DataStore.h"
#include "platform/core/BackgroundWork.h"
#include "platform/io/Files.h"
#include "platform/ui/Items.h"
#include "support/DesignSteps.h"
#include "ui/editing/photo/GalleryThumbnail.h"

#include <QDir>
#include <QPainter>
#include <QScopeGuard>
#include <gmock/gmock.h>

namespace Helvard::Testing {
namespace {

using Data::DataStore;
using enum WallEditor;
using testing::ElementsAre;
using testing::IsEmpty;

const QString Fjord = u"N101"_s; // deep; LP1, LW1, LP1; PV1
const QString Birch = u"N104"_s; // wide; the back wall is LW2, LW7, LW2
const QString Photo = u"photo.png"_s;

/// The colours of the corners, from the top left to the bottom right.
std::vector<QColor> Corners(const QImage& picture)
{
    // Samples lie two pixels inside the edge, where blending with the surroundings could change
    // the colour: for a picture 400 wide the columns are 2 and 397.
    const QRect inner = picture.rect().adjusted(2, 2, -2, -2);
    return {picture.pixelColor(inner.topLeft()), picture.pixelColor(inner.topRight()),
            picture.pixelColor(inner.bottomLeft()), picture.pixelColor(inner.bottomRight())};
}

class PhotoFinish : public FinishMaking {
protected:
    PhotoFinish()
    {
        // One file serves as the camera's shot and as a picture in the gallery. The constructor
        // runs before the test's body, so a test can still overwrite the file or the option ahead
        // of Open. EXPECT is used because ASSERT returns from its function, which a constructor
        // does not allow.
        options.cameraFile = InGallery(Photo);
        EXPECT_TRUE(Quarters().save(InGallery(Photo)));
    }

    static QStringList PhotoFiles()
    {
        // A folder that does not exist also gives an empty list, so a check for no files holds
        // before the first finish is stored.
        return QDir(Controllers::DataPaths::CustomTextureDirectory()).entryList(QDir::Files);
    }

    static bool ShowsToast(MessageId message) { return Controllers::ToastController::Instance().IsShowing(message); }

    void Delete(const QString& id)
    {
        // The finish has to be visible in the open editor, because its own delete button is
        // tapped. The checks below want the store and the folder empty, so this suits only a test
        // whose single custom finish is the given one.
        ui.Tap(id + u" button/deleteButton"_s);
        Press(u"finishRemovalPrompt/option1"_s);
        EXPECT_TRUE(DataStore::Instance().CustomFinishes().empty());
        EXPECT_THAT(PhotoFiles(), IsEmpty());
    }
};

TEST_F(PhotoFinish, FromTheGalleryOnAWallSurvivesARestartAndCanBeDeleted)
{
    Open(Dropdown, u"altavo-500"_s, Fjord);
    // Taken before any change, as the measure for the photo still being drawn after the restart.
    const QImage plain = CarPicture();
    EditWall(u'C');
    StartPhotoFinish();
    PickFromGallery(Photo);
    CropAndChooseType();
    const QString id = NameAndStore(u"Flag"_s);
    ASSERT_EQ(CurrentState(), StateType::EditWall);
    EXPECT_TRUE(ShowsToast(MessageId::FinishSaved));
    // The three walls are joined into one text, so a finish that spread to a neighbour would show:
    // LP1, LW1, LP1 may change only in the middle.
    EXPECT_EQ(Wall(u'B') + Wall(u'C') + Wall(u'D'), u"LP1"_s + id + u"LP1"_s);
    EXPECT_THAT(PhotoFiles(), ElementsAre(id + u".png"_s));
    // The toast is closed and its end awaited here, so that the check in the floor editor can tell
    // whether it comes up a second time.
    ui.Tap(u"FinishSaved-toast/confirmButton"_s);
    ui.WaitUntil("the toast's end", [] { return !ShowsToast(MessageId::FinishSaved); });
    ui.PressBack();
    EXPECT_EQ(CurrentState(), StateType::SelectWall) << "the way back does not lead through the photo's steps";
    LeaveEditors();
    EditFloor();
    EXPECT_FALSE(ShowsToast(MessageId::FinishSaved)) << "it was the wall's";

    SaveRestartAndReopen();
    EXPECT_EQ(Wall(u'C'), id);
    EXPECT_GT(Difference(CarPicture(), plain), 3);
    EditWall(u'C');
    EXPECT_THAT(Marked(), ElementsAre(id));
    EXPECT_TRUE(ui.Shows(u"Flag"_s));
    Delete(id);
    // With the finish gone, the wall returns to LW1, which it had before the photo.
    EXPECT_EQ(Wall(u'C'), u"LW1");
    EXPECT_THAT(log.Problems(), IsEmpty());
}

TEST_F(PhotoFinish, FromTheCameraOnOnePanelSurvivesARestartAndCanBeDeleted)
{
    Open(Tabbed, u"altavo-500"_s, Birch);
    EditWall(u'C');
    // Limits the finish to the middle one of the back wall's three panels, so LW2|LW7|LW2 becomes
    // LW2, the new id, LW2.
    Press(u"panelCenter"_s);
    StartPhotoFinish();
    TakePhoto();
    CropAndChooseType();
    const QImage unadjusted = CarPicture();
    Slide(u"brightness"_s, 0.1);
    EXPECT_GT(Difference(CarPicture(), unadjusted), 1) << "a single panel is previewed too";
    const QString id = NameAndStore(u"Flag"_s);
    EXPECT_EQ(Wall(u'C'), u"LW2|%1|LW2"_s.arg(id));

    SaveRestartAndReopen();
    EXPECT_EQ(Wall(u'C'), u"LW2|%1|LW2"_s.arg(id));
    EditWall(u'C');
    // Brings the custom finishes into view, as Delete taps a button on the finish itself.
    ShowCustomFinishes();
    Delete(id);
    EXPECT_EQ(Wall(u'C'), u"LW2|LW7|LW2");
    EXPECT_THAT(log.Problems(), IsEmpty());
}

TEST_F(PhotoFinish, OnTheFloorAfterAPanelWasSelectedSurvivesARestartAndCanBeDeleted)
{
    Open(Tabbed, u"altavo-500"_s, Birch);
    EditWall(u'C');
    Press(u"panelCenter"_s);
    LeaveEditors();
    EditFloor();
    StartPhotoFinish();
    // The centre panel chosen on the wall must no longer count as selected, since the photo is now
    // meant for the floor, which has one finish as a whole.
    EXPECT_THAT(DataStore::Instance().SelectedComponentParts(), IsEmpty());
    TakePhoto();
    CropAndChooseType();
    const QString id = NameAndStore(u"Flag"_s);
    // The steps end in the editor they were started from: the floor's here, the wall's in the
    // tests above.
    ASSERT_EQ(CurrentState(), StateType::EditFloor);
    EXPECT_TRUE(Controllers::ToastController::Instance().IsShowing(MessageId::FinishSaved));
    EXPECT_EQ(FloorFinish(), id);

    SaveRestartAndReopen();
    EXPECT_EQ(FloorFinish(), id);
    EditFloor();
    Delete(id);
    EXPECT_EQ(FloorFinish(), u"CS1");
    EXPECT_THAT(log.Problems(), IsEmpty());
}

TEST_F(PhotoFinish, TheBakedFinishLooksLikeItsPreviewAlsoAfterAStepBack)
{
    Open(Dropdown, u"altavo-500"_s, Fjord);
    EditWall(u'C');
    StartPhotoFinish();
    TakePhoto();
    CropAndChooseType();
    const QImage untouched = CarPicture();
    QImage preview = untouched;
    for (const QString& slider : {u"brightness"_s, u"contrast"_s, u"offsetX"_s, u"offsetY"_s, u"repeat"_s}) {
        Slide(slider, 0.35);
        ui.Settle();
        // Stores the new picture in preview and hands back the one before, so each slider is
        // measured against the slider ahead of it: brightness against the untouched car, contrast
        // against brightness, and so on.
        const QImage before = std::exchange(preview, CarPicture());
        EXPECT_GT(Difference(preview, before), 0.5) << qPrintable(slider);
    }
    Press(u"photoAdjustment/nextButton"_s);
    // The limit is tighter than the 0.5 that each slider had to exceed, so a bake that left out
    // the last slider would be noticed.
    EXPECT_LT(Difference(CarPicture(), preview), 0.2);

    ui.PressBack();
    ui.Settle();
    // The step back drops the adjustments: the car looks as it did before the first slider moved,
    // and going on again without touching one bakes the plain photo.
    EXPECT_LT(Difference(CarPicture(), untouched), 0.2);
    Press(u"photoAdjustment/nextButton"_s);
    EXPECT_LT(Difference(CarPicture(), untouched), 0.2);

    // Three characters, but only one without the blanks, which is too short to finish with; the
    // other tests get by with the four of Flag.
    FillIn(ui, u"photoNaming/nameField"_s, u" x "_s);
    EXPECT_FALSE(ui.Find(u"photoNaming/finishButton"_s).property("available").toBool());
}

TEST_F(PhotoFinish, CoversAllWallsOfAProductWithoutASelectorAndComesOffWhenAbandoned)
{
    Open(Dropdown, u"n-brenvo"_s, Fjord, u"SGP"_s);
    const QString walls = Wall(u'B') + Wall(u'C') + Wall(u'D');
    EditWall(u'C');
    const QImage before = CarPicture();
    StartPhotoFinish();
    TakePhoto();
    CropAndChooseType();
    // The finish is already on the walls under its id while it is only a preview, so the id can be
    // read from the design before anything is named or stored.
    const QString id = Wall(u'C');
    EXPECT_TRUE(id.startsWith(u"CUSTOM-LAMINATES"));
    EXPECT_EQ(Wall(u'B') + Wall(u'D'), id + id);
    Press(u"photoAdjustment/nextButton"_s);

    using enum StateType;
    // The walk starts on the naming step and lists the steps in reverse, ending in the wall
    // editor. Each press may undo one step only, so the state is checked after every one.
    for (const StateType step : {CustomMaterialFinalizeState, CustomMaterialMetadataState, CustomMaterialCroppingState,
                                 CustomMaterialPhotoState, CustomMaterialInputChoice, StateType::EditWall}) {
        ui.PressBack();
        ASSERT_EQ(CurrentState(), step);
    }
    EXPECT_EQ(Wall(u'B') + Wall(u'C') + Wall(u'D'), walls);
    // Leaving must also take the temporary finish out of the product, not just off the walls.
    EXPECT_FALSE(DataStore::Instance().SelectedProduct()->FindFinish(id));
    EXPECT_LT(Difference(CarPicture(), before), 0.2);
    ui.PressBack();
    // With no wall selector in this product, the way back from the wall leads to EditPanel; in the
    // first test it led to SelectWall.
    EXPECT_EQ(CurrentState(), EditPanel);
    EXPECT_THAT(log.Problems(), IsEmpty());
}

TEST_F(PhotoFinish, TheCropFollowsFingersWheelAndTurnsAndStaysInsideThePhoto)
{
    const QColor red = Qt::red;
    const QColor green = Qt::green;
    const QColor blue = Qt::blue;
    const QColor yellow = Qt::yellow;
    // Replaces the constructor's picture by one of known size, so that the widths expected below
    // can be worked out.
    ASSERT_TRUE(Quarters({800, 600}).save(InGallery(Photo)));
    Open(Dropdown, u"altavo-500"_s, Fjord);
    EditFloor();
    StartPhotoFinish();
    TakePhoto();

    const QPointF middle = UiDriver::CentreOf(ui.Find(u"cropFrame"_s));
    // Locks the crop, reads the result and steps back, so that the gestures after it act on a crop
    // that can be moved again. Zoom, position and turn carry over from one call to the next.
    const auto crop = [&] {
        time.Advance(1.5);
        ui.Tap(u"photoCrop/cropButton"_s);
        const QImage result = DataStore::Instance().CroppedCameraTexture();
        ui.PressBack();
        return result;
    };
    const QImage first = crop();
    EXPECT_NEAR(first.width(), 400, 1);
    EXPECT_NEAR(first.height(), 400, 1);
    // A square of 400 about the middle of the 800 by 600 photo reaches into all four quarters, so
    // each corner has its own colour.
    EXPECT_THAT(Corners(first), ElementsAre(red, green, blue, yellow));

    ui.Tap(u"photoCrop/rotateButton"_s);
    // A quarter turn clockwise: the lower left corner, blue, comes to the top left, and red moves
    // from there to the top right.
    EXPECT_THAT(Corners(crop()), ElementsAre(blue, red, yellow, green));

    // Spreading the fingers from 40 to 320 zooms in, and dragging down and to the right brings the
    // photo's top left quarter, blue after the turn, into the frame. The second drag pushes on
    // towards the edge; four blue corners show that no empty space came into the crop.
    ui.Pinch(middle, 40, 320);
    for (int drags = 0; drags < 2; ++drags)
        ui.Drag(middle - QPointF(150, 150), middle + QPointF(150, 150));
    const QImage corner = crop();
    EXPECT_LT(corner.width(), 200);
    EXPECT_THAT(Corners(corner), ElementsAre(blue, blue, blue, blue));

    // Zooms out as far as it goes. The crop is square, so it cannot grow beyond the photo's short
    // side of 600.
    ui.Wheel(middle, -10);
    time.Step(4);
    ui.Wheel(middle, -10);
    EXPECT_NEAR(crop().width(), 600, 1);

    ui.Tap(u"photoCrop/backButton"_s);
    ui.Tap(u"photoCamera/shutterButton"_s);
    WaitForState(StateType::CustomMaterialCroppingState);
    // Had the turn been kept, the first corner would be blue, as it was after the rotation above.
    EXPECT_EQ(Corners(crop()).front(), red) << "a new photo is not turned";
}

TEST_F(PhotoFinish, WithoutACameraOrAPictureTheUserIsToldAndCanGoOn)
{
    // A camera file that does not exist stands for a device without a camera; it has to be set
    // before Open.
    options.cameraFile = temporary.filePath(u"missing.png"_s);
    ASSERT_TRUE(Files::Write(InGallery(u"notes.jpg"_s), "not a picture"));
    Open(Dropdown, u"home"_s, Fjord);
    EditFloor();
    StartPhotoFinish();

    ui.Tap(u"photoSource/cameraButton"_s);
    EXPECT_TRUE(ui.Shows(u"photoCamera/noCamera"_s));
    EXPECT_FALSE(ui.Shows(u"shutterButton"_s));
    ui.Tap(u"photoCamera/backButton"_s);

    ui.Tap(u"photoSource/galleryButton"_s);
    ui.WaitFor(u"gallery/"_s + Photo);
    // Closing the gallery without a choice counts as an ordinary outcome: it leaves a plain log
    // entry and the choice of source stays open.
    ui.PressBack();
    ui.Settle();
    EXPECT_TRUE(log.Has(LogLevel::Log, u"No path returned"_s));
    ASSERT_EQ(CurrentState(), StateType::CustomMaterialInputChoice);
    EXPECT_FALSE(ui.Shows(u"gallery"_s));

    PickFromGallery(u"notes.jpg"_s);
    // An error is expected here, so this test does not ask for a log without problems at its end.
    EXPECT_TRUE(log.Has(LogLevel::Error, u"Could not load picture "_s + InGallery(u"notes.jpg"_s)));
    ASSERT_EQ(CurrentState(), StateType::CustomMaterialInputChoice);

    ASSERT_TRUE(Quarters({8000, 6000}).save(InGallery(u"large.jpg"_s)));
    PickFromGallery(u"large.jpg"_s);
    CropAndChooseType();
    const QString id = NameAndStore(u"Large"_s);
    EXPECT_EQ(FloorFinish(), id);
    const QImage stored(Controllers::DataPaths::CustomTextureDirectory() + u"/%1.png"_s.arg(id));
    // The crop of the 8000 by 6000 photo is stored with its longer side reduced to 2048.
    EXPECT_EQ(std::max(stored.width(), stored.height()), 2048);
}

TEST_F(PhotoFinish, LeavingWhileALargePhotoIsReadWaitsForNeitherTheReadNorItsEnd)
{
    // Large enough that decoding is still under way when the back key is pressed below.
    ASSERT_TRUE(Quarters({10000, 7500}).save(InGallery(u"large.jpg"_s)));
    Open(Dropdown, u"altavo-500"_s, Fjord);
    EditWall(u'C');
    StartPhotoFinish();
    ui.Tap(u"photoSource/galleryButton"_s);
    // The thumbnails' own background work must be over first; otherwise the unsettled state
    // checked after the tap could be theirs and not the photo's.
    ui.WaitUntil("the thumbnails", [&] { return ui.Shows(u"gallery/large.jpg"_s) && BackgroundWork::IsSettled(); });

    ui.Tap(u"gallery/large.jpg"_s);
    ASSERT_FALSE(BackgroundWork::IsSettled()) << "the photo is read";
    ui.PressBack();
    EXPECT_EQ(CurrentState(), StateType::EditWall);
    EXPECT_FALSE(BackgroundWork::IsSettled()) << "the back key waited for the decoding";

    // The read still ends after the user has left, and its late result must not move the app out
    // of the wall editor.
    ui.WaitUntil("the decoding", [] { return BackgroundWork::IsSettled(); });
    ui.Settle();
    EXPECT_EQ(CurrentState(), StateType::EditWall);
    EXPECT_THAT(log.Problems(), IsEmpty());
}

TEST_F(PhotoFinish, WithoutAPicturesFolderTheGalleryStartsInTheHomeFolderAndLeadsUpFromIt)
{
    const QDir home(temporary.filePath(u"home"_s));
    ASSERT_TRUE(QDir().mkpath(home.filePath(u"Photos"_s)));
    ASSERT_TRUE(QDir().mkpath(temporary.filePath(u"shared/Tiles"_s)));
    ASSERT_TRUE(Quarters().save(home.filePath(u"Photos/"_s + Photo), "PNG"));
    ASSERT_TRUE(Quarters().save(temporary.filePath(u"shared/Tiles/slate.png"_s), "PNG"));
    // An empty name gives the gallery folder itself, so the pictures folder is missing when the
    // app opens.
    ASSERT_TRUE(QDir(InGallery({})).removeRecursively());
    // The guard copies HOME before the next line changes it and restores it on leaving the test,
    // also when an ASSERT returns early. Later tests in the process would otherwise run with the
    // temporary folder.
    const auto restoreHome = qScopeGuard([realHome = qgetenv("HOME")] { qputenv("HOME", realHome); });
    qputenv("HOME", home.path().toUtf8());
    Open(Dropdown, u"altavo-500"_s, Fjord);
    EditFloor();
    StartPhotoFinish();

    ui.Tap(u"photoSource/galleryButton"_s);
    // Looks the title up at each call, so it follows the folder that is open at the time.
    const auto folder = [&] { return ui.Find(u"gallery/folderName"_s).property("text").toString(); };
    EXPECT_EQ(folder(), u"home"_s);
    ui.Tap(u"gallery/parentFolder"_s);
    EXPECT_EQ(folder(), QDir(temporary.path()).dirName());
    ui.Tap(u"gallery/shared"_s);
    ui.Tap(u"gallery/Tiles"_s);
    ui.WaitFor(u"gallery/slate.png"_s);
    EXPECT_EQ(ui.Find(u"gallery/slate.png/pictureName"_s).property("text").toString(), u"slate.png"_s)
        << "each picture shows its name";
    ui.PressBack();
    ui.Settle();
    EXPECT_FALSE(ui.Shows(u"gallery"_s)) << "outside the folder that it opened on, the back key closes the gallery";
    EXPECT_EQ(CurrentState(), StateType::CustomMaterialInputChoice);

    ui.Tap(u"photoSource/galleryButton"_s);
    EXPECT_EQ(folder(), u"home"_s) << "it opens on the home folder again";
    // Climbs until the button to the parent can no longer be used. The bound of 64 ends the loop
    // should that never happen, and the check of the root then fails.
    for (int up = 0; up < 64 && ui.Find(u"gallery/parentFolder"_s).property("interactable").toBool(); ++up)
        ui.Tap(u"gallery/parentFolder"_s);
    EXPECT_EQ(folder(), u"/"_s) << "the way up ends at the root";
    ui.PressBack();
    ui.Settle();
    EXPECT_FALSE(ui.Shows(u"gallery"_s));

    ui.Tap(u"photoSource/galleryButton"_s);
    ui.Tap(u"gallery/Photos"_s);
    ui.Tap(u"gallery/"_s + Photo);
    ui.WaitFor(u"photoCrop"_s);
}

TEST_F(PhotoFinish, TheGalleryShowsPicturesNewestFirstAndLeadsIntoSubFoldersAndBackOut)
{
    const QDateTime now = QDateTime::currentDateTime();
    // An ASSERT in here leaves only the lambda, not the test.
    const auto put = [&](const QString& name, const QImage& picture, int hoursOld) {
        // Naming the format overrides the choice by suffix, so waves.JPG and beach.jpeg hold PNG
        // data.
        ASSERT_TRUE(picture.save(InGallery(name), "PNG"));
        QFile file(InGallery(name));
        ASSERT_TRUE(file.open(QFile::ReadWrite));
        // Set after the picture is written, since writing would renew the time. Three hours old
        // means 10800 seconds before now.
        ASSERT_TRUE(file.setFileTime(now.addSecs(-3600 * hoursOld), QFile::FileModificationTime));
    };
    ASSERT_TRUE(QDir().mkpath(InGallery(u"Holidays/Empty"_s)));
    put(Photo, Quarters(), 3);
    put(u"waves.JPG"_s, Quarters(), 1);
    put(u"Holidays/beach.jpeg"_s, Quarters(), 2);
    ASSERT_TRUE(Files::Write(InGallery(u"notes.txt"_s), "no picture"));
    // The suffix makes it appear in the gallery although it cannot be decoded, while notes.txt is
    // left out altogether.
    ASSERT_TRUE(Files::Write(InGallery(u"notes.png"_s), "no picture"));
    Open(Dropdown, u"altavo-500"_s, Fjord);
    EditFloor();
    StartPhotoFinish();

    ui.Tap(u"photoSource/galleryButton"_s);
    ui.WaitFor(u"gallery/"_s + Photo);
    const auto place = [&](const QString& name) {
        const QPointF centre = UiDriver::CentreOf(ui.Find(u"gallery/"_s + name));
        // The row comes before the column, so comparing two places with < follows the reading
        // order. Rounding keeps a fraction of a pixel from splitting one row.
        return std::pair(qRound(centre.y()), qRound(centre.x()));
    };
    // notes.png has just been written and is newer than the dated pictures, yet the folder still
    // has to precede it.
    EXPECT_LT(place(u"Holidays"_s), place(u"notes.png"_s)) << "folders come first";
    EXPECT_LT(place(u"waves.JPG"_s), place(Photo)) << "the newest picture comes first, whatever the case of its name";
    EXPECT_FALSE(ui.Shows(u"gallery/notes.txt"_s));
    const auto folder = [&] { return ui.Find(u"gallery/folderName"_s).property("text").toString(); };
    EXPECT_EQ(folder(), u"Pictures"_s);
    const auto thumbnailOf = [&](const QString& name) {
        const auto& thumbnail = UI::FindItem<UI::GalleryThumbnail>(ui.Find(u"gallery/"_s + name));
        // Thumbnails arrive later than their tiles. One that cannot be decoded becomes ready as
        // well, with a null image.
        ui.WaitUntil("the thumbnail", [&] { return thumbnail.IsReady(); });
        return thumbnail.Image();
    };
    EXPECT_EQ(thumbnailOf(Photo).pixelColor(0, 0), QColor(Qt::red));
    EXPECT_TRUE(thumbnailOf(u"notes.png"_s).isNull()) << "its tile shows the placeholder";

    ui.Tap(u"gallery/Holidays"_s);
    EXPECT_EQ(folder(), u"Holidays"_s);
    ui.WaitFor(u"gallery/beach.jpeg"_s);
    EXPECT_FALSE(ui.Shows(u"gallery/"_s + Photo));
    ui.Tap(u"gallery/Empty"_s);
    ui.WaitFor(u"gallery/noPictures"_s);
    ui.PressBack();
    ui.WaitFor(u"gallery/beach.jpeg"_s);
    EXPECT_EQ(folder(), u"Holidays"_s) << "the back key leads up one folder";
    ui.Tap(u"gallery/backButton"_s);
    ui.WaitFor(u"gallery/"_s + Photo);
    EXPECT_EQ(folder(), u"Pictures"_s) << "and so does the back button";
    ui.PressBack();
    ui.Settle();
    EXPECT_EQ(CurrentState(), StateType::CustomMaterialInputChoice)
        << "at the top the back key closes only the gallery";
    EXPECT_FALSE(ui.Shows(u"gallery"_s));

    ui.Tap(u"photoSource/galleryButton"_s);
    ui.WaitFor(u"gallery/"_s + Photo);
    EXPECT_EQ(folder(), u"Pictures"_s) << "it opens on the pictures folder again";
    ui.Tap(u"gallery/backButton"_s);
    EXPECT_EQ(CurrentState(), StateType::CustomMaterialInputChoice);
    EXPECT_FALSE(ui.Shows(u"gallery"_s));

    ui.Tap(u"photoSource/galleryButton"_s);
    ui.Tap(u"gallery/Holidays"_s);
    ui.Tap(u"gallery/beach.jpeg"_s);
    WaitForState(StateType::CustomMaterialCroppingState);
    EXPECT_TRUE(log.Has(LogLevel::Log, u"User selected "_s + InGallery(u"Holidays/beach.jpeg"_s)));
    EXPECT_THAT(log.Problems(), IsEmpty());
}

class PhotoFinishTour : public PhotoFinish {
protected:
    static QImage Brickwork()
    {
        // The size includes the joint: bricks are painted 7 pixels smaller each way, 153 by 47,
        // and the fill colour shows between them.
        constexpr QSize Brick(160, 54);
        QImage wall(960, 1280, QImage::Format_RGB32);
        wall.fill(QColor(214, 206, 194));
        QPainter painter(&wall);
        for (int row = 0; row * Brick.height() < wall.height(); ++row) {
            // Odd rows are shifted left by half a brick, 80 pixels, so <= adds a seventh column.
            // In such a row it starts at 880 and fills the gap up to the right edge at 960.
            for (int column = 0; column * Brick.width() <= wall.width(); ++column) {
                const QPoint corner(column * Brick.width() - row % 2 * Brick.width() / 2, row * Brick.height());
                // The shade depends only on row and column, so bricks differ by 0 to 39 but the
                // picture does not vary from one call to the next.
                const auto shade = static_cast<int>(qHash(row * 31 + column) % 40);
                painter.fillRect(QRect(corner, Brick - QSize(7, 7)),
                                 QColor(150 + shade, 74 + shade / 2, 54 + shade / 2));
            }
        }
        return wall;
    }
};

TEST_F(PhotoFinishTour, EveryStep)
{
    // Overwrites the constructor's picture, so the camera shows the brickwork too.
    ASSERT_TRUE(Brickwork().save(InGallery(Photo)));
    ASSERT_TRUE(Quarters().save(InGallery(u"quarters.jpg"_s)));
    ASSERT_TRUE(Files::Write(InGallery(u"notes.jpg"_s), "not a picture"));
    ASSERT_TRUE(QDir().mkpath(InGallery(u"Samples"_s)));
    Open(Dropdown, u"altavo-500"_s, Fjord);
    EditWall(u'C');
    StartPhotoFinish();
    Snap(u"photo-source"_s);
    ui.Tap(u"photoSource/galleryButton"_s);
    ui.WaitFor(u"gallery/"_s + Photo);
    Snap(u"photo-gallery"_s);
    ui.Tap(u"gallery/Samples"_s);
    ui.WaitFor(u"gallery/noPictures"_s);
    Snap(u"photo-gallery-empty"_s);
    // The first press leaves the empty folder, the second closes the gallery.
    ui.PressBack();
    ui.PressBack();
    ui.Tap(u"photoSource/cameraButton"_s);
    Snap(u"photo-camera"_s);
    ui.Tap(u"photoCamera/shutterButton"_s);
    WaitForState(StateType::CustomMaterialCroppingState);
    Snap(u"photo-crop"_s);
    // Locks the crop, which is pictured in that state before Next leads on to the type.
    ui.Tap(u"photoCrop/cropButton"_s);
    Snap(u"photo-crop-locked"_s);
    ui.Tap(u"photoCrop/nextButton"_s);
    ui.Tap(u"photoType/CUSTOM-STONE button"_s);
    Snap(u"photo-type"_s);
    Press(u"photoType/nextButton"_s);
    Snap(u"photo-adjust"_s);
    Press(u"photoAdjustment/nextButton"_s);
    FillIn(ui, u"photoNaming/nameField"_s, u"Red brick"_s);
    Snap(u"photo-name"_s);
    Press(u"photoNaming/finishButton"_s);
    Snap(u"photo-stored"_s);
}

} // namespace
} // namespace Helvard::Testing
