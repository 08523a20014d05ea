/*
 * Starts the photo flow by leading to the camera or by loading a picked file. One status says
 * whether the screen waits, picks, loads or has failed, and QML follows it through statusChanged.
 * A picked file is decoded in a routine, stored as the cached camera texture, and then cropped
 * just like a photo from the camera.
 */
#include "ui/editing/photo/CustomMaterialInputChoiceView.h"

#include "app/AppController.h"
#include "data/store/IDataContext.h"
#include "ui/editing/photo/PhotoReading.h"

#include <QDir>
#include <QStandardPaths>

namespace Helvard::UI {

void CustomMaterialInputChoiceView::Disable()
{
    PhotoStepView::Disable();
    // A failure or an open picker must not still show on the next visit.
    SetStatus(Status::Waiting);
}

void CustomMaterialInputChoiceView::BackButtonPressed()
{
    // The status stays at Picking here; it changes when the picker answers through PicturePicked.
    if (IsPicking())
        return emit galleryBack();

    const std::optional<StateType> editor = Editor();
    if (!editor) {
        Log::Info(
            u"Return state not set for %1 falling back to design view"_s.arg(DataContext().SelectedComponentType()));
    }
    DataContext().EmptyCustomCaches();
    AppController::Instance().ReturnTo(editor.value_or(StateType::Design));
}

QUrl CustomMaterialInputChoiceView::GalleryFolder()
{
    const QDir pictures(QStandardPaths::writableLocation(QStandardPaths::PicturesLocation));
    // Falls back to the home folder where the pictures folder does not exist.
    return QUrl::fromLocalFile(pictures.exists() ? pictures.path() : QDir::homePath());
}

QUrl CustomMaterialInputChoiceView::ParentFolder(const QUrl& folder)
{
    QDir parent(folder.toLocalFile());
    // The order matters: cdUp moves parent itself, so its path is read afterwards. /media/photos
    // gives /media, while the root or an address that is not a local file gives an empty one.
    return folder.isLocalFile() && !parent.isRoot() && parent.cdUp() ? QUrl::fromLocalFile(parent.path()) : QUrl();
}

void CustomMaterialInputChoiceView::PicturePicked(const QUrl& file)
{
    // Drops an answer that arrives when no picker is open, for example after the screen was left.
    if (!IsPicking())
        return;
    if (file.isEmpty()) {
        Log::Info(u"No path returned, user most likely cancelled the request"_s);
        return SetStatus(Status::Waiting);
    }
    // A phone's gallery answers with a content address, which Qt opens like a path.
    StartRoutine(Load(file.isLocalFile() ? file.toLocalFile() : file.toString()));
}

// The path is taken by value because the routine outlives the call that starts it.
Routine CustomMaterialInputChoiceView::Load(QString path)
{
    Log::Info(u"User selected "_s + path);
    SetStatus(Status::Loading);
    // Leaving the screen ends this routine, and with it the read, without waiting for the decoding.
    PhotoReading decoding(path, 0, true);
    // Checks for the result between frames, so the interface keeps running while the picture is
    // decoded.
    co_await Until([&] { return decoding.IsDone(); });
    QImage photo = decoding.TakeImage();

    if (photo.isNull()) {
        Log::Error(u"Could not load picture "_s + path);
        // The screen stays open, and pressing import again replaces the failure.
        SetStatus(Status::Failed);
        co_return;
    }
    DataContext().SetCachedCameraTexture(std::move(photo));
    GoTo(StateType::CustomMaterialCroppingState);
}

void CustomMaterialInputChoiceView::SetStatus(Status status)
{
    m_status = status;
    emit statusChanged();
}

} // namespace Helvard::UI
