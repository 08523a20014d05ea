#pragma once

#include "ui/editing/photo/CustomMaterialCropContainer.h"
#include "ui/editing/photo/PhotoStepView.h"

namespace Helvard::UI {

/// Cuts the square that becomes the finish out of the photo.
class CustomMaterialCroppingView : public PhotoStepView {
    Q_OBJECT
    QML_NAMED_ELEMENT(CustomMaterialCroppingViewBase)
    Q_PROPERTY(Helvard::UI::CustomMaterialCropContainer* cropContainer MEMBER m_cropContainer)
    /// Shows the result while the crop is locked.
    Q_PROPERTY(Helvard::UI::RawImage* croppedPicture MEMBER m_croppedPicture)

public:
    using PhotoStepView::Enable;
    using PhotoStepView::PhotoStepView;

    void Enable(Data::IDataContext& dataContext) override;
    /// Undoes a crop that has been made, and otherwise goes back.
    void BackButtonPressed() override;

    Q_INVOKABLE void CropPressed();
    Q_INVOKABLE void UndoPressed();
    Q_INVOKABLE void NextPressed() { GoTo(StateType::CustomMaterialMetadataState); }
    Q_INVOKABLE void BackPressed();

private:
    CustomMaterialCropContainer& CropContainer() const;

    CustomMaterialCropContainer* m_cropContainer = nullptr;
    RawImage* m_croppedPicture = nullptr;
};

} // namespace Helvard::UI
