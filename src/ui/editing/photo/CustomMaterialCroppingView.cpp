/*
 * Lets the user position the photo taken from the data context, cut it, and either undo or go on.
 * CropPressed reads the frame's position, cuts the cached photo, locks the container and stores
 * the crop for the next steps. The container's lock doubles as the mark that a crop has been made,
 * and the back button goes by it.
 */
#include "ui/editing/photo/CustomMaterialCroppingView.h"

#include "data/store/IDataContext.h"
#include "platform/core/Failure.h"
#include "ui/editing/photo/PhotoEdits.h"

namespace Helvard::UI {

void CustomMaterialCroppingView::Enable(Data::IDataContext& dataContext)
{
    PhotoStepView::Enable(dataContext);
    CropContainer().SetImage(dataContext.CachedCameraTexture());
    // Removes the lock and the result left from an earlier visit, since going on with NextPressed
    // clears neither.
    UndoPressed();
    CropContainer().ResetValues();
}

void CustomMaterialCroppingView::BackButtonPressed()
{
    if (CropContainer().IsLocked())
        UndoPressed();
    else
        BackPressed();
}

void CustomMaterialCroppingView::CropPressed()
{
    // The cut is made from the cached photo rather than from the item on screen, so zooming does
    // not cost resolution.
    const CroppingData values = CropContainer().GetCropValues();
    const QImage crop = PhotoEdits::FitForTexture(
        PhotoEdits::Crop(DataContext().CachedCameraTexture(), static_cast<PhotoEdits::Rotation>(values.rotationTimes),
                         values.relativeRect));

    CropContainer().LockCropping();
    Require(m_croppedPicture, "picture of the crop").SetImage(crop);
    DataContext().SetCroppedCameraTexture(crop);
    Log::Info(u"Created new texture: %1 x %2 y "_s.arg(crop.width()).arg(crop.height()));
}

void CustomMaterialCroppingView::UndoPressed()
{
    CropContainer().UnlockCropping();
    Require(m_croppedPicture, "picture of the crop").SetImage({});
}

void CustomMaterialCroppingView::BackPressed()
{
    GoTo(StateType::CustomMaterialPhotoState);
    UndoPressed();
}

CustomMaterialCropContainer& CustomMaterialCroppingView::CropContainer() const
{
    return Require(m_cropContainer, "crop container");
}

} // namespace Helvard::UI
