/*
 * Holds the steps for making a finish from a picture, shared by the tests built on this fixture.
 * The usual order is Open, StartPhotoFinish, then PickFromGallery or TakePhoto, CropAndChooseType,
 * Slide if wanted, and NameAndStore. Each step expects the screen on which the one before it
 * ended. The gallery is a folder in the temporary directory, which the constructor makes the
 * user's pictures folder.
 */
#include "FinishMaking.h"

#include "app/services/ToastController.h"
#include "data/constants/ComponentTypes.h"
#include "data/design/Design.h"
#include "data/store/DataStore.h"
#include "platform/io/Files.h"
#include "support/DesignSteps.h"

#include <QDir>
#include <QPainter>

namespace Helvard::Testing {

FinishMaking::FinishMaking()
{
    // An empty name gives the gallery folder itself. It is created first, as the file written next
    // points to it.
    QDir().mkpath(InGallery({}));
    EXPECT_TRUE(Files::Write(temporary.filePath(u"user-dirs.dirs"_s),
                             u"XDG_PICTURES_DIR=\"%1\"\n"_s.arg(InGallery({})).toUtf8()));
    // On Linux, Qt looks for user-dirs.dirs in this folder, so the pictures folder found there is
    // the temporary one.
    qputenv("XDG_CONFIG_HOME", temporary.path().toUtf8());
}

FinishMaking::~FinishMaking()
{
    // The environment belongs to the process and outlives this object, so later tests would
    // otherwise look in a folder that is gone.
    qputenv("XDG_CONFIG_HOME", m_configHome);
}

void FinishMaking::Open(WallEditor editor, const QString& product, const QString& sapId, const QString& country)
{
    WallEditing::Open(editor, product, sapId, country);
    // Waits until neither download toast is showing, so that later steps and pictures start
    // without them.
    ui.WaitUntil("the toasts", [] {
        const auto& toasts = Controllers::ToastController::Instance();
        return !toasts.IsShowing(MessageId::DownloadsStarted) && !toasts.IsShowing(MessageId::DownloadsFinished);
    });
}

void FinishMaking::EditFloor()
{
    OpenFromEditMenu(ui, u"floor"_s);
    WaitForState(StateType::EditFloor);
}

QString FinishMaking::FloorFinish() const
{
    return CurrentDesign().GetFinishOfComponentType(DataConstants::ComponentType::Floor);
}

// The mean difference per colour channel, from 0 for equal pictures to 255; alpha is left out. If
// two pixels are compared and one differs by 255 in red alone, the result is 255 / (3 * 2) = 42.5.
// The first picture must not be empty, and the second must be at least as large.
double FinishMaking::Difference(const QImage& first, const QImage& second)
{
    double sum = 0;
    for (int y = 0; y < first.height(); ++y) {
        for (int x = 0; x < first.width(); ++x) {
            const QRgb a = first.pixel(x, y);
            const QRgb b = second.pixel(x, y);
            sum += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
        }
    }
    return sum / (3.0 * first.width() * first.height());
}

// Four different colours show which part of the picture is in view and which way up it is. At 100
// x 60 each field is 50 x 30, with yellow starting at (50, 30).
QImage FinishMaking::Quarters(QSize size)
{
    QImage picture(size, QImage::Format_RGB32);
    QPainter painter(&picture);
    const QSize half = size / 2;
    painter.fillRect(QRect({0, 0}, half), Qt::red);
    painter.fillRect(QRect({half.width(), 0}, half), Qt::green);
    painter.fillRect(QRect({0, half.height()}, half), Qt::blue);
    painter.fillRect(QRect({half.width(), half.height()}, half), Qt::yellow);
    return picture;
}

QString FinishMaking::InGallery(const QString& name) const
{
    return temporary.filePath(u"Pictures/"_s + name);
}

void FinishMaking::StartPhotoFinish()
{
    // The floor has a tab of its own for custom finishes; from any other state the way leads
    // through the walls.
    if (CurrentState() == StateType::EditFloor)
        ui.Tap(u"floorEditor/customTab"_s);
    else
        ShowCustomFinishes();
    ui.Tap(u"importButton"_s);
    WaitForState(StateType::CustomMaterialInputChoice);
}

void FinishMaking::PickFromGallery(const QString& name)
{
    ui.Tap(u"photoSource/galleryButton"_s);
    ui.Tap(u"gallery/"_s + name);
    // Either outcome ends the wait, so a picture that cannot be loaded may be picked too. The
    // caller has to check which one came.
    ui.WaitUntil("the picture", [&] { return ui.Shows(u"photoCrop"_s) || ui.Shows(u"photoSource/loadError"_s); });
}

void FinishMaking::TakePhoto()
{
    ui.Tap(u"photoSource/cameraButton"_s);
    ui.Tap(u"photoCamera/shutterButton"_s);
    WaitForState(StateType::CustomMaterialCroppingState);
}

void FinishMaking::CropAndChooseType()
{
    ui.Tap(u"photoCrop/cropButton"_s);
    ui.Tap(u"photoCrop/nextButton"_s);
    ui.Tap(u"photoType/CUSTOM-LAMINATES button"_s);
    Press(u"photoType/nextButton"_s);
}

// The share runs from 0 at the left end to 1 at the right: 0.25 on a slider 200 wide taps at 50,
// halfway up. The point is mapped to the scene, where the tap is made.
void FinishMaking::Slide(const QString& slider, qreal share)
{
    const QQuickItem& item = ui.Find(u"photoAdjustment/%1Slider"_s.arg(slider));
    ui.TapAt(item.mapToScene({item.width() * share, item.height() / 2}));
}

QString FinishMaking::NameAndStore(const QString& name)
{
    ui.Tap(u"photoAdjustment/nextButton"_s);
    FillIn(ui, u"photoNaming/nameField"_s, name);
    Press(u"photoNaming/finishButton"_s);
    // Takes the last key for the new finish, which relies on the keys being kept in the order of
    // storing.
    return Data::DataStore::Instance().CustomFinishes().Keys().back();
}

void FinishMaking::LeaveEditors()
{
    // Goes from the inner panels to the outer ones and asks anew each time, since closing one can
    // bring the next into view.
    for (const QString& panel : {u"floorEditor"_s, u"wallEditor"_s, u"wallPicker"_s, u"editMenu"_s}) {
        if (ui.Shows(panel))
            Press(panel + u"/backButton"_s);
    }
}

void FinishMaking::SaveRestartAndReopen()
{
    const QString name = u"Lobby"_s;
    // The editors are closed before saving, and after the restart the design comes from what was
    // saved, not from memory.
    LeaveEditors();
    SaveDesignAs(ui, name);
    Restart();
    OpenSavedDesign(ui, name);
    ui.Tap(u"designPage/editButton"_s);
    WaitForState(StateType::Design);
    WaitForCar();
}

} // namespace Helvard::Testing
