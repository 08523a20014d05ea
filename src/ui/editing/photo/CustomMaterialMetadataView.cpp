/*
 * Builds one toggle button per material type and turns the chosen type into a finish on the car. A
 * click stores the type id through SetMetadata, and NextPressed hands that id to PhotoFinish,
 * which first caches the records and then applies the finish to the current design. Enable takes
 * the cropped photo from the data context and clears the earlier choice.
 */
#include "ui/editing/photo/CustomMaterialMetadataView.h"

#include "app/services/ToastController.h"
#include "data/catalogue/Product.h"
#include "data/design/Design.h"
#include "data/store/IDataContext.h"
#include "platform/ui/Items.h"
#include "scene/SceneManager.h"
#include "ui/editing/common/FinishDraft.h"
#include "ui/editing/photo/PhotoFinish.h"
#include "ui/toolkit/lists/ListButtons.h"

namespace Helvard::UI {

void CustomMaterialMetadataView::PopulateMetadata()
{
    for (const QVariant& entry : std::as_const(m_availableMetadata)) {
        const QVariantMap type = entry.toMap();
        const QString id = type.value(u"id"_s).toString();
        auto* button = Instantiate<MetaDataButton>(m_metadataButtonTemplate, m_dataButtonContainer);
        button->SetTranslationKey(type.value(u"name"_s).toString());
        // The callback holds its own copy of id, because the loop's local is gone by the time of a
        // click.
        button->Initialize(
            id, [this, id](const std::any&) { SetMetadata(id); }, &m_toggleGroup);
        button->setObjectName(id + u" button"_s);
    }
}

void CustomMaterialMetadataView::Enable(Data::IDataContext& dataContext)
{
    PhotoStepView::Enable(dataContext);
    m_materialImage = dataContext.CroppedCameraTexture();
    emit materialImageChanged();
    m_toggleGroup.SetAllTogglesOff();
    m_selectedMetadata.clear();
    emit selectedMetadataChanged();
}

void CustomMaterialMetadataView::SetMetadata(const QString& typeId)
{
    m_selectedMetadata = typeId;
    emit selectedMetadataChanged();
    Log::Info(u"Selected "_s + typeId);
}

void CustomMaterialMetadataView::NextPressed()
{
    Data::IDataContext& context = DataContext();
    FinishDraft::Instance().Begin();
    const Data::FinishPtr finish = PhotoFinish::CacheRecords(context, m_selectedMetadata);
    // Null means that the photo could not be written, so the design is left alone and the user
    // stays on this step.
    if (!finish) {
        Controllers::ToastController::Instance().ShowToast(MessageId::GenericError);
        return;
    }

    PhotoFinish::Apply(Require(context.CurrentDesign(), "design"), Require(context.SelectedProduct(), "product"),
                       context.SelectedComponentType(), context.SelectedComponentParts(), finish->id);
    SceneManager::Instance().UpdateState(false);
    GoTo(StateType::CustomMaterialFinalizeState);
}

} // namespace Helvard::UI
